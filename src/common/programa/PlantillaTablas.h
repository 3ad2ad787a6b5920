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

// Lo que la exportación toma de DIASHORAST antes de rehacerla, en una sola
// lectura: la plantilla (como PlantillaDeLasTablas) y el idioma de los
// nombres de los días que ya tiene (el de la última conversión, o el que
// Horavex dejó; nullopt si no tiene filas o sus días no son de ninguno de
// los dos). Mismos errores.
struct RejillaTablas {
    std::string plantilla;
    std::optional<Idioma> idioma;
};
RejillaTablas RejillaDeLasTablas(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
