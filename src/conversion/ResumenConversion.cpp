/*
 * Builds the UTF-8 texts that report a finished conversion from a ResultadoConversion and its
 * RegistroConversion. ResumenConversion joins five parts in a fixed order: the template line, the
 * answer to the templates question, the answer to the no-classes question, the rows written per
 * table, and the skipped entries counted by section and reason. DetalleConversion lists each saved
 * skipped entry on its own line. Template, shift and code values are stored in Windows-1252, so
 * each one goes through Cp1252AUtf8 before it is joined.
 */
#include "conversion/ResumenConversion.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

// The singular form is used only when n is exactly 1, so Contar(0, "grupo", "grupos") gives "0
// grupos".
std::string Contar(std::size_t n, const char* uno, const char* varios)
{
    return std::to_string(n) + " " + (n == 1 ? uno : varios);
}

std::string Plantilla(const ResultadoConversion& c)
{
    // An empty template means the document had no templates to choose from, so no shift or
    // sessions are reported.
    if (c.plantilla.empty())
        return "Plantilla horaria: ninguna (el documento no tiene plantillas horarias).";
    std::string t = "Plantilla horaria: " + Cp1252AUtf8(c.plantilla);
    // An empty shift and "-" are both left out, so template X with shift "-" and 6 sessions ends
    // with ", 6 sesiones por día.".
    if (!c.turno.empty() && c.turno != "-")
        t += ", turno " + Cp1252AUtf8(c.turno);
    return t + ", " + Contar(c.sesionesPorDia, "sesión", "sesiones") + " por día.";
}

std::string PreguntaPlantillas(const RegistroConversion& r, const std::string& plantilla)
{
    const std::string pregunta = "¿Cargar los datos de todas las plantillas? ";
    // Two flags choose the text: never asked, asked and answered yes (no group schedule loaded,
    // with filasOferta as the count), or answered no (only the chosen template was loaded).
    if (!r.preguntadoPlantillas)
        return pregunta + "No se ha preguntado: el documento no tiene horario de grupos; las asignaciones "
                          "quedan con 4 horas, sin profesor ni aula.";
    if (r.respuestaTodasPlantillas)
        return pregunta + "Sí: no se ha cargado ningún horario de grupo; las " +
               std::to_string(r.filasOferta) + " asignaciones quedan con 4 horas, sin profesor ni aula.";
    return pregunta + "No: se ha cargado sólo el horario de la plantilla " +
           Cp1252AUtf8(plantilla) + " (" +
           Contar(r.entradasGrupoContadas, "entrada contada", "entradas contadas") + "; " +
           Contar(r.filasSinUsar, "asignación", "asignaciones") + " sin clases en ella, quitadas).";
}

std::string PreguntaSinClases(const RegistroConversion& r)
{
    const std::string pregunta = "¿Quitar los grupos y profesores sin clases? ";
    // Without a loaded group schedule, the question was never reached. Otherwise quitadoSinClases
    // alone decides whether counts follow, because when every group had classes the rows are
    // removed without asking.
    if (!r.horarioGrupoCargado)
        return pregunta + "No se ha preguntado: no se ha cargado ningún horario de grupo.";
    std::string t = pregunta;
    if (r.preguntadoSinClases)
        t += r.respuestaQuitar ? "Sí: " : "No: ";
    else
        t += "No se ha preguntado (todos los grupos tienen clases); ";
    if (!r.quitadoSinClases)
        return t + "no se ha quitado ninguno.";
    return t + "quitados " + Contar(r.gruposQuitados, "grupo", "grupos") + " y " +
           Contar(r.profesoresQuitados, "profesor", "profesores") + " sin clases.";
}

std::string Omitidas(const RegistroConversion& r)
{
    std::string motivos;
    std::size_t total = 0;
    // Loops over both sections and every reason index from 0 to kNumMotivosOmision - 1, casting
    // each index back to MotivoOmision. A zero count adds no line, so only the reasons that
    // actually occurred are listed.
    for (SeccionHorario s : {SeccionHorario::Grupo, SeccionHorario::Ocupacion})
        for (std::size_t m = 0; m < kNumMotivosOmision; ++m)
            if (const std::size_t n = r.Omitidas(s, static_cast<MotivoOmision>(m))) {
                total += n;
                motivos += std::string("\n  ") + (s == SeccionHorario::Grupo ? "de grupo" : "de ocupación") +
                           ", " + NombreMotivoOmision(static_cast<MotivoOmision>(m)) + ": " + std::to_string(n);
            }
    // A grand total of zero gives a single sentence instead of an empty list.
    if (total == 0)
        return "No se ha pasado por alto ninguna entrada de horario.";
    return "Entradas de horario pasadas por alto: " + std::to_string(total) + motivos;
}

} // namespace

const char* NombreMotivoOmision(MotivoOmision m)
{
    switch (m) {
    case MotivoOmision::OtraPlantilla:
        return "de otra plantilla";
    case MotivoOmision::NoOfrecido:
        return "grupo/curso/contenido no ofrecido";
    case MotivoOmision::DocenteNoEncontrado:
        return "docente no encontrado";
    case MotivoOmision::AulaNoEncontrada:
        return "aula no encontrada";
    case MotivoOmision::OcupacionNoEncontrada:
        return "ocupación no encontrada";
    }
    // Reached only for a value outside the enumerators, which returns an empty name.
    return "";
}

const char* NombreSeccionHorario(SeccionHorario s)
{
    return s == SeccionHorario::Grupo ? "horario_grupo" : "horario_ocupacion";
}

std::string ResumenConversion(const ResultadoConversion& c)
{
    std::string filas;
    // Entries are separated by ", " in the order of filasPorTabla. An empty list leaves "Filas
    // escritas: ." in the summary.
    for (const auto& [tabla, n] : c.filasPorTabla)
        filas += (filas.empty() ? "" : ", ") + tabla + " " + std::to_string(n);
    return Plantilla(c) + "\n" + PreguntaPlantillas(c.registro, c.plantilla) + "\n" + PreguntaSinClases(c.registro) +
           "\nFilas escritas: " + filas + ".\n" + Omitidas(c.registro);
}

std::string DetalleConversion(const RegistroConversion& r)
{
    // Empty when conDetalle was off or nothing was skipped, so callers can tell there is no detail
    // to show.
    if (r.detalle.empty())
        return {};
    std::string d = "Entradas de horario pasadas por alto (sección, posición, motivo, código):";
    for (const EntradaOmitida& e : r.detalle)
        d += std::string("\n") + NombreSeccionHorario(e.seccion) + " " + std::to_string(e.posicion) + ": " +
             NombreMotivoOmision(e.motivo) + ": " + (e.codigo.empty() ? "(vacío)" : "\"" + Cp1252AUtf8(e.codigo) + "\"");
    return d;
}

} // namespace molvaren
