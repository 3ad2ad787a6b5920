#include "common/programa/FinEjecucion.h"

#include "common/programa/MensajeExcepcion.h"

namespace molvaren {

FinEjecucion RechazarEjecucion(EstadoPrograma& estado, Interaccion& ui, const Rechazo& rechazo)
{
    ui.Rechazar(rechazo);
    if (estado.ModoIncrustado) {
        estado.ResultadoProceso = -1;
        ui.CerrarVentana();
    }
    return FinEjecucion::Rechazada;
}

FinEjecucion FallarEjecucion(Interaccion& ui, const std::exception& error, bool cursorPuesto)
{
    if (cursorPuesto)
        ui.CursorOcupado(false);
    ui.MensajeError(MensajeExcepcion(error));
    return FinEjecucion::Fallida;
}

FinEjecucion TerminarEjecucion(EstadoPrograma& estado, Interaccion& ui, const std::string& mensaje,
                               const std::string& copia)
{
    ui.CursorOcupado(false);
    estado.ResultadoProceso = 1;
    if (copia.empty())
        ui.Mensaje(mensaje);
    else
        ui.Mensaje(mensaje + "\n\nLo que hab\xC3\xAD" "a antes se ha guardado como copia de seguridad " + copia +
                   ": \xC2\xABRestaurar copia\xC2\xBB (o molvaren-cli restaurar) lo vuelve a poner.");
    estado.BotonesHabilitados = false;
    if (estado.ModoIncrustado)
        ui.CerrarVentana();
    return FinEjecucion::Finalizada;
}

} // namespace molvaren
