#pragma once
// La plantilla horaria con la que se hicieron las tablas de trabajo: la que
// la última conversión dejó en MARCOXML de DIASHORAST.
#include <filesystem>
#include <string>

namespace molvaren {

// Vacío si DIASHORAST no tiene filas. Lanza ErrorMolvaren si la tabla falta
// o no se puede abrir (otro programa la tiene).
std::string PlantillaDeLasTablas(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
