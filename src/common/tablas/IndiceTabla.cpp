#include "common/tablas/IndiceTabla.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace molvaren {

namespace {

// Ocho bytes de cada vez, multiplicando y mezclando los bits altos con los
// bajos. Cada parte empieza con su largo, para que ("AB", "C") y ("A", "BC")
// no resuman igual.
constexpr uint64_t kInicio = 0;
constexpr uint64_t kMultiplicador = 0x9E3779B97F4A7C15ull;

uint64_t Mezclar(uint64_t h, std::string_view parte)
{
    h = (h ^ parte.size()) * kMultiplicador;
    for (size_t i = 0; i < parte.size(); i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, parte.data() + i, std::min<size_t>(8, parte.size() - i));
        h = (h ^ w) * kMultiplicador;
        h ^= h >> 29;
    }
    return h;
}

} // namespace

IndiceTabla::IndiceTabla(const FormatoRegistro& formato, std::vector<size_t> campos)
    : formato_(&formato), campos_(std::move(campos))
{
}

uint64_t IndiceTabla::Resumen(const char* registro) const
{
    uint64_t h = kInicio;
    std::string auxiliar;
    for (size_t c : campos_)
        h = Mezclar(h, (*formato_)[c].Texto(registro, auxiliar));
    return h;
}

void IndiceTabla::Poner(const char* registro, uint32_t fila)
{
    const auto [it, nueva] = filas_.try_emplace(Resumen(registro), Filas{fila, {}});
    if (nueva)
        return;
    Filas& f = it->second;
    if (fila < f.primera)
        std::swap(fila, f.primera);
    // Casi siempre es una fila nueva, al final.
    if (f.demas.empty() || f.demas.back() < fila)
        f.demas.push_back(fila);
    else
        f.demas.insert(std::lower_bound(f.demas.begin(), f.demas.end(), fila), fila);
}

void IndiceTabla::Quitar(const char* registro, uint32_t fila)
{
    auto it = filas_.find(Resumen(registro));
    if (it == filas_.end())
        return;
    Filas& f = it->second;
    if (f.primera == fila) {
        if (f.demas.empty()) {
            filas_.erase(it);
            return;
        }
        f.primera = f.demas.front();
        f.demas.erase(f.demas.begin());
        return;
    }
    auto d = std::lower_bound(f.demas.begin(), f.demas.end(), fila);
    if (d != f.demas.end() && *d == fila)
        f.demas.erase(d);
}

bool IndiceTabla::CambiaClave(const char* antes, const char* despues) const
{
    for (size_t c : campos_) {
        const CampoRegistro& campo = (*formato_)[c];
        if (std::memcmp(antes + campo.Desplazamiento(), despues + campo.Desplazamiento(), campo.Ancho()) != 0)
            return true;
    }
    return false;
}

std::optional<uint32_t> IndiceTabla::Buscar(const std::string_view* valores, const Registros& filas) const
{
    uint64_t h = kInicio;
    for (size_t k = 0; k < campos_.size(); ++k)
        h = Mezclar(h, valores[k]);
    auto it = filas_.find(h);
    if (it == filas_.end())
        return std::nullopt;
    std::string auxiliar;
    const auto tieneClave = [&](uint32_t fila) {
        for (size_t k = 0; k < campos_.size(); ++k)
            if ((*formato_)[campos_[k]].Texto(filas[fila], auxiliar) != valores[k])
                return false;
        return true;
    };
    if (tieneClave(it->second.primera))
        return it->second.primera;
    for (uint32_t fila : it->second.demas)
        if (tieneClave(fila))
            return fila;
    return std::nullopt;
}

} // namespace molvaren
