#pragma once
// Fecha y hora de la exportación tal como la escribe ITACA en
// fecha_exportacion: fecha corta, un blanco, hora larga.
#include <string>

namespace molvaren {

// En Windows, los formatos de fecha corta y hora larga del usuario; en los
// demás sistemas, "dd/mm/aaaa hh:mm:ss", el de un Windows en español y el
// que llevan los ficheros de ITACA. Texto en Windows-1252.
std::string TextoFechaExportacion();

} // namespace molvaren
