#pragma once
// ¿Puede dar una conversión este documento? Sin docentes, grupos ni
// contenidos, la conversión dejaría vacías todas las tablas de Horavex: se
// rechaza antes de ningún diálogo. El caso de siempre es el resultado de
// una exportación anterior, que está junto al original y sólo lleva horarios.
#include <filesystem>

#include "common/itaca/DocumentoItaca.h"

namespace molvaren {

// Lanza ErrorMolvaren, diciendo qué le falta y, si es un resultado de
// Molvaren, qué es, cuando el documento no puede dar una conversión.
void ComprobarDocumentoConvertible(const DocumentoItaca& doc, const std::filesystem::path& fichero);

} // namespace molvaren
