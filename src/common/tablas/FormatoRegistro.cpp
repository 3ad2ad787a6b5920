#include "common/tablas/FormatoRegistro.h"

#include "common/texto/TextHelpers.h"

namespace molvaren {

FormatoRegistro::FormatoRegistro(const Disposicion& campos)
{
    size_t desplazamiento = 1;   // tras la marca de borrado
    for (const DefCampo& def : campos) {
        campos_.emplace_back(def, desplazamiento);
        desplazamiento += campos_.back().Ancho();
        posicion_.emplace(MayusculasAscii(def.nombre), campos_.size() - 1);
    }
    blanco_.assign(desplazamiento, ' ');
    for (const CampoRegistro& campo : campos_)
        campo.Vaciar(blanco_.data());
}

std::optional<size_t> FormatoRegistro::Posicion(std::string_view nombre) const
{
    // Casi siempre llega el nombre tal como está en la disposición: se mira
    // el largo y la primera letra antes de comparar el resto.
    for (size_t i = 0; i < campos_.size(); ++i) {
        const std::string& n = campos_[i].Def().nombre;
        if (n.size() == nombre.size() && !n.empty() && n[0] == nombre[0] && n == nombre)
            return i;
    }
    auto it = posicion_.find(MayusculasAscii(TrimBoth(nombre)));
    if (it == posicion_.end())
        return std::nullopt;
    return it->second;
}

} // namespace molvaren
