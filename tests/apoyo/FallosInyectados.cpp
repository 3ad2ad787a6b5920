#include "apoyo/FallosInyectados.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "common/ficheros/AntesDeOperacion.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

namespace {

std::atomic<std::size_t> contadas{0};
std::atomic<std::size_t> fallarEn{0};   // 0: ninguna
std::atomic<bool> fallarSiguientes{false};
std::atomic<std::size_t> totales{0};    // desde que empezó el proceso

std::size_t PararEn()
{
    static const std::size_t k = [] {
        const char* v = std::getenv("MOLVAREN_PARAR_EN_OPERACION");
        return v && *v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : std::size_t{0};
    }();
    return k;
}

} // namespace

// Antes de cada operación: la cuenta, la parada pedida por el entorno y el
// fallo armado.
void AntesDeOperacion(const char* verbo, const std::filesystem::path& ruta)
{
    if (const std::size_t k = PararEn(); k != 0 && ++totales == k)
        DetenerProceso();
    const std::size_t n = ++contadas;
    const std::size_t f = fallarEn.load();
    if (f != 0 && (n == f || (n > f && fallarSiguientes.load())))
        throw ErrorFichero(std::string("No se puede ") + verbo + " «" + RutaUtf8(ruta) +
                               "»: error de entrada/salida (provocado).",
                           "error de entrada/salida (provocado)", false);
}

void FallosInyectados::Armar(std::size_t k, bool yLasSiguientes)
{
    contadas = 0;
    fallarSiguientes = yLasSiguientes;
    fallarEn = k;
}

void FallosInyectados::Desarmar()
{
    fallarEn = 0;
    fallarSiguientes = false;
    contadas = 0;
}

std::size_t FallosInyectados::Contadas() { return contadas.load(); }

} // namespace molvaren
