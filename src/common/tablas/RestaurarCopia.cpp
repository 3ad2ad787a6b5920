/*
 * Restores a saved backup set into the tables folder under the folder lock. It picks the set by
 * name or takes the newest, rechecks it, and locks each existing table in the folder that it
 * touches. It then queues in a Confirmacion a replacement for every saved file and a removal for
 * every file that run created. All lock and in-use checks run before Ejecutar, so a failure throws
 * with nothing changed; whatever gets replaced is saved as another set, reported in copiaDeAntes.
 */
#include "common/tablas/RestaurarCopia.h"

#include <memory>
#include <optional>
#include <system_error>

#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/ficheros/RutaNormal.h"
#include "common/tablas/BloqueoTabla.h"
#include "common/tablas/ComprobarCopia.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// A file directly inside the folder is a table, named by its file name; anything else is a
// document, quoted with its full path.
std::string Nombre(const fs::path& destino, const fs::path& carpeta)
{
    return destino.parent_path() == carpeta ? "la tabla " + RutaUtf8(destino.filename())
                                            : "el documento «" + RutaUtf8(destino) + "»";
}

// Las tablas por su nombre; los documentos, que están fuera, con su ruta.
std::string NombreEnLista(const fs::path& destino, const fs::path& carpeta)
{
    return RutaUtf8(destino.parent_path() == carpeta ? destino.filename() : destino);
}

} // namespace

CambiosRestauracion CambiosDeCopia(const CopiaGuardada& copia, const fs::path& carpeta)
{
    // Un fichero creado que ya no está no se quita: no se nombra.
    CambiosRestauracion r;
    for (const ContenidoCopia::Fichero& f : copia.contenido.ficheros)
        if (f.guardado)
            r.puestos.push_back(NombreEnLista(f.destino, carpeta));
        else if (Existe(f.destino))
            r.quitados.push_back(NombreEnLista(f.destino, carpeta));
    return r;
}

Restauracion RestaurarCopia(const fs::path& carpetaDada, const std::string& nombre)
{
    std::error_code ec;
    const fs::path carpeta = CarpetaNormal(carpetaDada);
    if (!fs::is_directory(carpeta, ec))
        throw ErrorMolvaren("No existe la carpeta de tablas " + RutaUtf8(carpetaDada) + ".");
    // Nadie más escribe en la carpeta mientras tanto.
    const auto carpetaTomada = BloqueoTabla::TomarCarpeta(carpeta);
    if (!carpetaTomada)
        throw ErrorMolvaren("La carpeta de tablas " + RutaUtf8(carpeta) +
                            " está en uso: otra ejecución de Molvaren está escribiendo en ella. "
                            "Espere a que termine y vuelva a intentarlo.");
    // A journal left by an interrupted run is recovered first, so the listing and checks below see
    // settled files.
    if (HayConfirmacionPendiente(carpeta))
        RecuperarConfirmacion(carpeta);

    const std::vector<CopiaGuardada> copias = ListarCopias(carpeta);
    std::optional<CopiaGuardada> elegida;
    // An empty name starts from the last copy listed; a copy whose name equals the given one wins
    // over it, and if several match, the last one does.
    if (nombre.empty() && !copias.empty())
        elegida = copias.back();
    for (const CopiaGuardada& c : copias)
        if (c.nombre == nombre)
            elegida = c;
    if (!elegida)
        throw ErrorMolvaren(copias.empty() ? "No hay copias de seguridad en " + RutaUtf8(carpeta) + "."
                                           : "No hay ninguna copia de seguridad «" + nombre + "» en " +
                                                 RutaUtf8(carpeta) + ".");
    const fs::path conjunto = carpeta / NombreCarpetaCopias / elegida->nombre;
    // Lo que se pone es lo comprobado, no lo que leyó la lista.
    elegida->contenido = ComprobarCopia(carpeta, elegida->nombre);

    // Las tablas que se cambian, tomadas como en cualquier ejecución.
    Restauracion r{.puesta = *elegida, .cambios = CambiosDeCopia(*elegida, carpeta)};
    std::vector<std::unique_ptr<BloqueoTabla>> bloqueos;
    std::vector<fs::path> existentes;
    Confirmacion c(carpeta);
    for (const ContenidoCopia::Fichero& f : elegida->contenido.ficheros) {
        const fs::path guardado = conjunto / f.destino.filename();
        // A null slot is pushed for every file, locked or not, so slot i always belongs to file i
        // and the release lambda can reach its lock by index even after the vector grows.
        const std::size_t i = bloqueos.size();
        bloqueos.push_back(nullptr);
        // Only tables in the folder get a table lock, and only if something is there;
        // symlink_status makes a dangling link count as present.
        if (f.destino.parent_path() == carpeta && fs::exists(fs::symlink_status(f.destino, ec))) {
            bloqueos[i] = BloqueoTabla::Tomar(f.destino);
            if (!bloqueos[i])
                throw ErrorMolvaren("La tabla " + RutaUtf8(f.destino.filename()) +
                                    " está en uso por otro programa (" + RutaUtf8(f.destino) + ").");
            existentes.push_back(f.destino);
        }
        auto soltar = [&bloqueos, i] { bloqueos[i].reset(); };
        if (f.guardado)
            c.Sustituir(
                f.destino, Nombre(f.destino, carpeta),
                [guardado](FicheroAbierto& nuevo) { CopiarContenido(guardado, nuevo, Enlaces::NoSeguir); }, soltar);
        else
            c.Quitar(f.destino, Nombre(f.destino, carpeta), soltar);
    }
    // This runs once every lock is taken and before anything is written, so a table open elsewhere
    // still aborts without changes.
    if (const auto abierta = AbiertoPorOtroProceso(existentes))
        throw ErrorMolvaren("La tabla " + RutaUtf8(abierta->filename()) + " está en uso por otro programa (" +
                            RutaUtf8(*abierta) + ").");
    c.GuardarCopia(SentidoEjecucion::Restauracion, elegida->contenido.documento, elegida->nombre);
    c.Ejecutar();
    r.copiaDeAntes = c.CopiaGuardada();
    r.avisos = c.Avisos();
    return r;
}

} // namespace molvaren
