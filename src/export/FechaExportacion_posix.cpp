/*
 * Writes the current local time as dd/mm/yyyy hh:mm:ss, using localtime_r to fill a local struct.
 */
#include "export/FechaExportacion.h"

#include <ctime>

namespace molvaren {

std::string TextoFechaExportacion()
{
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    char texto[32];
    const size_t n = std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &local);
    return std::string(texto, n);
}

} // namespace molvaren
