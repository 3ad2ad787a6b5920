#pragma once
// Las rutas de los argumentos. Para los mensajes, RutaUtf8 de ficheros.
#include <filesystem>
#include <string>

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::cli {

// Los argumentos van en UTF-8 en todos los sistemas (TextoArgumento.h).
inline std::filesystem::path RutaDesdeArgumento(const std::string& argumento)
{
    return std::filesystem::path(std::u8string(argumento.begin(), argumento.end()));
}

} // namespace molvaren::cli
