#pragma once
// Rejilla de días y horas: DIASHORAST desde las líneas de sesión. La rehacen
// la conversión, en su último paso, y la exportación, antes de leer SOLUC.
#include "common/programa/EstadoPrograma.h"
#include "common/tablas/BaseTablas.h"

namespace molvaren {

void CrearDiasHoras(const EstadoPrograma& estado, BaseTablas& tablas);

} // namespace molvaren
