#include "export/EjecucionExportacion.h"

#include "common/programa/ExisteFichero.h"
#include "common/tablas/BaseTablas.h"

namespace molvaren {

FinEjecucion EjecutarExportacion(EstadoPrograma& estado, Interaccion& ui)
{
    ui.Mensaje(AvisoExportacion);
    if (auto elegido = ui.ElegirFichero())
        estado.FicheroXML = *elegido;

    if (!ExisteFichero(estado.FicheroXML) || !ExisteTabla(estado.CarpetaTablas, "SOLUC")) {
        ui.Mensaje(FaltaXmlOSolucion);
        if (estado.ModoIncrustado) {
            estado.ResultadoProceso = -1;
            ui.CerrarVentana();
        }
        return FinEjecucion::Rechazada;
    }

    ui.Mensaje(ExportacionNoDisponible);
    return FinEjecucion::Rechazada;
}

} // namespace molvaren
