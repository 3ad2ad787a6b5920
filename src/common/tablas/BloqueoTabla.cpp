/*
 * Wraps the already-locked file returned by AbrirBloqueado or BloquearCarpeta in a BloqueoTabla;
 * when either returns nothing, the result is nullptr.
 */
#include "common/tablas/BloqueoTabla.h"

namespace molvaren {

namespace fs = std::filesystem;

std::unique_ptr<BloqueoTabla> BloqueoTabla::Tomar(const fs::path& ruta)
{
    if (auto f = AbrirBloqueado(ruta))
        return std::make_unique<BloqueoTabla>(std::move(*f));
    return nullptr;
}

std::unique_ptr<BloqueoTabla> BloqueoTabla::TomarCarpeta(const fs::path& carpeta)
{
    if (auto f = BloquearCarpeta(carpeta))
        return std::make_unique<BloqueoTabla>(std::move(*f));
    return nullptr;
}

} // namespace molvaren
