#pragma once
// La plantilla que el usuario eligió en el diálogo, comprobada antes de tocar
// nada: sin plantilla, o con una que el documento no tiene, no hay horas que
// escribir, y seguir dejaría un horario vacío.
#include <filesystem>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/programa/Rechazo.h"

namespace molvaren {

// Los códigos de las plantillas del documento, en su orden (Windows-1252).
std::vector<std::string> CodigosPlantillas(const DocumentoItaca& doc);

// Lanza ErrorMolvaren, con un mensaje que nombra las plantillas del
// documento, si `codigo` está vacío o no es una de `codigos`.
void ComprobarPlantillaElegida(Sentido sentido, const std::string& codigo, const std::vector<std::string>& codigos,
                               const std::filesystem::path& fichero);

} // namespace molvaren
