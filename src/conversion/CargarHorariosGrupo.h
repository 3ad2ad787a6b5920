#pragma once
// Horario de los grupos: horas, profesor y aula de ASIGT, tras la pregunta de las plantillas.
#include "conversion/ContextoConversion.h"

namespace molvaren {

void CargarHorariosGrupo(ContextoConversion& ctx);

} // namespace molvaren
