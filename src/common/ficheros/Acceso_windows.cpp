#include "common/ficheros/Acceso.h"

#include <windows.h>

#include <string>

namespace molvaren {

std::optional<int> ErrorAlLeer(const std::filesystem::path& fichero)
{
    HANDLE h = CreateFileW(fichero.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return static_cast<int>(GetLastError());
    CloseHandle(h);
    return std::nullopt;
}

std::optional<int> ErrorAlEscribirEn(const std::filesystem::path& carpeta)
{
    // Los permisos de Windows no se leen bien desde fuera: se prueba a crear
    // un fichero que el sistema borra al cerrarlo, aunque el programa muera.
    const std::filesystem::path prueba =
        carpeta / (L".molvaren-prueba-" + std::to_wstring(GetCurrentProcessId()));
    HANDLE h = CreateFileW(prueba.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_EXISTS ? std::nullopt : std::optional<int>(static_cast<int>(e));
    }
    CloseHandle(h);
    return std::nullopt;
}

} // namespace molvaren
