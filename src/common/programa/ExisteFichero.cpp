/*
 * Only an existing regular file counts; lookup errors give false instead of throwing.
 */
#include "common/programa/ExisteFichero.h"

#include <system_error>

namespace molvaren {

bool ExisteFichero(const std::filesystem::path& ruta)
{
    std::error_code ec;
    return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec);
}

} // namespace molvaren
