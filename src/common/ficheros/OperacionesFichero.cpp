#include "common/ficheros/OperacionesFichero.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include "common/ficheros/FallosInyectados.h"
#include "common/ficheros/OperacionesSistema.h"

namespace molvaren {

namespace fs = std::filesystem;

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

// Antes de cada operación: la cuenta, la parada pedida por el entorno y el
// fallo inyectado.
void Contar(const char* verbo, const fs::path& ruta)
{
    if (const std::size_t k = PararEn(); k != 0 && ++totales == k)
        sistema::Detener();
    const std::size_t n = ++contadas;
    const std::size_t f = fallarEn.load();
    if (f != 0 && (n == f || (n > f && fallarSiguientes.load())))
        throw ErrorFichero(std::string("No se puede ") + verbo + " \xC2\xAB" + RutaUtf8(ruta) +
                               "\xC2\xBB: error de entrada/salida (provocado).",
                           "error de entrada/salida (provocado)", false);
}

} // namespace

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

FicheroAbierto::FicheroAbierto(std::intptr_t manejador, fs::path ruta) : manejador_(manejador), ruta_(std::move(ruta))
{
}

FicheroAbierto::~FicheroAbierto() { Cerrar(); }

FicheroAbierto::FicheroAbierto(FicheroAbierto&& otro) noexcept
    : manejador_(otro.manejador_), ruta_(std::move(otro.ruta_))
{
    otro.manejador_ = Cerrado;
}

FicheroAbierto& FicheroAbierto::operator=(FicheroAbierto&& otro) noexcept
{
    if (this != &otro) {
        Cerrar();
        manejador_ = otro.manejador_;
        ruta_ = std::move(otro.ruta_);
        otro.manejador_ = Cerrado;
    }
    return *this;
}

void FicheroAbierto::Cerrar()
{
    if (manejador_ != Cerrado)
        sistema::Cerrar(manejador_);
    manejador_ = Cerrado;
}

FicheroAbierto CrearFicheroExclusivo(const fs::path& ruta, const fs::path& permisosDe)
{
    Contar("crear", ruta);
    return FicheroAbierto(sistema::Crear(ruta, permisosDe), ruta);
}

FicheroAbierto AbrirParaAnadir(const fs::path& ruta)
{
    Contar("escribir", ruta);
    return FicheroAbierto(sistema::AbrirParaAnadir(ruta), ruta);
}

void EscribirTodo(FicheroAbierto& fichero, const void* datos, std::size_t largo)
{
    Contar("escribir", fichero.Ruta());
    sistema::Escribir(fichero.Manejador(), fichero.Ruta(), datos, largo);
}

void VolcarFichero(FicheroAbierto& fichero)
{
    Contar("volcar", fichero.Ruta());
    sistema::Volcar(fichero.Manejador(), fichero.Ruta());
}

void VolcarCarpeta(const fs::path& carpeta)
{
    Contar("volcar", carpeta);
    sistema::VolcarCarpeta(carpeta);
}

void Renombrar(const fs::path& origen, const fs::path& destino)
{
    Contar("sustituir", destino);
    sistema::Renombrar(origen, destino);
}

bool SustituirPideSoltarElViejo() { return sistema::SustituirPideSoltarElViejo(); }

bool BorrarFichero(const fs::path& ruta)
{
    Contar("borrar", ruta);
    return sistema::Borrar(ruta);
}

void EnlazarOCopiar(const fs::path& origen, const fs::path& copia)
{
    Contar("crear", copia);
    if (sistema::Enlazar(origen, copia))
        return;
    // Sin enlaces (FAT, algunas carpetas compartidas): copia entera.
    std::ifstream entrada(origen, std::ios::binary);
    if (!entrada)
        throw ErrorFichero("No se puede leer \xC2\xAB" + RutaUtf8(origen) + "\xC2\xBB.", "no se puede leer", false);
    FicheroAbierto f = CrearFicheroExclusivo(copia, origen);
    std::vector<char> trozo(1 << 16);
    try {
        while (entrada) {
            entrada.read(trozo.data(), static_cast<std::streamsize>(trozo.size()));
            if (entrada.gcount() > 0)
                EscribirTodo(f, trozo.data(), static_cast<std::size_t>(entrada.gcount()));
        }
        if (entrada.bad())
            throw ErrorFichero("No se puede leer \xC2\xAB" + RutaUtf8(origen) + "\xC2\xBB.", "no se puede leer", false);
        VolcarFichero(f);
    } catch (...) {
        f.Cerrar();
        sistema::Borrar(copia);
        throw;
    }
}

std::optional<FicheroAbierto> AbrirBloqueado(const fs::path& ruta)
{
    Contar("bloquear", ruta);
    if (auto m = sistema::AbrirBloqueado(ruta))
        return FicheroAbierto(*m, ruta);
    return std::nullopt;
}

void BloquearCreado(FicheroAbierto& fichero)
{
    Contar("bloquear", fichero.Ruta());
    sistema::BloquearCreado(fichero.Manejador(), fichero.Ruta());
}

std::optional<FicheroAbierto> BloquearCarpeta(const fs::path& carpeta)
{
    Contar("bloquear", carpeta);
    if (auto m = sistema::BloquearCarpeta(carpeta))
        return FicheroAbierto(*m, carpeta);
    return std::nullopt;
}

std::string RutaUtf8(const fs::path& ruta)
{
    const std::u8string u = ruta.u8string();
    return std::string(u.begin(), u.end());
}

fs::path NombreJunto(const fs::path& destino, const std::string& clase)
{
    // El número del proceso y 64 bits al azar: ni otra ejecución ni quien
    // quiera adelantarse adivina el nombre; y se crea en exclusiva igualmente.
    static thread_local std::mt19937_64 azar{[] {
        std::random_device r;
        return (static_cast<unsigned long long>(r()) << 32) ^ r();
    }()};
    char sufijo[48];
    std::snprintf(sufijo, sizeof sufijo, "%llx-%016llx", sistema::IdProceso(),
                  static_cast<unsigned long long>(azar()));
    fs::path nombre(".");
    nombre += destino.filename().native();
    nombre += "." + clase + "-" + sufijo;
    return destino.parent_path() / nombre;
}

} // namespace molvaren
