/*
 * Runs the ITACA-to-tables conversion with no one to ask. setup turns the arguments into fields,
 * and run first repairs the folder, then fills an EstadoPrograma and an InteraccionConsola that
 * answers the conversion's questions from those fields, and calls EjecutarConversion. The outcome
 * decides the output: a rejection or a failure goes to the error stream with SalidaFallo, and a
 * success writes its warnings to errors and the count, any recovery line and the final message to
 * the normal output.
 */
#include "cli/ComandoExportar.h"

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/InteraccionConsola.h"
#include "cli/LectorArgumentos.h"
#include "cli/OpcionIdioma.h"
#include "cli/RutaDesdeArgumento.h"
#include "cli/TextoArgumento.h"
#include "common/ficheros/Confirmacion.h"
#include "common/programa/EstadoPrograma.h"
#include "common/texto/Codificacion.h"
#include "common/programa/TextosFin.h"
#include "conversion/CuentaConversion.h"
#include "conversion/EjecucionConversion.h"

namespace molvaren::cli {

void ComandoExportar::setup(const std::vector<std::string>& argumentos)
{
    // The second list holds options that take a value and the third holds plain flags.
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--idioma"},
                            {"--todas-plantillas", "--dejar-sin-clases", "--detalle"});
    fichero_ = DocumentoDeArgumentos(lector);
    carpeta_ = CarpetaDeArgumentos(lector);
    // Los códigos de plantilla del documento van en Windows-1252.
    if (auto plantilla = lector.Valor("--plantilla"))
        plantilla_ = ArgumentoACp1252(*plantilla);
    idioma_ = IdiomaDeOpcion(lector.Valor("--idioma"));
    todasPlantillas_ = lector.Bandera("--todas-plantillas");
    // Removing groups without classes is the default, and --dejar-sin-clases is what turns it off.
    quitarSinClases_ = !lector.Bandera("--dejar-sin-clases");
    detalle_ = lector.Bandera("--detalle");
}

int ComandoExportar::run(std::ostream& salida, std::ostream& errores)
{
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;

    EstadoPrograma estado;
    estado.CarpetaTablas = carpeta_;
    estado.Elecciones.IdiomaTextos = idioma_;

    // These fixed answers take the place of the dialogs, so the conversion never waits for input.
    InteraccionConsola ui(fichero_, plantilla_, todasPlantillas_, quitarSinClases_);
    const ResultadoConversion r = EjecutarConversion(estado, ui, detalle_);

    if (r.fin == FinEjecucion::Rechazada) {
        EscribirRechazo(*r.rechazo, errores);
        return SalidaFallo;
    }
    // A cancellation, such as an unknown --plantilla, is reported like a failure, with the reason
    // stored by the interaction.
    if (r.fin == FinEjecucion::Fallida || r.fin == FinEjecucion::Cancelada) {
        EscribirFallo(r, errores);
        // Con un diario pendiente, el error ya ha dicho cómo quedan.
        if (!HayConfirmacionPendiente(carpeta_))
            errores << "molvaren-cli: no se ha escrito ninguna tabla en " << RutaUtf8(carpeta_) << "\n";
        return SalidaFallo;
    }

    // Lo que falló con todas las tablas ya escritas (la limpieza): la orden
    // ha hecho su trabajo, pero hay que decirlo, como importar.
    for (const AvisoEjecucion& a : r.avisos)
        errores << "molvaren-cli: atención: " << TextoAviso(a) << "\n";
    // With --detalle the count is given in full; the same flag was passed to EjecutarConversion.
    salida << CuentaConversion(r, detalle_);
    if (r.recuperacion)
        salida << TextoRecuperacion(*r.recuperacion) << "\n";
    // Only the finished text and the backup line are filled in; the empty parts of the message
    // stay unused on the console.
    salida << TextoMensajeFinal({TextoProcesoFinalizado, {}, {}, LineaCopia(r.copia, Frente::Consola), {}}, false)
           << "\n";
    return SalidaBien;
}

} // namespace molvaren::cli
