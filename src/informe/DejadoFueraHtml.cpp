// Sección «Dejado fuera»: las filas de SOLUC que la exportación no pudo
// escribir, con su motivo y lo que nombran, en palabras del horario.
#include "informe/SeccionesHtml.h"
#include "informe/TextosInforme.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

// Text shown for each reason a SOLUC row was left out; an enum value outside these five cases
// falls through to the empty string.
const char* Motivo(MotivoSesionOmitida m)
{
    switch (m) {
    case MotivoSesionOmitida::Grupo:
        return "El grupo no estaba entre los que se pasaron a Horavex.";
    case MotivoSesionOmitida::Asignatura:
        return "La materia no estaba entre las que se pasaron a Horavex.";
    case MotivoSesionOmitida::Tarea:
        return "La ocupación no estaba entre las que se pasaron a Horavex.";
    case MotivoSesionOmitida::Profesor:
        return "El profesor de la ocupación no estaba entre los que se pasaron a Horavex.";
    case MotivoSesionOmitida::Tramo:
        return "La hora no está en la rejilla de la plantilla elegida.";
    }
    return "";
}

// Writes one table cell whose content is Windows-1252 text from the row; it goes through Texto,
// while the fixed markup around it is written with <<.
void Celda(SalidaHtml& h, const std::string& cp1252)
{
    h << "<td>";
    h.Texto(cp1252);
    h << "</td>";
}

} // namespace

void EscribirDejadoFueraHtml(const AnalisisInforme& a, SalidaHtml& h)
{
    // Without omitted-session data the whole section is left out, which differs from a count of
    // zero, which still prints the section with its message.
    if (!a.omitidas)
        return;
    const CuentaSesiones& c = *a.omitidas;
    h << "<section id=\"fuera\"><h2>Dejado fuera</h2>\n";
    const size_t total = c.TotalOmitidas();
    if (total == 0) {
        h << "<p>La exportación no ha dejado fuera ninguna sesión.</p>\n";
    } else {
        h << "<p>" << Cuantas(total, "sesión del horario de Horavex no ha podido pasar a ITACA",
                              "sesiones del horario de Horavex no han podido pasar a ITACA")
          << ":</p>\n<table class=\"fuera\"><thead><tr><th>Fila de SOLUC</th><th>Motivo</th><th>Grupo</th>"
             "<th>Materia u ocupación</th><th>Profesor</th><th>Día</th><th>Hora</th><th>Código no encontrado</th>"
             "</tr></thead><tbody>\n";
        for (const SesionOmitida& o : c.omitidas) {
            h << "<tr><td>" << static_cast<size_t>(o.fila) << "</td><td>" << Motivo(o.motivo) << "</td>";
            Celda(h, o.grupo);
            Celda(h, o.asignatura);
            Celda(h, o.profesor);
            // The stored day is shifted down by one before naming it, so a stored 1 gives
            // NombreDia(0).
            h << "<td>" << NombreDia(static_cast<int>(o.dia) - 1) << "</td>";
            Celda(h, o.hora);
            Celda(h, o.codigo);
            h << "</tr>\n";
        }
        h << "</tbody></table>\n";
        // Only GuardadasPorMotivo rows per reason are kept in the list, and each reason's overflow
        // is reported here. The vector index is used as the reason's enum value, so with a cap of
        // K a reason counting K+3 prints 3 more.
        for (size_t m = 0; m < c.omitidasPorMotivo.size(); ++m)
            if (c.omitidasPorMotivo[m] > CuentaSesiones::GuardadasPorMotivo)
                h << "<p>Con el motivo «" << Motivo(static_cast<MotivoSesionOmitida>(m)) << "» hay "
                  << (c.omitidasPorMotivo[m] - CuentaSesiones::GuardadasPorMotivo)
                  << " sesiones más que no se listan.</p>\n";
    }
    // Unplaced rows are reported whether or not any session was omitted.
    if (c.sinColocar > 0)
        h << "<p>Además, " << Cuantas(c.sinColocar, "fila de SOLUC no estaba colocada", "filas de SOLUC no estaban colocadas")
          << " (sin día u hora) y no se exportan.</p>\n";
    h << "</section>\n";
}

} // namespace molvaren
