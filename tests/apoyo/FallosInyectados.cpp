/*
 * Implements the hook that runs before each file operation in test builds. It counts operations,
 * can stop the process at the operation number given by MOLVAREN_PARAR_EN_OPERACION, and throws
 * ErrorFichero at the operation armed through FallosInyectados. The counters are atomics shared by
 * Armar, Desarmar and AntesDeOperacion, and Armar resets the count, so k counts from that call
 * onward.
 */
#include "apoyo/FallosInyectados.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

namespace {

std::atomic<std::size_t> contadas{0};
std::atomic<std::size_t> fallarEn{0};   // 0: ninguna
std::atomic<bool> fallarSiguientes{false};
std::atomic<TipoFallo> tipoFallo{TipoFallo::EntradaSalida};
std::atomic<int> soloClase{-1};          // -1: todas las operaciones cuentan
// Counts every operation of the process and is never reset, unlike contadas.
std::atomic<std::size_t> totales{0};    // desde que empezó el proceso

std::size_t PararEn()
{
    // The variable is read once, on the first call. A missing, empty or non-numeric value gives 0,
    // which disables the stop.
    static const std::size_t k = [] {
        const char* v = std::getenv("MOLVAREN_PARAR_EN_OPERACION");
        return v && *v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : std::size_t{0};
    }();
    return k;
}

[[noreturn]] void Fallar(TipoFallo tipo, const char* verbo, const std::filesystem::path& ruta)
{
    struct Clase {
        TipoError tipo;
        const char* causa;
    };
    static const Clase clases[] = {
        {TipoError::General, "error de entrada/salida (provocado)"},
        {TipoError::DiscoLleno, "el disco está lleno (provocado)"},
        {TipoError::EnUso, "está en uso por otro programa (provocado)"},
    };
    // The TipoFallo value indexes clases, so the order of that table must match the enum's order.
    const Clase& c = clases[static_cast<int>(tipo)];
    throw ErrorFichero(c.tipo, std::string("No se puede ") + verbo + " «" + RutaUtf8(ruta) + "»: " + c.causa + ".",
                       c.causa, ruta);
}

} // namespace

// Antes de cada operación: la cuenta, la parada pedida por el entorno y el
// fallo armado.
void AntesDeOperacion(Operacion operacion, const char* verbo, const std::filesystem::path& ruta)
{
    // The stop check comes before the class filter, so totales counts operations of every class.
    if (const std::size_t k = PararEn(); k != 0 && ++totales == k)
        DetenerProceso();
    const int solo = soloClase.load();
    if (solo >= 0 && solo != static_cast<int>(operacion))
        return;
    const std::size_t n = ++contadas;
    const std::size_t f = fallarEn.load();
    // Example: armed with k=3, the third counted operation fails; with yLasSiguientes set, the
    // fourth and all later ones fail too.
    if (f != 0 && (n == f || (n > f && fallarSiguientes.load())))
        Fallar(tipoFallo.load(), verbo, ruta);
}

void FallosInyectados::Armar(std::size_t k, bool yLasSiguientes)
{
    Armar(k, TipoFallo::EntradaSalida, yLasSiguientes);
}

void FallosInyectados::Armar(std::size_t k, TipoFallo tipo, bool yLasSiguientes, std::optional<Operacion> solo)
{
    contadas = 0;
    fallarSiguientes = yLasSiguientes;
    tipoFallo = tipo;
    soloClase = solo ? static_cast<int>(*solo) : -1;
    fallarEn = k;
}

void FallosInyectados::Desarmar()
{
    fallarEn = 0;
    fallarSiguientes = false;
    tipoFallo = TipoFallo::EntradaSalida;
    soloClase = -1;
    contadas = 0;
}

std::size_t FallosInyectados::Contadas() { return contadas.load(); }

} // namespace molvaren
