#pragma once
// Índice de búsqueda de una tabla por una lista de campos: del resumen de la
// clave de una fila (la forma de texto de esos campos) a las filas que la
// tienen, en orden de tabla. Dos claves distintas pueden dar el mismo
// resumen: al buscar se comprueba cada fila.
//
// Los resúmenes van en un solo vector de casillas de ocho bytes, sin un nodo
// por clave: un índice de cien mil filas no pide cien mil trozos de memoria,
// y buscar no salta de uno a otro. Cada resumen tiene su casilla; si está
// ocupada por otro, la siguiente libre (sondeo lineal).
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
    // Sitio para tantas claves distintas: llenarlo no rehace las casillas.
    void Reservar(size_t claves);

    // fila: menor que 2^31 (el bit alto es de la casilla).
    void Poner(const char* registro, uint32_t fila);
    void Quitar(const char* registro, uint32_t fila);
    // Si la clave puede cambiar de un registro al otro: algún byte de sus
    // campos es distinto.
    bool CambiaClave(const char* antes, const char* despues) const;
    // La primera fila (en orden de tabla) con esa clave, un valor por campo,
    // entre las que van desde `desde`.
    std::optional<uint32_t> Buscar(const std::string_view* valores, const Registros& filas, uint32_t desde = 0) const;

private:
    static constexpr uint32_t kLibre = UINT32_MAX;
    static constexpr uint32_t kConDemas = 0x80000000;

    // Los 32 bits altos de un resumen y la primera fila que lo tiene. Si hay
    // más filas con él, el bit alto de `fila` lo dice y esperan en demas_,
    // en orden. Casi todas las claves son de una sola fila y no piden más
    // memoria que su casilla.
    struct Casilla {
        uint32_t resumen = 0;
        uint32_t fila = kLibre;
        bool Libre() const { return fila == kLibre; }
        uint32_t Primera() const { return fila & ~kConDemas; }
        bool ConDemas() const { return !Libre() && (fila & kConDemas) != 0; }
    };

    uint32_t Resumen(const char* registro) const;
    // Cuántas casillas se llenan antes de crecer: tres de cada cuatro. Más
    // llenas, las cadenas de ocupadas se alargan deprisa.
    static size_t Llenas(size_t casillas) { return casillas / 4 * 3; }
    size_t Inicial(uint32_t resumen) const { return static_cast<size_t>(resumen >> desplazamiento_); }
    // La casilla de ese resumen o, si no lo tiene ninguna, la libre donde iría.
    size_t Sitio(uint32_t resumen) const;
    void Crecer(size_t casillas);
    // Libera una casilla y acerca a su sitio las que venían detrás, para que
    // ninguna quede separada del suyo por un hueco.
    void Liberar(size_t casilla);

    const FormatoRegistro* formato_;
    std::vector<size_t> campos_;
    std::vector<Casilla> casillas_;   // potencia de dos; llenas, como mucho Llenas()
    unsigned desplazamiento_ = 32;    // 32 menos los bits del número de casilla
    size_t ocupadas_ = 0;
    // Las demás filas de cada resumen con más de una, en orden, por su
    // resumen: es de una sola casilla y no cambia aunque la casilla se mueva
    // o cambie su primera fila.
    std::unordered_map<uint32_t, std::vector<uint32_t>> demas_;
};

} // namespace molvaren
