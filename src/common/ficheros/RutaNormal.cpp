#include "common/ficheros/RutaNormal.h"

#include <system_error>

namespace molvaren {

namespace fs = std::filesystem;

fs::path RutaNormal(const fs::path& ruta)
{
    if (ruta.empty())
        return ruta;
    std::error_code ec;
    fs::path r = fs::absolute(ruta, ec);
    if (ec)
        r = ruta;
    r = r.lexically_normal();
    // "kt/" queda "kt/" con un nombre vacío al final: se quita, salvo en la
    // raíz ("/", "C:\").
    if (!r.has_filename() && r.has_relative_path())
        r = r.parent_path();
    return r;
}

fs::path CarpetaNormal(const fs::path& carpeta)
{
    const fs::path normal = RutaNormal(carpeta);
    std::error_code ec;
    const fs::path real = fs::canonical(normal, ec);
    return ec ? normal : real;
}

fs::path FicheroNormal(const fs::path& fichero)
{
    const fs::path normal = RutaNormal(fichero);
    if (!normal.has_relative_path())
        return normal;
    return CarpetaNormal(normal.parent_path()) / normal.filename();
}

} // namespace molvaren
