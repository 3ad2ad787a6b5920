#include "common/ficheros/Acceso.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace molvaren {

std::optional<int> ErrorAlLeer(const std::filesystem::path& fichero)
{
    // Sin bloquear: una tubería no deja esperando a nadie.
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return std::nullopt;
}

std::optional<int> ErrorAlEscribirEn(const std::filesystem::path& carpeta)
{
    // access mira los permisos y también si el disco es de sólo lectura
    // (EROFS), que el administrador tampoco salta.
    if (::access(carpeta.c_str(), W_OK | X_OK) != 0)
        return errno;
    return std::nullopt;
}

} // namespace molvaren
