#pragma once
// El registro de una tabla: la marca de borrado ('*' o blanco) y, detrás, cada
// campo con su desplazamiento y su ancho, como una fila de nivel 7. Los
// campos se buscan por su nombre.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/tablas/CampoRegistro.h"
#include "common/tablas/Disposiciones.h"

namespace molvaren {

class FormatoRegistro {
public:
    explicit FormatoRegistro(const Disposicion& campos);

    size_t Largo() const { return blanco_.size(); }
    size_t NumCampos() const { return campos_.size(); }
    const CampoRegistro& operator[](size_t i) const { return campos_[i]; }
    // Un registro sin ningún valor.
    const std::string& Blanco() const { return blanco_; }

    // El campo de ese nombre: tal cual o, si no, en mayúsculas y sin blancos
    // alrededor.
    std::optional<size_t> Posicion(std::string_view nombre) const;

private:
    std::vector<CampoRegistro> campos_;
    std::unordered_map<std::string, size_t> posicion_;   // nombre en mayúsculas
    std::string blanco_;
};

} // namespace molvaren
