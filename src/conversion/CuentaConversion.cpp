/*
 * Builds the full UTF-8 text report of a finished conversion from a ResultadoConversion. It covers
 * the file and folder, the chosen template, what happened with each of the two questions, the rows
 * per table, the skipped timetable entries by reason and the characters Windows-1252 could not
 * hold. Text taken from the document goes through Cp1252AUtf8 and paths through RutaUtf8 before
 * being written. MensajeFinConversion reuses the report without per-entry detail and appends
 * DetalleConversion.
 */
#include "conversion/CuentaConversion.h"

#include <iomanip>
#include <sstream>

#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/Codificacion.h"
#include "common/texto/Columna.h"
#include "conversion/ResumenConversion.h"

namespace molvaren {

namespace {

const char* SiNo(bool si)
{
    return si ? "Sí" : "No";
}

// Qué hizo la conversión con la pregunta de las plantillas, en palabras.
void ContarPreguntaPlantillas(std::ostream& salida, const RegistroConversion& r, const std::string& plantilla)
{
    salida << "Pregunta de las plantillas (¿cargar los datos de todas las plantillas?):\n";
    // There are three outcomes: not asked, asked and answered yes (all templates), or asked and
    // answered no (only the chosen template's timetable).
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
    // A single group-timetable entry counts as none, so this line explains a zero count that would
    // otherwise look wrong.
    if (r.entradasGrupo == 1)
        salida << "  El documento tiene una sola entrada de horario de grupo, que cuenta como ninguna.\n";
    // For example, with filasSinUsar 30 and filasOferta 120 this reads "30 de las 120 filas de la
    // oferta borradas".
    salida << "  " << r.entradasGrupoContadas << " entradas contadas; " << r.filasOtrosDocentes
           << " filas añadidas para otro profesor del mismo grupo y contenido; " << r.filasSinUsar << " de las "
           << r.filasOferta << " filas de la oferta borradas porque el horario no las usa.\n";
}

// Qué hizo la conversión con la pregunta de los grupos y profesores sin
// clases, en palabras.
void ContarPreguntaSinClases(std::ostream& salida, const RegistroConversion& r)
{
    salida << "Pregunta de los grupos y profesores sin clases (¿quitarlos?):\n";
    // When the group timetable was not loaded, preguntadoPlantillas picks the reason: if it is
    // true, all templates were loaded, and if false, the document had no group timetable.
    if (!r.horarioGrupoCargado) {
        salida << "  no se ha preguntado ni se ha quitado nada: "
               << (r.preguntadoPlantillas ? "se han cargado los datos de todas las plantillas.\n"
                                          : "el documento no tiene horario de grupos.\n");
        return;
    }
    // If preguntadoSinClases is false, the question was skipped because every group had classes.
    if (r.preguntadoSinClases)
        salida << "  preguntada; respuesta: " << SiNo(r.respuestaQuitar)
               << (r.respuestaQuitar ? "" : " (--dejar-sin-clases)") << ".\n";
    else
        salida << "  no se ha preguntado: todos los grupos tienen clases.\n";
    // Whether the counts are printed depends only on quitadoSinClases, not on the answer shown
    // above.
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
    // The seven section and reason pairs fix both which counts appear and their order, and each is
    // printed even when it is zero. NoOfrecido and AulaNoEncontrada apply only to group entries,
    // and OcupacionNoEncontrada only to occupation entries.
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
        // setw(8) right-aligns each count in eight characters after the label column.
        salida << "  " << Columna(nombre, 54) << std::setw(8) << r.Omitidas(l.seccion, l.motivo) << "\n";
    }
    if (!detalle)
        return;
    salida << "Detalle de las entradas pasadas por alto (sección, posición, motivo, código):\n";
    // An empty list prints "ninguna", so the detail section is never left blank.
    if (r.detalle.empty())
        salida << "  ninguna\n";
    // An empty code prints as "(vacío)", and any other is quoted after conversion, which tells a
    // blank code apart from missing output.
    for (const EntradaOmitida& e : r.detalle)
        salida << "  " << NombreSeccionHorario(e.seccion) << " " << e.posicion << ": " << NombreMotivoOmision(e.motivo) << ": "
               << (e.codigo.empty() ? "(vacío)" : "\"" + Cp1252AUtf8(e.codigo) + "\"") << "\n";
}

} // namespace

std::string CuentaConversion(const ResultadoConversion& c, bool conDetalle)
{
    std::ostringstream salida;
    salida << "Fichero: " << RutaUtf8(c.documento) << "\n";
    salida << "Carpeta de tablas: " << RutaUtf8(c.carpetaTablas) << "\n";
    if (c.conPlantilla) {
        salida << "Plantilla: " << Cp1252AUtf8(c.plantilla);
        // A template name of "-" is treated as no name and left out.
        if (c.nombrePlantilla != "-")
            salida << " (" << Cp1252AUtf8(c.nombrePlantilla) << ")";
        // The number of sessions per day is the count of session lines chosen in the template
        // dialog.
        salida << ", turno " << Cp1252AUtf8(c.turno) << ", " << c.sesionesPorDia << " sesiones por día\n";
    } else {
        salida << "Plantilla: ninguna (el documento no tiene plantillas horarias)\n";
    }
    salida << "Idioma de los nombres: " << NombreIdioma(c.idioma) << "\n";

    ContarPreguntaPlantillas(salida, c.registro, c.plantilla);
    ContarPreguntaSinClases(salida, c.registro);

    salida << "Filas escritas:\n";
    // Tables are listed in the order the run opened them, each with the row count read after every
    // step had finished.
    for (const auto& [tabla, filas] : c.filasPorTabla)
        salida << "  " << Columna(tabla, 12) << std::setw(8) << filas << "\n";
    ContarOmitidas(salida, c.registro, conDetalle);
    // Lo que Windows-1252 no puede guardar llega a las tablas como "?": se
    // dice cuánto y dónde, para que nadie lo descubra en Horavex.
    size_t total = 0;
    std::string donde;
    // For example, entries {"docente": 2, "grupo": 1} give a total of 3 and the text "docente: 2,
    // grupo: 1".
    for (const auto& [elemento, cuantos] : c.caracteresSustituidos) {
        total += cuantos;
        donde += (donde.empty() ? "" : ", ") + elemento + ": " + std::to_string(cuantos);
    }
    // The line appears only when at least one character was replaced.
    if (total > 0)
        salida << "Caracteres que Windows-1252 no tiene, escritos como \"?\": " << total << " (" << donde << ")\n";
    return salida.str();
}

MensajeFinal MensajeFinConversion(const ResultadoConversion& c)
{
    // Per-entry detail is left out here, because DetalleConversion supplies the skipped entries
    // separately.
    std::string detalle = CuentaConversion(c, false);
    // DetalleConversion's text is added after a blank line only when it is not empty.
    if (const std::string entradas = DetalleConversion(c.registro); !entradas.empty())
        detalle += "\n" + entradas;
    return {TextoProcesoFinalizado, ResumenConversion(c), detalle, {}, {}};
}

} // namespace molvaren
