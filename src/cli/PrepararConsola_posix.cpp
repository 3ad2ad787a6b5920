#include "cli/PrepararConsola.h"

#include <csignal>

namespace molvaren::cli {

// Las terminales de estos sistemas ya escriben UTF-8. Una tubería cerrada
// no mata el programa: la escritura falla y el estado de salida lo dice.
void PrepararConsola()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace molvaren::cli
