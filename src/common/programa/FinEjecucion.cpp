/*
 * The three endings shared by both run directions. Each one reports to the interface and returns
 * the matching FinEjecucion. Rejection and completion also update the program state and, when
 * embedded, close the window; failure touches no state.
 */
#include "common/programa/FinEjecucion.h"

#include "common/programa/MensajeExcepcion.h"

namespace molvaren {

FinEjecucion RechazarEjecucion(EstadoPrograma& estado, Interaccion& ui, const Rechazo& rechazo)
{
    ui.Rechazar(rechazo);
    // Embedded, the -1 result and the closed window are how the host sees the rejection.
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

FinEjecucion TerminarEjecucion(EstadoPrograma& estado, Interaccion& ui, MensajeFinal final, const std::string& copia)
{
    ui.CursorOcupado(false);
    estado.ResultadoProceso = 1;
    // The backup sentence is added only when a name is given; with the default empty name,
    // final.copia stays as the caller set it.
    if (!copia.empty())
        final.copia = "Lo que había antes se ha guardado como copia de seguridad " + copia +
                      ": «Restaurar copia» (o molvaren-cli restaurar) lo vuelve a poner.";
    ui.Terminado(final);
    estado.BotonesHabilitados = false;
    if (estado.ModoIncrustado)
        ui.CerrarVentana();
    return FinEjecucion::Finalizada;
}

std::string TextoMensajeFinal(const MensajeFinal& final, bool conResumen)
{
    std::string texto = final.mensaje;
    // Parts are joined in this order and empty ones are skipped, so a message plus a copy gives
    // "msg\n\ncopy" with no summary.
    for (const std::string* parte : {conResumen ? &final.resumen : nullptr, &final.copia})
        if (parte && !parte->empty())
            texto += (texto.empty() ? "" : "\n\n") + *parte;
    for (const std::string& aviso : final.avisos)
        texto += (texto.empty() ? "" : "\n\n") + ("Atención: " + aviso);
    return texto;
}

} // namespace molvaren
