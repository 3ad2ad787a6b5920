#pragma once
// Una ruta como texto UTF-8 para los mensajes.
#include <filesystem>
#include <string>

namespace molvaren::cli {

inline std::string RutaUtf8(const std::filesystem::path& ruta)
{
    const std::u8string u8 = ruta.u8string();
    return std::string(u8.begin(), u8.end());
}

// Los argumentos van en UTF-8 en todos los sistemas (TextoArgumento.h).
inline std::filesystem::path RutaDesdeArgumento(const std::string& argumento)
{
    return std::filesystem::path(std::u8string(argumento.begin(), argumento.end()));
}

} // namespace molvaren::cli
