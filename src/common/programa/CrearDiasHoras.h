#pragma once
// Rejilla de días y horas: DIASHORAST desde las líneas de sesión. La rehacen
// la conversión, en su último paso, y la exportación, antes de leer SOLUC.
#include <optional>
#include <string>

#include "common/programa/EleccionesUsuario.h"
#include "common/tablas/BaseTablas.h"

namespace molvaren {

// Con las líneas, la plantilla y el idioma elegidos.
void CrearDiasHoras(const EleccionesUsuario& elegido, BaseTablas& tablas);

// El idioma de un nombre de día de la rejilla ("Lunes", "Dilluns"...);
// nullopt si no es de ninguno de los dos (Windows-1252).
std::optional<Idioma> IdiomaDeDia(const std::string& dia);

} // namespace molvaren
