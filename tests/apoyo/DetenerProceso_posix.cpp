/*
 * Stops the process with SIGSTOP so the test driving it can kill it there.
 */
#include <csignal>

#include "apoyo/FallosInyectados.h"

namespace molvaren {

void DetenerProceso() { std::raise(SIGSTOP); }

} // namespace molvaren
