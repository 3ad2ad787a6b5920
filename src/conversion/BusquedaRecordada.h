#pragma once
// Búsqueda por un atributo del documento en una tabla que no cambia mientras
// dura el paso: cada valor distinto se busca una sola vez. Los horarios
// nombran los mismos docentes, aulas y ocupaciones miles de veces.
#include <cstdint>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/tablas/Tabla.h"

namespace molvaren {

class BusquedaRecordada {
public:
    enum class ClaveVacia { NoSeBusca, SeBusca };

    // Busca por `campoClave` (y, si se da, por un segundo campo con un valor
    // fijo: "ESTAREA" = "T") y da `campoValor` de la fila encontrada.
    BusquedaRecordada(Tabla& tabla, const char* campoClave, const char* campoValor,
                      ClaveVacia vacia = ClaveVacia::NoSeBusca, const char* segundoCampo = nullptr,
                      const char* valorFijo = nullptr)
        : tabla_(tabla), campoValor_(campoValor), vacia_(vacia), valorFijo_(valorFijo)
    {
        campos_ = campoClave;
        if (segundoCampo != nullptr)
            campos_ += std::string(";") + segundoCampo;
    }

    // campoValor de la primera fila cuya clave es `clave` (el atributo
    // `atributo` de `elemento`, ya leído y recortado); vacío si no hay
    // ninguna. Con ClaveVacia::NoSeBusca, una clave vacía no nombra a nadie.
    const std::string& Buscar(const ElementoItaca& elemento, const char* atributo, const std::string& clave)
    {
        static const Resultado nadie;
        if (clave.empty() && vacia_ == ClaveVacia::NoSeBusca) {
            ultimo_ = &nadie;
            return nadie.valor;
        }
        const uint32_t numero = elemento.NumeroValor(atributo);
        if (numero >= resultados_.size())
            resultados_.resize(numero + 1);
        Resultado& r = resultados_[numero];
        if (!r.sabido) {
            r.encontrado = valorFijo_ != nullptr ? tabla_.Localizar(campos_, {clave, valorFijo_})
                                                 : tabla_.Localizar(campos_, clave);
            if (r.encontrado)
                r.valor = tabla_.LeerTexto(campoValor_);
            r.sabido = true;
        }
        ultimo_ = &r;
        return r.valor;
    }

    // Si la última búsqueda dio con una fila.
    bool Encontrada() const { return ultimo_ != nullptr && ultimo_->encontrado; }

private:
    struct Resultado {
        bool sabido = false;
        bool encontrado = false;
        std::string valor;
    };

    Tabla& tabla_;
    std::string campos_;
    const char* campoValor_;
    ClaveVacia vacia_;
    const char* valorFijo_;
    std::vector<Resultado> resultados_;
    const Resultado* ultimo_ = nullptr;
};

} // namespace molvaren
