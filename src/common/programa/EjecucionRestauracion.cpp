#include "common/programa/EjecucionRestauracion.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/RestaurarCopia.h"
#include "common/texto/UnirTextos.h"

namespace molvaren {

namespace {

std::string Describir(const CopiaGuardada& c)
{
    std::string d = "del " + FechaCopia(c.nombre) + " (" + c.contenido.sentido;
    if (!c.contenido.documento.empty())
        d += ", " + c.contenido.documento;
    return d + ")";
}

// Lo hecho, con lo que de verdad se hizo: lo borrado no se cuenta como
// vuelto a poner.
std::string TextoHecho(const Restauracion& r)
{
    std::string t = "Se ha vuelto a poner la copia de seguridad " + Describir(r.puesta) + ".\n\n";
    const auto& puestos = r.cambios.puestos;
    const auto& quitados = r.cambios.quitados;
    if (puestos.size() == 1)
        t += "Vuelve a estar como estaba: " + UnirTextos(puestos) + ".\n";
    else if (!puestos.empty())
        t += "Vuelven a estar como estaban: " + UnirTextos(puestos) + ".\n";
    if (quitados.size() == 1)
        t += "Se ha borrado, porque lo creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    else if (!quitados.empty())
        t += "Se han borrado, porque los creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    if (puestos.empty() && quitados.empty())
        t += "No ha cambiado nada: lo que aquella ejecución creó ya no estaba.\n";
    if (!r.copiaDeAntes.empty())
        t += "\nLo que había justo antes se ha guardado como la copia de seguridad " + r.copiaDeAntes +
             ", del " + FechaCopia(r.copiaDeAntes) + ": se puede volver a poner igual.";
    else if (r.avisos.empty())
        t += "\nNo había nada de justo antes que guardar.";
    for (const std::string& aviso : r.avisos)
        t += "\n\nAtención: " + aviso;
    return t;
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
    const std::optional<std::string> nombre = ui.ElegirCopia(copias);
    const auto elegida = std::find_if(copias.begin(), copias.end(),
                                      [&nombre](const CopiaGuardada& c) { return nombre && c.nombre == *nombre; });
    if (elegida == copias.end())
        return FinEjecucion::Cancelada;

    const CambiosRestauracion cambios = CambiosDeCopia(*elegida, estado.CarpetaTablas);
    Pregunta p{TipoPregunta::RestaurarCopia, {}, {}, Describir(*elegida), cambios.puestos, cambios.quitados};
    if (!ui.Preguntar(p))
        return FinEjecucion::Cancelada;

    try {
        ui.CursorOcupado(true);
        const Restauracion r = RestaurarCopia(estado.CarpetaTablas, elegida->nombre);
        ui.CursorOcupado(false);
        ui.Mensaje(TextoHecho(r));
    } catch (const std::exception& e) {
        return FallarEjecucion(ui, e, true);
    }
    return FinEjecucion::Finalizada;
}

} // namespace molvaren
