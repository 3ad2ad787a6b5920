// Solo, en su propio fichero: un ejecutable de pruebas que define HoraActual
// no enlaza éste.
#include "common/ficheros/HoraActual.h"

namespace molvaren {

std::time_t HoraActual() { return std::time(nullptr); }

} // namespace molvaren
