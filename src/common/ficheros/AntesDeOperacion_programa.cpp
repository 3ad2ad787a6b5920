// Solo, en su propio fichero: un ejecutable de pruebas que define
// AntesDeOperacion no enlaza éste.
#include "common/ficheros/AntesDeOperacion.h"

namespace molvaren {

void AntesDeOperacion(Operacion, const char*, const std::filesystem::path&) {}

} // namespace molvaren
