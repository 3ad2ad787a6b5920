#pragma once
// Grupos y profesores sin clases: se quitan si el usuario quiere.
#include "conversion/ContextoConversion.h"

namespace molvaren {

void QuitarSinClases(ContextoConversion& ctx);

} // namespace molvaren
