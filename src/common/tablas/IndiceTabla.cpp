#include "common/tablas/IndiceTabla.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "common/texto/ErrorMolvaren.h"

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

// Los bits altos, que son los mejor mezclados: con ellos se elige casilla.
uint32_t Alto(uint64_t h) { return static_cast<uint32_t>(h >> 32); }

} // namespace

IndiceTabla::IndiceTabla(const FormatoRegistro& formato, std::vector<size_t> campos)
    : formato_(&formato), campos_(std::move(campos))
{
}

uint32_t IndiceTabla::Resumen(const char* registro) const
{
    uint64_t h = kInicio;
    std::string auxiliar;
    for (size_t c : campos_)
        h = Mezclar(h, (*formato_)[c].Texto(registro, auxiliar));
    return Alto(h);
}

void IndiceTabla::Reservar(size_t claves)
{
    size_t casillas = 16;
    while (Llenas(casillas) < claves)
        casillas *= 2;
    if (casillas > casillas_.size())
        Crecer(casillas);
}

size_t IndiceTabla::Sitio(uint32_t resumen) const
{
    const size_t mascara = casillas_.size() - 1;
    size_t i = Inicial(resumen);
    while (!casillas_[i].Libre() && casillas_[i].resumen != resumen)
        i = (i + 1) & mascara;
    return i;
}

void IndiceTabla::Crecer(size_t casillas)
{
    std::vector<Casilla> antes = std::exchange(casillas_, std::vector<Casilla>(casillas));
    desplazamiento_ = static_cast<unsigned>(32 - std::countr_zero(casillas));
    for (const Casilla& c : antes)
        if (!c.Libre())
            casillas_[Sitio(c.resumen)] = c;
}

void IndiceTabla::Liberar(size_t casilla)
{
    const size_t mascara = casillas_.size() - 1;
    size_t hueco = casilla;
    for (size_t j = (hueco + 1) & mascara; !casillas_[j].Libre(); j = (j + 1) & mascara) {
        // La de j se queda si su casilla inicial está después del hueco;
        // si está en el hueco o antes, el hueco la separaría de ella.
        const size_t desdeInicial = (j - Inicial(casillas_[j].resumen)) & mascara;
        const size_t desdeHueco = (j - hueco) & mascara;
        if (desdeInicial < desdeHueco)
            continue;
        casillas_[hueco] = casillas_[j];
        hueco = j;
    }
    casillas_[hueco] = Casilla{};
    --ocupadas_;
}

void IndiceTabla::Poner(const char* registro, uint32_t fila)
{
    // Más de 2^31 filas no caben en memoria; si llegaran, el bit alto de la
    // casilla se confundiría con la fila.
    if (fila >= kConDemas)
        throw ErrorMolvaren("La tabla tiene demasiadas filas para buscar en ella.");
    if (ocupadas_ + 1 > Llenas(casillas_.size()))
        Crecer(casillas_.empty() ? 16 : casillas_.size() * 2);
    const uint32_t resumen = Resumen(registro);
    Casilla& c = casillas_[Sitio(resumen)];
    if (c.Libre()) {
        c = Casilla{resumen, fila};
        ++ocupadas_;
        return;
    }
    // Una fila más de un resumen que ya estaba: la menor queda en la casilla
    // y las demás, en orden, aparte.
    uint32_t primera = c.Primera();
    if (fila < primera)
        std::swap(fila, primera);
    std::vector<uint32_t>& demas = demas_[resumen];
    // Casi siempre es una fila nueva, al final.
    if (demas.empty() || demas.back() < fila)
        demas.push_back(fila);
    else
        demas.insert(std::lower_bound(demas.begin(), demas.end(), fila), fila);
    c.fila = primera | kConDemas;
}

void IndiceTabla::Quitar(const char* registro, uint32_t fila)
{
    if (casillas_.empty())
        return;
    const size_t i = Sitio(Resumen(registro));
    Casilla& c = casillas_[i];
    if (c.Libre())
        return;
    if (!c.ConDemas()) {
        if (c.fila == fila)
            Liberar(i);
        return;
    }
    auto it = demas_.find(c.resumen);
    std::vector<uint32_t>& demas = it->second;
    if (c.Primera() == fila) {
        // Sale la primera: la siguiente ocupa su lugar.
        c.fila = demas.front() | kConDemas;
        demas.erase(demas.begin());
    } else if (auto d = std::lower_bound(demas.begin(), demas.end(), fila); d != demas.end() && *d == fila) {
        demas.erase(d);
    }
    if (demas.empty()) {
        c.fila = c.Primera();
        demas_.erase(it);
    }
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

std::optional<uint32_t> IndiceTabla::Buscar(const std::string_view* valores, const Registros& filas, uint32_t desde) const
{
    if (casillas_.empty())
        return std::nullopt;
    uint64_t h = kInicio;
    for (size_t k = 0; k < campos_.size(); ++k)
        h = Mezclar(h, valores[k]);
    const Casilla& c = casillas_[Sitio(Alto(h))];
    if (c.Libre())
        return std::nullopt;
    std::string auxiliar;
    const auto tieneClave = [&](uint32_t fila) {
        for (size_t k = 0; k < campos_.size(); ++k)
            if ((*formato_)[campos_[k]].Texto(filas[fila], auxiliar) != valores[k])
                return false;
        return true;
    };
    if (c.Primera() >= desde && tieneClave(c.Primera()))
        return c.Primera();
    if (!c.ConDemas())
        return std::nullopt;
    const std::vector<uint32_t>& demas = demas_.at(c.resumen);
    for (auto f = std::lower_bound(demas.begin(), demas.end(), desde); f != demas.end(); ++f)
        if (tieneClave(*f))
            return *f;
    return std::nullopt;
}

} // namespace molvaren
