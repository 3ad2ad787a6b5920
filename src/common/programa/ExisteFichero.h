#pragma once
#include <filesystem>

namespace molvaren {

// Verdadero si la ruta nombra un fichero normal que existe. Una carpeta con
// ese nombre, o una ruta vacía, no cuentan: las dos ejecuciones rechazan así
// lo que el usuario no puede abrir.
bool ExisteFichero(const std::filesystem::path& ruta);

} // namespace molvaren
