#include "cli/InteraccionConsola.h"

#include <utility>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/FinEjecucion.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::cli {

InteraccionConsola::InteraccionConsola(std::filesystem::path fichero, std::optional<std::string> plantilla,
                                       bool todasPlantillas, bool quitarSinClases)
    : fichero_(std::move(fichero)),
      plantilla_(std::move(plantilla)),
      todasPlantillas_(todasPlantillas),
      quitarSinClases_(quitarSinClases)
{
}

std::optional<std::filesystem::path> InteraccionConsola::ElegirFichero()
{
    return fichero_;
}

ResultadoPlantillas InteraccionConsola::DialogoPlantillas(ModoPlantillas modo, const EstadoPrograma& estado)
{
    dialogoMostrado_ = true;
    ModeloPlantillas modelo(modo, estado.IdiomaTextos, estado.FicheroXML, estado.CarpetaTablas, estado.DocXML);
    modelo.Activar();
    // En la exportación, sin --plantilla, la de la última conversión: la que
    // DIASHORAST recuerda.
    std::optional<std::string> pedida = plantilla_;
    if (modo == ModoPlantillas::Exportacion && !pedida) {
        if (modelo.CodigoRejilla().empty())
            throw ErrorMolvaren("DIASHORAST no dice qué plantilla usó la última conversión: "
                                "indique la plantilla con --plantilla");
        pedida = modelo.CodigoRejilla();
    }
    if (pedida) {
        bool esta = false;
        std::string lista;
        for (const std::string& codigo : modelo.Codigos()) {
            esta = esta || codigo == *pedida;
            lista += (lista.empty() ? "" : ", ") + Cp1252AUtf8(codigo);
        }
        // Un error aquí para la ejecución antes de tocar ninguna tabla.
        if (!esta)
            throw ErrorMolvaren("La plantilla \"" + Cp1252AUtf8(*pedida) +
                                "\" no está en el documento; sus plantillas son: " + lista);
        modelo.CambiarPlantilla(*pedida);
    }
    nombrePlantilla_ = modelo.RotuloNombre();
    return modelo.Resultado();
}

std::string InteraccionConsola::DialogoCurso(const std::string& cursoActual)
{
    return curso_ ? *curso_ : cursoActual;
}

void InteraccionConsola::Mensaje(const std::string& texto)
{
    mensajes_.push_back(texto);
}

// Lo hecho lo cuenta cada orden a su manera: aquí, el mensaje y la copia.
void InteraccionConsola::Terminado(const MensajeFinal& final)
{
    // Los avisos, a la salida de errores como los demás.
    MensajeFinal sinAvisos = final;
    sinAvisos.avisos.clear();
    mensajes_.push_back(TextoMensajeFinal(sinAvisos, false));
    for (const std::string& a : final.avisos)
        avisos_.push_back("atención: " + a);
}

void InteraccionConsola::MensajeError(const std::string& texto)
{
    errores_.push_back(texto);
}

void InteraccionConsola::Rechazar(const molvaren::Rechazo& rechazo)
{
    rechazo_ = rechazo;
}

bool InteraccionConsola::Preguntar(const Pregunta& pregunta)
{
    switch (pregunta.tipo) {
    case TipoPregunta::TodasLasPlantillas:
        respuestas_.emplace_back("¿Cargar los datos de todas las plantillas?", todasPlantillas_ ? "Sí" : "No");
        return todasPlantillas_;
    case TipoPregunta::QuitarSinClases:
        respuestas_.emplace_back("¿Quitar los grupos y profesores sin clases?", quitarSinClases_ ? "Sí" : "No");
        return quitarSinClases_;
    case TipoPregunta::OtraPlantilla:
        // Sólo llega con --plantilla: quien la escribió la quiere.
        avisos_.push_back("atención: las tablas se hicieron con la plantilla \"" +
                          Cp1252AUtf8(pregunta.plantillaTablas) + "\"; se exporta con \"" +
                          Cp1252AUtf8(pregunta.plantillaElegida) +
                          "\", como pide --plantilla, y cada clase va a las horas de esa plantilla");
        return true;
    case TipoPregunta::OtroCentro:
        if (!otroCentro_)
            throw ErrorMolvaren("Las tablas se hicieron con los datos del centro «" + pregunta.centroTablas +
                                "», y el documento es del centro «" + pregunta.centroDocumento +
                                "»: el resultado mezclaría los dos. Si es lo que quiere, "
                                "repítalo con --otro-centro.");
        avisos_.push_back("atención: las tablas son del centro «" + pregunta.centroTablas +
                          "» y el documento, del centro «" + pregunta.centroDocumento +
                          "»; se exporta igual, como pide --otro-centro");
        return true;
    case TipoPregunta::RestaurarCopia:
        // La línea de órdenes restaura con su propia orden, sin preguntar.
        break;
    }
    // Contestar a ciegas podría dejar unas tablas que nadie ha pedido.
    throw ErrorMolvaren("Pregunta no prevista en la línea de órdenes.");
}

std::optional<std::string> InteraccionConsola::ElegirCopia(const std::vector<CopiaGuardada>&)
{
    // molvaren-cli restaurar nombra la copia en su orden: no se elige aquí.
    throw ErrorMolvaren("Elección de copia no prevista en la línea de órdenes.");
}

void InteraccionConsola::IdiomaElegido(Idioma) {}

void InteraccionConsola::DocumentoSinPlantillas()
{
    // Una plantilla pedida que no se puede elegir para la ejecución.
    if (plantilla_)
        throw ErrorMolvaren("El documento no tiene plantillas horarias: no se puede elegir la plantilla \"" +
                            Cp1252AUtf8(*plantilla_) + "\"");
}

void InteraccionConsola::CursorOcupado(bool) {}

void InteraccionConsola::CerrarVentana() {}

} // namespace molvaren::cli
