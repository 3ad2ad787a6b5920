#pragma once
// La plantilla horaria con la que se hicieron las tablas de trabajo: la que
// la última conversión dejó en MARCOXML de DIASHORAST.
#include <filesystem>
#include <optional>
#include <string>

#include "common/programa/Idioma.h"

namespace molvaren {

// Vacío si DIASHORAST no tiene filas. Lanza ErrorMolvaren si la tabla falta
// o no se puede abrir (otro programa la tiene).
std::string PlantillaDeLasTablas(const std::filesystem::path& carpetaTablas);

// El idioma de los nombres de los días que DIASHORAST ya tiene (el de la
// última conversión, o el que Horavex dejó): nullopt si la tabla no tiene
// filas o sus días no son los de ninguno de los dos. Mismos errores.
std::optional<Idioma> IdiomaDeLasTablas(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
