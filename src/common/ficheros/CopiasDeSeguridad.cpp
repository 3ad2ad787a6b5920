/*
 * Names, lists, creates and prunes backup sets, which are subfolders of the copies folder inside
 * the tables folder. New names are a zero-padded number, a hyphen and a local date-time, numbered
 * one past the highest number found; older date-only names are still recognised and sort first.
 * Removal goes through handles opened inside the copies folder, refuses a symlinked copies folder,
 * and stops before touching a set that holds anything other than plain files. PodarCopias first
 * renames each set to a random ".borrando-" name, so a deletion cut short drops out of the list
 * and is finished later. PodarCopias turns every failure into an AvisoConfirmacion instead of
 * throwing.
 */
#include "common/ficheros/CopiasDeSeguridad.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <system_error>

#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/HoraActual.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

bool SoloCifras(const std::string& s, std::size_t desde, std::size_t cuantas)
{
    // Too short gives false, so callers can probe positions without checking length first.
    if (s.size() < desde + cuantas)
        return false;
    return std::all_of(s.begin() + static_cast<long>(desde), s.begin() + static_cast<long>(desde + cuantas),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// "AAAAMMDD-HHMMSS" desde `desde`.
bool EsFecha(const std::string& n, std::size_t desde)
{
    // Requires 8 digits at desde, '-' at desde+8 and 6 digits at desde+9: 15 characters in all.
    return SoloCifras(n, desde, 8) && n.size() > desde + 8 && n[desde + 8] == '-' && SoloCifras(n, desde + 9, 6);
}

// Las cifras del número de un nombre nuevo (de 6 a 9); 0 si es de los de antes.
std::size_t CifrasNumero(const std::string& n)
{
    const std::size_t g = n.find('-');
    // g is the length of the leading number. The name must be exactly g digits, '-' and the
    // 15-character date, so a 6-digit name is 22 characters long.
    if (g == std::string::npos || g < 6 || g > 9 || !SoloCifras(n, 0, g) || n.size() != g + 16 || !EsFecha(n, g + 1))
        return 0;
    return g;
}

unsigned long long Numero(const std::string& n)
{
    const std::size_t g = CifrasNumero(n);
    // At most 9 digits, so stoull cannot overflow here.
    return g == 0 ? 0 : std::stoull(n.substr(0, g));
}

std::string Hexadecimal(const char* prefijo)
{
    // One generator per thread, seeded once from two random_device draws joined into 64 bits.
    static thread_local std::mt19937_64 azar{[] {
        std::random_device r;
        return (static_cast<unsigned long long>(r()) << 32) ^ r();
    }()};
    char nombre[48];
    // Always 16 hex digits, so ".borrando-" names are 26 characters and ".nueva-" names 23, which
    // is what EsApartado and EsTemporalCopia check.
    std::snprintf(nombre, sizeof nombre, "%s%016llx", prefijo, static_cast<unsigned long long>(azar()));
    return nombre;
}

// Un conjunto apartado para borrarlo.
bool EsApartado(const std::string& n)
{
    return n.size() == 26 && n.compare(0, 10, ".borrando-") == 0 &&
           n.find_first_not_of("0123456789abcdef", 10) == std::string::npos;
}

// La carpeta de copias abierta sin seguir un enlace; nullopt si no existe.
std::optional<FicheroAbierto> AbrirCopias(const fs::path& carpetaTablas)
{
    const fs::path copias = carpetaTablas / NombreCarpetaCopias;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(copias, ec);
    if (st.type() == fs::file_type::not_found)
        return std::nullopt;
    if (fs::is_symlink(st))
        throw ErrorMolvaren(TextoCarpetaEnlazada(copias));
    return AbrirCarpetaPropia(copias);
}

std::string Que(TipoEntrada t)
{
    switch (t) {
    case TipoEntrada::Carpeta: return "una carpeta";
    case TipoEntrada::Enlace: return "un enlace";
    case TipoEntrada::Fichero: return "un fichero";
    case TipoEntrada::Otro: break;
    }
    return "algo que no es un fichero";
}

// Sólo se quita un conjunto con lo que pone Molvaren: ficheros.
void ExigirSoloFicheros(FicheroAbierto& conjunto)
{
    // Any non-file entry, a subfolder or a link included, stops the removal before anything is
    // renamed or deleted.
    for (const EntradaCarpeta& e : ListarCarpeta(conjunto))
        if (e.tipo != TipoEntrada::Fichero)
            throw ErrorMolvaren("La copia de seguridad " + RutaCitada(conjunto.Ruta()) +
                                " tiene algo que no ha puesto Molvaren (" + RutaCitada(e.nombre) + ", " + Que(e.tipo) +
                                "); no se ha tocado.");
}

// Borra lo de dentro de `nombre` y la carpeta. Nunca entra en una
// subcarpeta; un enlace o una tubería se quitan ellos, sin seguirlos.
// `alguno`: ya se ha borrado algo.
void VaciarYQuitar(FicheroAbierto& copias, const fs::path& nombre, bool& alguno)
{
    FicheroAbierto c = AbrirCarpetaEn(copias, nombre);
    const std::vector<EntradaCarpeta> entradas = ListarCarpeta(c);
    // Every entry is checked before any deletion, so a set with a subfolder is left whole rather
    // than half emptied.
    for (const EntradaCarpeta& e : entradas)
        if (e.tipo == TipoEntrada::Carpeta)
            throw ErrorMolvaren("La copia de seguridad " + RutaCitada(c.Ruta()) + " tiene una carpeta dentro (" +
                                RutaCitada(e.nombre) + "); no se ha tocado.");
    for (const EntradaCarpeta& e : entradas) {
        BorrarEn(c, e.nombre);
        alguno = true;
    }
    c.Cerrar();
    BorrarCarpetaEn(copias, nombre);
}

// Aparta el conjunto de la lista y lo borra. Si no se llega a borrar nada,
// vuelve a su nombre: sigue entero.
void QuitarPodado(FicheroAbierto& copias, const std::string& nombre)
{
    {
        FicheroAbierto c = AbrirCarpetaEn(copias, nombre);
        ExigirSoloFicheros(c);
    }
    // After the rename EsNombreCopia rejects the set, so it leaves the list at once; a crash
    // mid-deletion leaves a ".borrando-" folder that the next PodarCopias removes.
    const std::string aparte = Hexadecimal(".borrando-");
    RenombrarEn(copias, nombre, aparte);
    bool alguno = false;
    try {
        VaciarYQuitar(copias, aparte, alguno);
    } catch (...) {
        // Only a set from which nothing was deleted is still complete, so only that set gets its
        // name back.
        if (!alguno)
            try {
                RenombrarEn(copias, aparte, nombre);
            } catch (...) {
                // Se queda apartado: la próxima poda lo intenta otra vez.
            }
        throw;
    }
}

std::string Causa(const std::exception& ex)
{
    const auto* ef = dynamic_cast<const ErrorFichero*>(&ex);
    // ErrorFichero contributes its cause plus a full stop; any other exception contributes its
    // what().
    return ef ? ef->Causa() + "." : std::string(ex.what());
}

} // namespace

std::string TextoCarpetaEnlazada(const fs::path& ruta)
{
    return "La carpeta " + RutaCitada(ruta) +
           " es un enlace; Molvaren no escribe a través de él ni borra nada de donde lleva. "
           "Si no lo ha puesto usted a propósito, bórrelo (sólo el enlace).";
}

std::string NombreCopiaNueva(const fs::path& carpetaCopias)
{
    // Detrás del número más alto que haya (nunca se poda el último).
    unsigned long long ultimo = 0;
    std::error_code ec;
    // A missing or symlinked copies folder is not read, so ultimo stays 0 and the first set is
    // numbered 000001.
    if (!fs::is_symlink(fs::symlink_status(carpetaCopias, ec))) {
        fs::directory_iterator it(carpetaCopias, ec), fin;
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw ErrorMolvaren("No se pueden leer las copias de seguridad de " + RutaCitada(carpetaCopias) + ": " +
                                CausaErrorSistema(ec.value()) + ".");
        for (; !ec && it != fin; it.increment(ec))
            ultimo = std::max(ultimo, Numero(RutaUtf8(it->path().filename())));
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw ErrorMolvaren("No se pueden leer las copias de seguridad de " + RutaCitada(carpetaCopias) + ": " +
                                CausaErrorSistema(ec.value()) + ".");
    }
    const std::time_t ahora = HoraActual();
    // Una sola hebra confirma a la vez (la carpeta está tomada).
    const std::tm* local = std::localtime(&ahora);
    char fecha[32];
    std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", local);
    char nombre[64];
    // %06llu pads to six digits; past 999999 it grows to seven, still within CifrasNumero's 6–9
    // range.
    std::snprintf(nombre, sizeof nombre, "%06llu-%s", ultimo + 1, fecha);
    return nombre;
}

bool EsNombreCopia(const std::string& n)
{
    if (CifrasNumero(n) != 0)
        return true;
    // Old names are a bare 15-character date, or the date plus '-' and three digits (19
    // characters).
    return EsFecha(n, 0) && (n.size() == 15 || (n.size() == 19 && n[15] == '-' && SoloCifras(n, 16, 3)));
}

bool CopiaAnterior(const std::string& a, const std::string& b)
{
    const bool nuevaA = CifrasNumero(a) != 0, nuevaB = CifrasNumero(b) != 0;
    // Old names come before new ones. New names compare by number, so 1000000 follows 999999 even
    // though the strings sort the other way. Ties and old names compare as strings.
    if (nuevaA != nuevaB)
        return nuevaB;
    if (nuevaA && Numero(a) != Numero(b))
        return Numero(a) < Numero(b);
    return a < b;
}

std::string FechaCopia(const std::string& n)
{
    if (!EsNombreCopia(n))
        return n;
    const std::size_t d = CifrasNumero(n) == 0 ? 0 : CifrasNumero(n) + 1;
    // Rebuilt as DD/MM/YYYY HH:MM:SS; for a new name, d skips the number and its hyphen.
    std::string f = n.substr(d + 6, 2) + "/" + n.substr(d + 4, 2) + "/" + n.substr(d, 4) + " " + n.substr(d + 9, 2) +
                    ":" + n.substr(d + 11, 2) + ":" + n.substr(d + 13, 2);
    if (d == 0 && n.size() > 15)
        f += " (" + n.substr(16) + ")";
    return f;
}

std::string TemporalCopiaNuevo() { return Hexadecimal(".nueva-"); }

bool EsTemporalCopia(const std::string& n)
{
    return n.size() == 23 && n.compare(0, 7, ".nueva-") == 0 &&
           n.find_first_not_of("0123456789abcdef", 7) == std::string::npos;
}

void CrearCarpetaCopias(const fs::path& carpetaTablas)
{
    const fs::path copias = carpetaTablas / NombreCarpetaCopias;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(copias, ec);
    if (fs::is_symlink(st))
        throw ErrorMolvaren(TextoCarpetaEnlazada(copias));
    if (!fs::is_directory(st))
        CrearCarpeta(copias);
}

void QuitarConjuntoCopia(const fs::path& conjunto)
{
    const fs::path tablas = conjunto.parent_path().parent_path();
    std::error_code ec;
    // A set that is already gone skips straight to removing an empty copies folder.
    if (fs::symlink_status(conjunto, ec).type() != fs::file_type::not_found) {
        std::optional<FicheroAbierto> copias = AbrirCopias(tablas);
        if (!copias)
            return;
        {
            FicheroAbierto c = AbrirCarpetaEn(*copias, conjunto.filename());
            ExigirSoloFicheros(c);
        }
        bool alguno = false;
        VaciarYQuitar(*copias, conjunto.filename(), alguno);
    }
    QuitarCarpetaCopiasVacia(tablas);
}

void QuitarCarpetaCopiasVacia(const fs::path& carpetaTablas)
{
    // rmdir no sigue un enlace: sólo quita la carpeta misma, si está vacía.
    const fs::path copias = carpetaTablas / NombreCarpetaCopias;
    std::error_code ec;
    // If is_empty fails, ec is set and the folder is left alone.
    if (fs::is_directory(fs::symlink_status(copias, ec)) && fs::is_empty(copias, ec) && !ec)
        BorrarCarpeta(copias);
}

std::vector<AvisoConfirmacion> PodarCopias(const fs::path& carpetaTablas, std::size_t guardar,
                                           const std::string& recienHecho) noexcept
{
    std::vector<AvisoConfirmacion> avisos;
    try {
        std::optional<FicheroAbierto> copias = AbrirCopias(carpetaTablas);
        if (!copias)
            return avisos;
        std::vector<std::string> nombres;
        for (const EntradaCarpeta& e : ListarCarpeta(*copias)) {
            const std::string n = RutaUtf8(e.nombre);
            // Only a folder with such a name is treated as a leftover; a file or link with that
            // name is ignored.
            if (EsApartado(n) && e.tipo == TipoEntrada::Carpeta) {
                // Lo que dejó a medias una poda cortada.
                try {
                    bool alguno = false;
                    VaciarYQuitar(*copias, e.nombre, alguno);
                } catch (const std::exception& ex) {
                    avisos.push_back({.tipo = TipoAvisoConfirmacion::ApartadoSinQuitar,
                                      .ruta = copias->Ruta() / e.nombre,
                                      .error = Causa(ex)});
                }
            } else if (EsNombreCopia(n) && e.tipo == TipoEntrada::Carpeta) {
                nombres.push_back(n);
            } else if (EsNombreCopia(n) && e.tipo == TipoEntrada::Enlace) {
                avisos.push_back({.tipo = TipoAvisoConfirmacion::CopiaEnlazada, .ruta = copias->Ruta() / e.nombre});
            }
        }
        std::sort(nombres.begin(), nombres.end(), CopiaAnterior);
        // With 7 sets and guardar 5, sobran is 2 and the two oldest are the candidates.
        const std::size_t sobran = nombres.size() > guardar ? nombres.size() - guardar : 0;
        for (std::size_t i = 0; i < sobran; ++i) {
            // Stops at the first candidate that is not older than recienHecho, so the set just
            // made is never pruned, even when guardar is 0.
            if (!recienHecho.empty() && !CopiaAnterior(nombres[i], recienHecho))
                break;
            try {
                QuitarPodado(*copias, nombres[i]);
            } catch (const std::exception& ex) {
                avisos.push_back({.tipo = TipoAvisoConfirmacion::CopiaSinQuitar, .copia = nombres[i], .error = Causa(ex)});
            }
        }
    } catch (const std::exception& ex) {
        avisos.push_back({.tipo = TipoAvisoConfirmacion::CopiasSinPodar,
                          .ruta = carpetaTablas / NombreCarpetaCopias,
                          .error = Causa(ex)});
    } catch (...) {
    }
    return avisos;
}

std::vector<CopiaGuardada> ListarCopias(const fs::path& carpetaTablas)
{
    std::vector<CopiaGuardada> r;
    std::vector<EntradaCarpeta> entradas;
    fs::path copias;
    try {
        std::optional<FicheroAbierto> abierta = AbrirCopias(carpetaTablas);
        if (!abierta)
            return r;
        copias = abierta->Ruta();
        entradas = ListarCarpeta(*abierta);
    } catch (const ErrorFichero& e) {
        throw ErrorMolvaren("No se pueden leer las copias de seguridad de la carpeta de tablas " +
                            RutaCitada(carpetaTablas) + ": " + e.Causa() + ".");
    }
    for (const EntradaCarpeta& e : entradas) {
        const std::string nombre = RutaUtf8(e.nombre);
        if (!EsNombreCopia(nombre) || e.tipo != TipoEntrada::Carpeta)
            continue;
        // Sin lista de contenido se muestra igual, sin describir.
        std::string texto;
        // A set without a readable CONTENIDO is still listed; Leer on empty text gives empty
        // fields and one not-understood line.
        try {
            texto = LeerEntero(copias / e.nombre / NombreContenidoCopia);
        } catch (const ErrorFichero&) {
        }
        r.push_back({nombre, ContenidoCopia::Leer(texto, carpetaTablas)});
    }
    // Oldest first, in the same order PodarCopias uses.
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return CopiaAnterior(a.nombre, b.nombre); });
    return r;
}

} // namespace molvaren
