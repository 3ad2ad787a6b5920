#include "cli/ComandoExportar.h"

#include <filesystem>
#include <iomanip>
#include <ostream>
#include <string>

#include "cli/CarpetaYDocumento.h"
#include "cli/Columna.h"
#include "cli/ErrorCli.h"
#include "cli/InteraccionConsola.h"
#include "cli/LectorArgumentos.h"
#include "cli/OpcionIdioma.h"
#include "cli/RutaDesdeArgumento.h"
#include "cli/TextoArgumento.h"
#include "common/ficheros/Confirmacion.h"
#include "common/programa/EstadoPrograma.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"
#include "conversion/EjecucionConversion.h"
#include "conversion/RegistroConversion.h"
#include "conversion/ResumenConversion.h"

namespace molvaren::cli {

void ComandoExportar::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--idioma"},
                            {"--todas-plantillas", "--dejar-sin-clases", "--detalle"});
    fichero_ = DocumentoDeArgumentos(lector);
    carpeta_ = CarpetaDeArgumentos(lector);
    // Los códigos de plantilla del documento van en Windows-1252.
    if (auto plantilla = lector.Valor("--plantilla"))
        plantilla_ = ArgumentoACp1252(*plantilla);
    idioma_ = IdiomaDeOpcion(lector.Valor("--idioma"));
    todasPlantillas_ = lector.Bandera("--todas-plantillas");
    quitarSinClases_ = !lector.Bandera("--dejar-sin-clases");
    detalle_ = lector.Bandera("--detalle");
}

namespace {

const char* SiNo(bool si)
{
    return si ? "Sí" : "No";
}

// Qué hizo la conversión con la pregunta de las plantillas, en palabras.
void ContarPreguntaPlantillas(std::ostream& salida, const RegistroConversion& r, const std::string& plantilla)
{
    salida << "Pregunta de las plantillas (¿cargar los datos de todas las plantillas?):\n";
    if (!r.preguntadoPlantillas) {
        salida << "  no se ha preguntado: el documento no tiene horario de grupos.\n"
                  "  ASIGT queda con la oferta por omisión (4 horas, sin profesor ni aula).\n";
        return;
    }
    salida << "  preguntada; respuesta: " << SiNo(r.respuestaTodasPlantillas)
           << (r.respuestaTodasPlantillas ? " (--todas-plantillas)" : "") << ".\n";
    if (r.respuestaTodasPlantillas) {
        salida << "  Se deja la oferta por omisión de ASIGT (" << r.filasOferta
               << " filas de 4 horas, sin profesor ni aula) y no se carga ningún horario de grupos.\n";
        return;
    }
    salida << "  Se carga sólo el horario de la plantilla " << Cp1252AUtf8(plantilla) << ".\n";
    if (r.entradasGrupo == 1)
        salida << "  El documento tiene una sola entrada de horario de grupo, que cuenta como ninguna.\n";
    salida << "  " << r.entradasGrupoContadas << " entradas contadas; " << r.filasOtrosDocentes
           << " filas añadidas para otro profesor del mismo grupo y contenido; " << r.filasSinUsar << " de las "
           << r.filasOferta << " filas de la oferta borradas porque el horario no las usa.\n";
}

// Qué hizo la conversión con la pregunta de los grupos y profesores sin
// clases, en palabras.
void ContarPreguntaSinClases(std::ostream& salida, const RegistroConversion& r)
{
    salida << "Pregunta de los grupos y profesores sin clases (¿quitarlos?):\n";
    if (!r.horarioGrupoCargado) {
        salida << "  no se ha preguntado ni se ha quitado nada: "
               << (r.preguntadoPlantillas ? "se han cargado los datos de todas las plantillas.\n"
                                          : "el documento no tiene horario de grupos.\n");
        return;
    }
    if (r.preguntadoSinClases)
        salida << "  preguntada; respuesta: " << SiNo(r.respuestaQuitar)
               << (r.respuestaQuitar ? "" : " (--dejar-sin-clases)") << ".\n";
    else
        salida << "  no se ha preguntado: todos los grupos tienen clases.\n";
    if (!r.quitadoSinClases) {
        salida << "  No se quita ningún grupo ni profesor.\n";
        return;
    }
    salida << "  Quitados " << r.gruposQuitados << " grupos y " << r.profesoresQuitados
           << " profesores sin clases.\n";
}

// Entradas de horario pasadas por alto, por motivo; con detalle, una a una.
void ContarOmitidas(std::ostream& salida, const RegistroConversion& r, bool detalle)
{
    struct Linea {
        SeccionHorario seccion;
        MotivoOmision motivo;
    };
    const Linea lineas[] = {
        {SeccionHorario::Grupo, MotivoOmision::OtraPlantilla},
        {SeccionHorario::Grupo, MotivoOmision::NoOfrecido},
        {SeccionHorario::Grupo, MotivoOmision::DocenteNoEncontrado},
        {SeccionHorario::Grupo, MotivoOmision::AulaNoEncontrada},
        {SeccionHorario::Ocupacion, MotivoOmision::OtraPlantilla},
        {SeccionHorario::Ocupacion, MotivoOmision::DocenteNoEncontrado},
        {SeccionHorario::Ocupacion, MotivoOmision::OcupacionNoEncontrada},
    };
    salida << "Entradas de horario pasadas por alto:\n";
    for (const Linea& l : lineas) {
        const std::string nombre = std::string(NombreSeccionHorario(l.seccion)) + ", " + NombreMotivoOmision(l.motivo);
        salida << "  " << Columna(nombre, 54) << std::setw(8) << r.Omitidas(l.seccion, l.motivo) << "\n";
    }
    if (!detalle)
        return;
    salida << "Detalle de las entradas pasadas por alto (sección, posición, motivo, código):\n";
    if (r.detalle.empty())
        salida << "  ninguna\n";
    for (const EntradaOmitida& e : r.detalle)
        salida << "  " << NombreSeccionHorario(e.seccion) << " " << e.posicion << ": " << NombreMotivoOmision(e.motivo) << ": "
               << (e.codigo.empty() ? "(vacío)" : "\"" + Cp1252AUtf8(e.codigo) + "\"") << "\n";
}

} // namespace

int ComandoExportar::run(std::ostream& salida, std::ostream& errores)
{
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;

    EstadoPrograma estado;
    estado.CarpetaTablas = carpeta_;
    estado.IdiomaTextos = idioma_;

    InteraccionConsola ui(fichero_, plantilla_, todasPlantillas_, quitarSinClases_);
    InformeConversion informe;
    informe.conDetalle = detalle_;
    const FinEjecucion fin = EjecutarConversion(estado, ui, &informe);

    if (fin == FinEjecucion::Rechazada) {
        if (ui.Rechazo())
            EscribirRechazo(*ui.Rechazo(), errores);
        return SalidaFallo;
    }
    if (fin == FinEjecucion::Fallida || fin == FinEjecucion::Cancelada) {
        for (const std::string& e : ui.Errores())
            errores << "molvaren-cli: " << e << "\n";
        // Con un diario pendiente, el error ya ha dicho cómo quedan.
        if (!HayConfirmacionPendiente(carpeta_))
            errores << "molvaren-cli: no se ha escrito ninguna tabla en " << RutaUtf8(carpeta_) << "\n";
        return SalidaFallo;
    }

    salida << "Fichero: " << RutaUtf8(fichero_) << "\n";
    salida << "Carpeta de tablas: " << RutaUtf8(carpeta_) << "\n";
    if (ui.DialogoMostrado()) {
        salida << "Plantilla: " << Cp1252AUtf8(estado.PlantillaElegida);
        if (ui.NombrePlantilla() != "-")
            salida << " (" << Cp1252AUtf8(ui.NombrePlantilla()) << ")";
        salida << ", turno " << Cp1252AUtf8(estado.TurnoPlantilla) << ", " << estado.LineasSesion.size()
               << " sesiones por día\n";
    } else {
        salida << "Plantilla: ninguna (el documento no tiene plantillas horarias)\n";
    }
    salida << "Idioma de los nombres: " << NombreIdioma(estado.IdiomaTextos) << "\n";

    const RegistroConversion& registro = informe.registro;
    ContarPreguntaPlantillas(salida, registro, estado.PlantillaElegida);
    ContarPreguntaSinClases(salida, registro);

    salida << "Filas escritas:\n";
    for (const auto& [tabla, filas] : informe.filasPorTabla)
        salida << "  " << Columna(tabla, 12) << std::setw(8) << filas << "\n";
    ContarOmitidas(salida, registro, detalle_);
    if (estado.DocXML) {
        // Lo que Windows-1252 no puede guardar llega a las tablas como "?":
        // se dice cuánto y dónde, para que nadie lo descubra en Horavex.
        size_t total = 0;
        std::string donde;
        for (const auto& [elemento, cuantos] : estado.DocXML->CaracteresSustituidos()) {
            total += cuantos;
            donde += (donde.empty() ? "" : ", ") + elemento + ": " + std::to_string(cuantos);
        }
        if (total > 0)
            salida << "Caracteres que Windows-1252 no tiene, escritos como \"?\": " << total << " (" << donde
                   << ")\n";
    }
    for (const std::string& m : ui.Mensajes())
        salida << m << "\n";
    return SalidaBien;
}

} // namespace molvaren::cli
