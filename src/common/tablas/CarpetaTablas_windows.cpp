/*
 * Fixed system table folder on Windows, and environment paths read through the wide-character API.
 */
#include "common/tablas/CarpetaTablas.h"

#include <cstdlib>
#include <string>

namespace molvaren {

std::filesystem::path CarpetaTablasDelSistema() { return std::filesystem::path(L"C:\\KTEMP"); }

std::optional<std::filesystem::path> RutaDeVariable(const char* nombre)
{
    // Each byte widens to one wide character, so variable names must be ASCII.
    const std::wstring ancho(nombre, nombre + std::char_traits<char>::length(nombre));
    if (const wchar_t* v = _wgetenv(ancho.c_str()); v && *v)
        return std::filesystem::path(v);
    return std::nullopt;
}

} // namespace molvaren
