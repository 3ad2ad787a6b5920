#include <windows.h>

#include "apoyo/FallosInyectados.h"

namespace molvaren {

// Sin señales: se termina en seco, como si lo mataran.
void DetenerProceso() { TerminateProcess(GetCurrentProcess(), 137); }

} // namespace molvaren
