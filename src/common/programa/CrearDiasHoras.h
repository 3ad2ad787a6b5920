#pragma once
// Rejilla de días y horas: DIASHORAST desde las líneas de sesión. La rehacen
// la conversión, en su último paso, y la exportación, antes de leer SOLUC.
#include <optional>
#include <string>

#include "common/programa/EstadoPrograma.h"
#include "common/tablas/BaseTablas.h"

namespace molvaren {

void CrearDiasHoras(const EstadoPrograma& estado, BaseTablas& tablas);

// El idioma de un nombre de día de la rejilla ("Lunes", "Dilluns"...);
// nullopt si no es de ninguno de los dos (Windows-1252).
std::optional<Idioma> IdiomaDeDia(const std::string& dia);

} // namespace molvaren
