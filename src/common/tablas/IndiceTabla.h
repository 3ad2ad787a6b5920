#pragma once
// Índice de búsqueda de una tabla por una lista de campos: del resumen de la
// clave (la forma de texto de sus campos) a las filas que la tienen, en orden
// de tabla. Dos claves distintas pueden dar el mismo resumen: quien busca
// comprueba cada fila.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace molvaren {

class IndiceTabla {
public:
    explicit IndiceTabla(std::vector<size_t> campos) : campos_(std::move(campos)) {}

    const std::vector<size_t>& Campos() const { return campos_; }

    static uint64_t Resumen(const std::string_view* partes, size_t n);

    void Poner(uint64_t resumen, uint32_t fila);
    void Quitar(uint64_t resumen, uint32_t fila);
    // Las filas con ese resumen, en orden; nullptr si ninguna.
    const std::vector<uint32_t>* Filas(uint64_t resumen) const;

private:
    std::vector<size_t> campos_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> filas_;
};

} // namespace molvaren
