#include "common/programa/EjecucionPorPasos.h"

#include <exception>

#include "common/programa/MensajeExcepcion.h"

namespace molvaren {

void EjecutarPorPasos(PasosEjecucion& pasos, Interaccion& ui, ResultadoEjecucion& resultado)
{
    UsuarioEjecucion usuario(ui, resultado);
    try {
        // Cancelar al elegir no es un fichero que falta: no hay ejecución.
        if (!pasos.Elegir(usuario)) {
            resultado.fin = FinEjecucion::Cancelada;
            return;
        }
        if (std::optional<Rechazo> rechazo = pasos.ComprobarAntes())
            throw EjecucionRechazada{*rechazo};
        pasos.Trabajar(usuario);
        pasos.Confirmar();
        resultado.fin = FinEjecucion::Finalizada;
    } catch (const EjecucionRechazada& r) {
        resultado.fin = FinEjecucion::Rechazada;
        resultado.rechazo = r.rechazo;
    } catch (const EjecucionCancelada&) {
        resultado.fin = FinEjecucion::Cancelada;
        resultado.motivoCancelacion = ui.MotivoCancelacion();
    } catch (const std::exception& e) {
        // Las tablas en disco siguen como estaban: sólo se escriben al
        // confirmar, todas o ninguna. Si ni siquiera deshacer pudo, el
        // mensaje lo dice y la próxima apertura de la carpeta lo termina.
        resultado.fin = FinEjecucion::Fallida;
        resultado.error = MensajeExcepcion(e);
    }
}

} // namespace molvaren
