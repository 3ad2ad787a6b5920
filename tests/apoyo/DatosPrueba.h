#pragma once
// Los documentos de prueba que comparten varias pruebas, en tests/datos.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "apoyo/Ficheros.h"

namespace molvaren::pruebas {

// Los bytes del fichero de tests/datos; si falta, la prueba no puede seguir.
inline std::string DatoPrueba(const std::string& relativo)
{
    const std::filesystem::path ruta = std::filesystem::path(MOLVAREN_DATOS_PRUEBA) / relativo;
    if (!std::filesystem::is_regular_file(ruta))
        throw std::runtime_error("falta el dato de prueba " + ruta.string());
    return LeerFichero(ruta);
}

} // namespace molvaren::pruebas
