/*
 * Converts a UTF-8 argument to Windows-1252 through the shared text conversion.
 */
#include "cli/TextoArgumento.h"

#include "common/texto/Codificacion.h"

namespace molvaren::cli {

std::string ArgumentoACp1252(const std::string& argumentoUtf8)
{
    return Utf8ACp1252(argumentoUtf8);
}

} // namespace molvaren::cli
