/*
 * Answers the questions of the conversion and the export with no one at the console. Every dialog
 * and question is answered from values fixed at construction or set with PonerCurso and
 * PermitirOtroCentro. Anything those values cannot settle goes through Cancelar, which stores the
 * reason in motivo_ and returns Respuesta::Cancelar, so the run stops before any table is written.
 * AvisoDeRespuesta turns the questions that were answered automatically into the warning lines the
 * export prints.
 */
#include "cli/InteraccionConsola.h"

#include <utility>

#include "common/programa/ModeloPlantillas.h"
#include "common/texto/Codificacion.h"

namespace molvaren::cli {

InteraccionConsola::InteraccionConsola(std::filesystem::path fichero, std::optional<std::string> plantilla,
                                       bool todasPlantillas, bool quitarSinClases)
    : fichero_(std::move(fichero)),
      plantilla_(std::move(plantilla)),
      todasPlantillas_(todasPlantillas),
      quitarSinClases_(quitarSinClases)
{
}

// Callers can write return Cancelar(...). A later call replaces the reason from an earlier one.
Respuesta InteraccionConsola::Cancelar(std::string motivo)
{
    motivo_ = std::move(motivo);
    return Respuesta::Cancelar;
}

std::optional<std::filesystem::path> InteraccionConsola::ElegirFichero()
{
    // This always returns the document from the command line, so the run is never cancelled at
    // this step.
    return fichero_;
}

std::optional<ResultadoPlantillas> InteraccionConsola::DialogoPlantillas(const PeticionPlantillas& peticion)
{
    // The model is activated before its codes and grid are read.
    ModeloPlantillas modelo(peticion);
    modelo.Activar();
    // En la exportación, sin --plantilla, la de la última conversión: la que
    // DIASHORAST recuerda.
    std::optional<std::string> pedida = plantilla_;
    // Only an export without --plantilla falls back to the grid recorded in DIASHORAST, and it
    // cancels if that is empty. A conversion without --plantilla keeps the model's own choice.
    if (peticion.modo == ModoPlantillas::Exportacion && !pedida) {
        if (modelo.CodigoRejilla().empty()) {
            Cancelar("DIASHORAST no dice qué plantilla usó la última conversión: "
                     "indique la plantilla con --plantilla");
            return std::nullopt;
        }
        pedida = modelo.CodigoRejilla();
    }
    if (pedida) {
        bool esta = false;
        std::string lista;
        // One pass checks whether the template is present and builds the list of every code for
        // the message; for example, codes A and B give "A, B".
        for (const std::string& codigo : modelo.Codigos()) {
            esta = esta || codigo == *pedida;
            lista += (lista.empty() ? "" : ", ") + Cp1252AUtf8(codigo);
        }
        // Cancelar aquí para la ejecución antes de tocar ninguna tabla.
        if (!esta) {
            Cancelar("La plantilla \"" + Cp1252AUtf8(*pedida) + "\" no está en el documento; sus plantillas son: " +
                     lista);
            return std::nullopt;
        }
        modelo.CambiarPlantilla(*pedida);
    }
    return modelo.Resultado();
}

std::optional<std::string> InteraccionConsola::DialogoCurso(const std::string& cursoActual)
{
    // --curso replaces the current course; otherwise the current course is kept, and this never
    // cancels.
    return curso_ ? *curso_ : cursoActual;
}

Respuesta InteraccionConsola::Preguntar(const Pregunta& pregunta)
{
    switch (pregunta.tipo) {
    case TipoPregunta::TodasLasPlantillas:
        return todasPlantillas_ ? Respuesta::Si : Respuesta::No;
    case TipoPregunta::QuitarSinClases:
        return quitarSinClases_ ? Respuesta::Si : Respuesta::No;
    // The export asks this only when a template was given, so Yes matches what was asked for.
    case TipoPregunta::OtraPlantilla:
        // Sólo llega con --plantilla: quien la escribió la quiere.
        return Respuesta::Si;
    case TipoPregunta::OtroCentro:
        if (!otroCentro_)
            return Cancelar("Las tablas se hicieron con los datos del centro «" + pregunta.centroTablas +
                            "», y el documento es del centro «" + pregunta.centroDocumento +
                            "»: el resultado mezclaría los dos. Si es lo que quiere, "
                            "repítalo con --otro-centro.");
        return Respuesta::Si;
    // This case, and any type not listed above, falls through to the cancellation below.
    case TipoPregunta::RestaurarCopia:
        // La línea de órdenes restaura con su propia orden, sin preguntar.
        break;
    }
    // Contestar a ciegas podría dejar unas tablas que nadie ha pedido.
    return Cancelar("Pregunta no prevista en la línea de órdenes.");
}

// The argument is ignored, and the result is always a cancellation.
std::optional<std::string> InteraccionConsola::ElegirCopia(const std::vector<CopiaGuardada>&)
{
    // molvaren-cli restaurar nombra la copia en su orden: no se elige aquí.
    Cancelar("Elección de copia no prevista en la línea de órdenes.");
    return std::nullopt;
}

// Without --plantilla, a document with no templates is accepted and the run goes on.
Respuesta InteraccionConsola::SeguirSinPlantillas()
{
    // Una plantilla pedida que no se puede elegir para la ejecución.
    if (plantilla_)
        return Cancelar("El documento no tiene plantillas horarias: no se puede elegir la plantilla \"" +
                        Cp1252AUtf8(*plantilla_) + "\"");
    return Respuesta::Si;
}

// Any other type returns an empty text, which the caller skips, so no warning line is printed for
// it.
std::string AvisoDeRespuesta(const Pregunta& pregunta)
{
    switch (pregunta.tipo) {
    case TipoPregunta::OtraPlantilla:
        return "atención: las tablas se hicieron con la plantilla \"" + Cp1252AUtf8(pregunta.plantillaTablas) +
               "\"; se exporta con \"" + Cp1252AUtf8(pregunta.plantillaElegida) +
               "\", como pide --plantilla, y cada clase va a las horas de esa plantilla";
    case TipoPregunta::OtroCentro:
        return "atención: las tablas son del centro «" + pregunta.centroTablas + "» y el documento, del centro «" +
               pregunta.centroDocumento + "»; se exporta igual, como pide --otro-centro";
    default:
        return {};
    }
}

} // namespace molvaren::cli
