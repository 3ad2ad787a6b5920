#pragma once
// Ocupaciones: tareas de ASIGNOMT con código propio que empieza por *.
#include "conversion/ContextoConversion.h"

namespace molvaren {

void CrearOcupaciones(ContextoConversion& ctx);

} // namespace molvaren
