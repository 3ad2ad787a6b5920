#include "common/tablas/IndiceTabla.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace molvaren {

namespace {

// FNV-1a. Cada parte termina con su largo, para que ("AB", "C") y ("A",
// "BC") no resuman igual.
constexpr uint64_t kInicio = 14695981039346656037ull;

uint64_t Mezclar(uint64_t h, std::string_view parte)
{
    const auto byte = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (char c : parte)
        byte(static_cast<unsigned char>(c));
    for (size_t largo = parte.size(), i = 0; i < 4; ++i, largo >>= 8)
        byte(static_cast<unsigned char>(largo & 0xFF));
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
    std::vector<uint32_t>& filas = filas_[Resumen(registro)];
    // Casi siempre es una fila nueva, al final.
    if (filas.empty() || filas.back() < fila)
        filas.push_back(fila);
    else
        filas.insert(std::lower_bound(filas.begin(), filas.end(), fila), fila);
}

void IndiceTabla::Quitar(const char* registro, uint32_t fila)
{
    auto it = filas_.find(Resumen(registro));
    if (it == filas_.end())
        return;
    std::vector<uint32_t>& filas = it->second;
    auto f = std::lower_bound(filas.begin(), filas.end(), fila);
    if (f != filas.end() && *f == fila)
        filas.erase(f);
    if (filas.empty())
        filas_.erase(it);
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
    for (uint32_t fila : it->second) {
        size_t k = 0;
        while (k < campos_.size() && (*formato_)[campos_[k]].Texto(filas[fila], auxiliar) == valores[k])
            ++k;
        if (k == campos_.size())
            return fila;
    }
    return std::nullopt;
}

} // namespace molvaren
