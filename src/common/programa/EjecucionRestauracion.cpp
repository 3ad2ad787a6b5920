#include "common/programa/EjecucionRestauracion.h"

#include <exception>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/RestaurarCopia.h"

namespace molvaren {

namespace {

std::string Describir(const CopiaGuardada& c)
{
    std::string d = c.nombre + " (" + c.contenido.sentido;
    if (!c.contenido.documento.empty())
        d += ", " + c.contenido.documento;
    return d + ")";
}

} // namespace

bool HayCopiaQueRestaurar(const std::filesystem::path& carpetaTablas)
{
    try {
        return !ListarCopias(carpetaTablas).empty();
    } catch (const std::exception&) {
        return false;
    }
}

FinEjecucion EjecutarRestauracion(EstadoPrograma& estado, Interaccion& ui)
{
    std::vector<CopiaGuardada> copias;
    try {
        copias = ListarCopias(estado.CarpetaTablas);
    } catch (const std::exception& e) {
        return FallarEjecucion(ui, e, false);
    }
    if (copias.empty()) {
        ui.Mensaje("No hay ninguna copia de seguridad en la carpeta de tablas " + RutaCitada(estado.CarpetaTablas) +
                   ".");
        return FinEjecucion::Rechazada;
    }
    Pregunta p{TipoPregunta::RestaurarCopia, {}, {}, Describir(copias.back())};
    if (!ui.Preguntar(p))
        return FinEjecucion::Cancelada;

    try {
        ui.CursorOcupado(true);
        const Restauracion r = RestaurarCopia(estado.CarpetaTablas, copias.back().nombre);
        ui.CursorOcupado(false);
        std::string lista;
        for (const std::string& f : r.ficheros)
            lista += (lista.empty() ? "" : ", ") + f;
        ui.Mensaje("Se ha vuelto a poner la copia de seguridad " + Describir(r.puesta) + ": " + lista +
                   ".\n\nLo que hab\xC3\xAD" "a justo antes se ha guardado tambi\xC3\xA9n como copia.");
    } catch (const std::exception& e) {
        return FallarEjecucion(ui, e, true);
    }
    return FinEjecucion::Finalizada;
}

} // namespace molvaren
