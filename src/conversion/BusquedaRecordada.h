#pragma once
// Búsqueda por un atributo del documento en una tabla que no cambia mientras
// dura el paso: cada valor distinto se busca una sola vez. Los horarios
// nombran los mismos docentes, aulas y ocupaciones miles de veces.
#include <cstdint>
#include <deque>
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
        if (clave.empty() && vacia_ == ClaveVacia::NoSeBusca) {
            ultimo_ = kNoEncontrado;
            return Valor();
        }
        const uint32_t numero = elemento.NumeroValor(atributo);
        if (numero >= resultados_.size())
            resultados_.resize(numero + 1, kSinBuscar);
        int32_t& r = resultados_[numero];
        if (r == kSinBuscar) {
            const bool encontrado = valorFijo_ != nullptr ? tabla_.Localizar(campos_, {clave, valorFijo_})
                                                          : tabla_.Localizar(campos_, clave);
            r = kNoEncontrado;
            if (encontrado) {
                r = static_cast<int32_t>(valores_.size());
                valores_.push_back(tabla_.LeerTexto(campoValor_));
            }
        }
        ultimo_ = r;
        return Valor();
    }

    // Si la última búsqueda dio con una fila.
    bool Encontrada() const { return ultimo_ >= 0; }

private:
    // Por número de valor del documento, lo que se sabe de él: sin buscar,
    // no encontrado o dónde está en valores_ lo encontrado. Los números
    // llegan a cientos de miles y sólo unos pocos se buscan: cuatro bytes
    // por número y las cadenas aparte.
    static constexpr int32_t kSinBuscar = -2;
    static constexpr int32_t kNoEncontrado = -1;

    const std::string& Valor() const
    {
        static const std::string nada;
        return ultimo_ >= 0 ? valores_[static_cast<size_t>(ultimo_)] : nada;
    }

    Tabla& tabla_;
    std::string campos_;
    const char* campoValor_;
    ClaveVacia vacia_;
    const char* valorFijo_;
    std::vector<int32_t> resultados_;
    std::deque<std::string> valores_;   // crecer no mueve los ya dados
    int32_t ultimo_ = kNoEncontrado;
};

} // namespace molvaren
