#pragma once
// Horario de las ocupaciones: filas de tarea en ASIGT y patrón SESIONES de
// todas las filas.
#include <cstdint>
#include <string>

#include "conversion/ContextoConversion.h"

namespace molvaren {

void CargarHorariosOcupacion(ContextoConversion& ctx);

// Patrón SESIONES de c horas (c ya redondeado hacia arriba, al menos 1): un
// carácter por clase de la semana con su duración.
std::string PatronSesiones(int64_t c);

} // namespace molvaren
