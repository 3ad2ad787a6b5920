/*
 * Windows counterpart of the cause and type mapping, keyed on GetLastError codes instead of errno.
 * Common codes get fixed Spanish texts; any other code falls back to the system's own message,
 * trimmed, so its language follows the installed Windows. TipoErrorSistema groups sharing, lock
 * and mapped-file violations as EnUso, the two disk-full codes as DiscoLleno, and access denied
 * plus write protection as SinPermiso.
 */
#include "common/ficheros/CausaSistema.h"

#include <windows.h>

#include "common/texto/Utf16.h"

namespace molvaren {

namespace {

// El texto del propio sistema, para los códigos poco corrientes: en un
// Windows en español ya viene en español.
std::string TextoDelSistema(DWORD e)
{
    wchar_t* texto = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the buffer and stores its address
    // in texto, which is why &texto is cast; that buffer must be freed with LocalFree.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, e, 0, reinterpret_cast<wchar_t*>(&texto), 0, nullptr);
    // n counts wide characters without the terminator; zero means the system has no message for
    // the code.
    std::wstring w = n ? std::wstring(texto, n) : std::wstring();
    if (texto)
        LocalFree(texto);
    // System messages end in a period and a line break; they are stripped so the cause can follow
    // the caller's text without a final period, as the header requires.
    while (!w.empty() && (w.back() == L'\r' || w.back() == L'\n' || w.back() == L'.' || w.back() == L' '))
        w.pop_back();
    // If nothing is left after trimming, the bare code still identifies the error.
    if (w.empty())
        return "error del sistema " + std::to_string(e);
    return Utf16AUtf8({reinterpret_cast<const char16_t*>(w.data()), w.size()});
}

} // namespace

std::string CausaErrorSistema(int codigo)
{
    // Casting back to DWORD undoes the static_cast<int> that UltimoErrorSistema and ErrorAlLeer
    // apply to GetLastError values.
    const DWORD e = static_cast<DWORD>(codigo);
    switch (e) {
    case ERROR_ACCESS_DENIED:
        return "permiso denegado";
    case ERROR_WRITE_PROTECT:
        return "el disco es de sólo lectura";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "el disco está lleno";
    case ERROR_FILE_NOT_FOUND:
        return "no existe";
    case ERROR_PATH_NOT_FOUND:
        return "no existe la carpeta";
    case ERROR_SHARING_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return "está en uso por otro programa";
    case ERROR_LOCK_VIOLATION:
        return "está bloqueado por otro programa";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "ya existe";
    case ERROR_FILENAME_EXCED_RANGE:
        return "el nombre es demasiado largo";
    case ERROR_DIRECTORY:
        return "el nombre no es válido como carpeta";
    case 336:   // ERROR_DIRECTORY_NOT_SUPPORTED, que los encabezados de MinGW no traen
        return "es una carpeta";
    case ERROR_DIR_NOT_EMPTY:
        return "la carpeta no está vacía";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "no hay memoria suficiente";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "hay demasiados ficheros abiertos";
    case ERROR_NOT_SAME_DEVICE:
        return "está en otro disco";
    case ERROR_INVALID_NAME:
        return "el nombre no es válido";
    default:
        return TextoDelSistema(e);
    }
}

TipoError TipoErrorSistema(int codigo)
{
    switch (static_cast<DWORD>(codigo)) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return TipoError::EnUso;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return TipoError::DiscoLleno;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return TipoError::SinPermiso;
    default:
        return TipoError::General;
    }
}

int UltimoErrorSistema()
{
    return static_cast<int>(GetLastError());
}

std::string CausaUltimoError()
{
    return CausaErrorSistema(UltimoErrorSistema());
}

} // namespace molvaren
