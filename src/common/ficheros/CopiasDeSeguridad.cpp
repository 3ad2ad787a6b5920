#include "common/ficheros/CopiasDeSeguridad.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <random>
#include <system_error>

#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

bool SoloCifras(const std::string& s, std::size_t desde, std::size_t cuantas)
{
    if (s.size() < desde + cuantas)
        return false;
    return std::all_of(s.begin() + static_cast<long>(desde), s.begin() + static_cast<long>(desde + cuantas),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string NombreCopiaNueva(const fs::path& carpetaCopias)
{
    const std::time_t ahora = std::time(nullptr);
    // Una sola hebra confirma a la vez (la carpeta está tomada).
    const std::tm* local = std::localtime(&ahora);
    char base[32];
    std::strftime(base, sizeof base, "%Y%m%d-%H%M%S", local);
    // En el mismo segundo, detrás del último de ese segundo (aunque los
    // anteriores ya se hayan podado): el orden de los nombres es el de las
    // copias.
    int ultimo = 0;
    std::error_code ec;
    for (fs::directory_iterator it(carpetaCopias, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = RutaUtf8(it->path().filename());
        if (n.compare(0, 15, base) != 0 || (!EsNombreCopia(n) && !EsTemporalCopia(n)))
            continue;
        ultimo = std::max(ultimo, n.size() == 15 ? 1 : std::stoi(n.substr(16)));
    }
    if (ultimo == 0)
        return base;
    char sufijo[16];
    std::snprintf(sufijo, sizeof sufijo, "-%03d", std::min(ultimo + 1, 999));
    return std::string(base) + sufijo;
}

bool EsNombreCopia(const std::string& n)
{
    const bool base = n.size() >= 15 && SoloCifras(n, 0, 8) && n[8] == '-' && SoloCifras(n, 9, 6);
    return base && (n.size() == 15 || (n.size() == 19 && n[15] == '-' && SoloCifras(n, 16, 3)));
}

std::string FechaCopia(const std::string& n)
{
    if (!EsNombreCopia(n))
        return n;
    std::string f = n.substr(6, 2) + "/" + n.substr(4, 2) + "/" + n.substr(0, 4) + " " + n.substr(9, 2) + ":" +
                    n.substr(11, 2) + ":" + n.substr(13, 2);
    if (n.size() > 15)
        f += " (" + n.substr(16) + ")";
    return f;
}

std::string TemporalCopiaNuevo()
{
    static thread_local std::mt19937_64 azar{[] {
        std::random_device r;
        return (static_cast<unsigned long long>(r()) << 32) ^ r();
    }()};
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, ".nueva-%016llx", static_cast<unsigned long long>(azar()));
    return nombre;
}

bool EsTemporalCopia(const std::string& n)
{
    return n.size() == 23 && n.compare(0, 7, ".nueva-") == 0 &&
           n.find_first_not_of("0123456789abcdef", 7) == std::string::npos;
}

void QuitarConjuntoCopia(const fs::path& conjunto)
{
    std::error_code ec;
    std::vector<fs::path> ficheros;
    for (fs::directory_iterator it(conjunto, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            throw ErrorMolvaren("La copia de seguridad " + RutaUtf8(conjunto) + " tiene algo que no es de Molvaren (" +
                                RutaUtf8(it->path().filename()) + "); no se ha tocado.");
        ficheros.push_back(it->path());
    }
    for (const fs::path& f : ficheros)
        BorrarFichero(f);
    BorrarCarpeta(conjunto);
    QuitarCarpetaCopiasVacia(conjunto.parent_path().parent_path());
}

void QuitarCarpetaCopiasVacia(const fs::path& carpetaTablas)
{
    const fs::path copias = carpetaTablas / NombreCarpetaCopias;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(copias, ec)) && fs::is_empty(copias, ec) && !ec)
        BorrarCarpeta(copias);
}

void PodarCopias(const fs::path& carpetaTablas, std::size_t guardar) noexcept
{
    try {
        std::vector<std::string> nombres;
        std::error_code ec;
        for (fs::directory_iterator it(carpetaTablas / NombreCarpetaCopias, ec), fin; !ec && it != fin;
             it.increment(ec))
            if (EsNombreCopia(RutaUtf8(it->path().filename())) && it->is_directory(ec))
                nombres.push_back(RutaUtf8(it->path().filename()));
        std::sort(nombres.begin(), nombres.end());
        for (std::size_t i = 0; i + guardar < nombres.size(); ++i)
            QuitarConjuntoCopia(carpetaTablas / NombreCarpetaCopias / nombres[i]);
    } catch (...) {
    }
}

std::vector<CopiaGuardada> ListarCopias(const fs::path& carpetaTablas)
{
    std::vector<CopiaGuardada> r;
    std::error_code ec;
    for (fs::directory_iterator it(carpetaTablas / NombreCarpetaCopias, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        const std::string nombre = RutaUtf8(it->path().filename());
        if (!EsNombreCopia(nombre) || !it->is_directory(ec))
            continue;
        // Sin lista de contenido se muestra igual, sin describir.
        std::string texto;
        try {
            texto = LeerEntero(it->path() / NombreContenidoCopia);
        } catch (const ErrorFichero&) {
        }
        r.push_back({nombre, ContenidoCopia::Leer(texto, carpetaTablas)});
    }
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
    return r;
}

} // namespace molvaren
