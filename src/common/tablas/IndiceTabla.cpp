#include "common/tablas/IndiceTabla.h"

#include <algorithm>

namespace molvaren {

uint64_t IndiceTabla::Resumen(const std::string_view* partes, size_t n)
{
    // FNV-1a; cada parte termina con su largo, para que ("AB", "C") y
    // ("A", "BC") no resuman igual.
    uint64_t h = 14695981039346656037ull;
    const auto mezclar = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (size_t k = 0; k < n; ++k) {
        for (char c : partes[k])
            mezclar(static_cast<unsigned char>(c));
        for (size_t largo = partes[k].size(), i = 0; i < 4; ++i, largo >>= 8)
            mezclar(static_cast<unsigned char>(largo & 0xFF));
    }
    return h;
}

void IndiceTabla::Poner(uint64_t resumen, uint32_t fila)
{
    std::vector<uint32_t>& filas = filas_[resumen];
    // Casi siempre es una fila nueva, al final.
    if (filas.empty() || filas.back() < fila)
        filas.push_back(fila);
    else
        filas.insert(std::lower_bound(filas.begin(), filas.end(), fila), fila);
}

void IndiceTabla::Quitar(uint64_t resumen, uint32_t fila)
{
    auto it = filas_.find(resumen);
    if (it == filas_.end())
        return;
    std::vector<uint32_t>& filas = it->second;
    auto f = std::lower_bound(filas.begin(), filas.end(), fila);
    if (f != filas.end() && *f == fila)
        filas.erase(f);
    if (filas.empty())
        filas_.erase(it);
}

const std::vector<uint32_t>* IndiceTabla::Filas(uint64_t resumen) const
{
    auto it = filas_.find(resumen);
    return it == filas_.end() ? nullptr : &it->second;
}

} // namespace molvaren
