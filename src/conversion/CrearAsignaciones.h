#pragma once
// Oferta por omisión: cada contenido a cada grupo de su curso, en ASIGT.
#include "conversion/ContextoConversion.h"

namespace molvaren {

void CrearAsignaciones(ContextoConversion& ctx);

} // namespace molvaren
