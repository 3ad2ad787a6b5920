/*
 * Translates errno values into short Spanish causes and into the coarse TipoError classes that
 * callers branch on. The two switches are independent: codes with a text of their own, such as
 * ENOENT or EEXIST, still fall into TipoError::General. The last-error helpers read errno
 * directly, so they have to be called before any other call can overwrite it.
 */
#include "common/ficheros/CausaSistema.h"

#include <cerrno>

namespace molvaren {

std::string CausaErrorSistema(int codigo)
{
    switch (codigo) {
    case EACCES:
    case EPERM:
        return "permiso denegado";
    case EROFS:
        return "el disco es de sólo lectura";
    case ENOSPC:
        return "el disco está lleno";
    case EDQUOT:
        return "se ha llenado el espacio de disco que tiene el usuario";
    case ENOENT:
        return "no existe";
    case ENOTDIR:
        return "una parte de la ruta no es una carpeta";
    case EISDIR:
        return "es una carpeta";
    case EBUSY:
    case ETXTBSY:
        return "está en uso por otro programa";
    case EAGAIN:
        return "está bloqueado por otro programa";
    case EEXIST:
        return "ya existe";
    case ENAMETOOLONG:
        return "el nombre es demasiado largo";
    case EIO:
        return "error de lectura o escritura en el disco";
    case EMFILE:
    case ENFILE:
        return "hay demasiados ficheros abiertos";
    case ELOOP:
        return "hay demasiados enlaces simbólicos en la ruta";
    case EXDEV:
        return "está en otro disco";
    case ENOTEMPTY:
        return "la carpeta no está vacía";
    case EFBIG:
        return "el fichero es demasiado grande";
    case ENOMEM:
        return "no hay memoria suficiente";
    case EINVAL:
        return "la operación no es válida para este fichero";
    // Unlisted codes keep their number in the text, so the cause is never empty and still
    // identifies the code.
    default:
        return "error del sistema " + std::to_string(codigo);
    }
}

TipoError TipoErrorSistema(int codigo)
{
    switch (codigo) {
    case EBUSY:
    case ETXTBSY:
        return TipoError::EnUso;
    case ENOSPC:
    case EDQUOT:
        return TipoError::DiscoLleno;
    case EACCES:
    // A read-only disk counts as a missing permission, just like the EROFS result that
    // ErrorAlEscribirEn passes on from access.
    case EPERM:
    case EROFS:
        return TipoError::SinPermiso;
    default:
        return TipoError::General;
    }
}

int UltimoErrorSistema()
{
    return errno;
}

std::string CausaUltimoError()
{
    return CausaErrorSistema(errno);
}

} // namespace molvaren
