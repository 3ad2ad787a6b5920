#pragma once
// Índice de búsqueda de una tabla por una lista de campos: del resumen de la
// clave de una fila (la forma de texto de esos campos) a las filas que la
// tienen, en orden de tabla. Dos claves distintas pueden dar el mismo
// resumen: al buscar se comprueba cada fila.
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/tablas/FormatoRegistro.h"
#include "common/tablas/Registros.h"

namespace molvaren {

class IndiceTabla {
public:
    // formato: el de los registros de la tabla, que vive más que el índice.
    IndiceTabla(const FormatoRegistro& formato, std::vector<size_t> campos);

    size_t NumCampos() const { return campos_.size(); }
    // Sitio para tantas claves distintas: llenarlo no rehace la tabla.
    void Reservar(size_t claves) { filas_.reserve(claves); }

    void Poner(const char* registro, uint32_t fila);
    void Quitar(const char* registro, uint32_t fila);
    // Si la clave puede cambiar de un registro al otro: algún byte de sus
    // campos es distinto.
    bool CambiaClave(const char* antes, const char* despues) const;
    // La primera fila (en orden de tabla) con esa clave, un valor por campo.
    std::optional<uint32_t> Buscar(const std::string_view* valores, const Registros& filas) const;

private:
    uint64_t Resumen(const char* registro) const;

    // Las filas de un resumen, en orden. Casi todas las claves son de una
    // sola fila: ésa no pide más memoria que la de su entrada.
    struct Filas {
        uint32_t primera;
        std::vector<uint32_t> demas;
    };

    const FormatoRegistro* formato_;
    std::vector<size_t> campos_;
    std::unordered_map<uint64_t, Filas> filas_;
};

} // namespace molvaren
