// Sección «Qué cambia en ITACA»: el veredicto, quién se queda sin horario y
// los cambios de cada grupo y profesor.
#include "informe/SeccionesHtml.h"
#include "informe/TextosInforme.h"

namespace molvaren {

namespace {

// Writes the table for the groups or for the teachers from a list that CompararHorarios has
// already sorted: those left without a timetable first, then by number of changes. `sinCambios`
// counts the codes that appear but are not in the list because nothing changed for them.
void TablaCambios(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h, const std::vector<CambiosDe>& cambios, bool grupos,
           size_t sinCambios)
{
    // Analizar always emplaces `nombres` before any section is written.
    const NombresInforme& n = *a.nombres;
    h << "<h3>" << (grupos ? "Por grupo" : "Por profesor") << "</h3>\n";
    if (cambios.empty()) {
        h << "<p>Ningún " << (grupos ? "grupo" : "profesor") << " cambia.</p>\n";
        return;
    }
    h << "<table class=\"cambios\"><thead><tr><th>" << (grupos ? "Grupo" : "Profesor")
      << "</th><th>Nuevas</th><th>Quitadas</th><th>Cambiadas de hora</th><th>Cambiadas de aula</th>"
         "<th>Iguales</th></tr></thead><tbody>\n";
    for (const CambiosDe& c : cambios) {
        h << "<tr" << (c.desaparece ? " class=\"sin-horario\"" : "") << "><td><a href=\"#"
          << (grupos ? AnclaGrupo(c.codigo) : AnclaDocente(c.codigo)) << "\">";
        if (grupos) {
            h << t.Codigo(c.codigo);
        } else {
            h << t.Docente(c.codigo);
            // The code goes in parentheses only when the teacher's display name differs from it,
            // so a teacher without a name does not show the code twice.
            if (n.Docente(c.codigo) != n.Codigo(c.codigo))
                h << " (" << t.Codigo(c.codigo) << ")";
        }
        h << "</a>" << (c.desaparece ? " — se queda sin horario" : "") << "</td><td>" << c.cuenta.nuevas
          << "</td><td>" << c.cuenta.quitadas << "</td><td>" << c.cuenta.otraHora << "</td><td>"
          << c.cuenta.otraAula << "</td><td>" << c.cuenta.iguales << "</td></tr>\n";
    }
    h << "</tbody></table>\n";
    if (sinCambios > 0)
        h << "<p>" << Cuantas(sinCambios, grupos ? "grupo" : "profesor", grupos ? "grupos" : "profesores")
          << " más sin ningún cambio.</p>\n";
}

} // namespace

// Writes nothing when there is no comparison. When there is one, `anterior` was read too, which
// the document name below relies on.
void EscribirCambiosHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h)
{
    if (!a.comparacion)
        return;
    const ComparacionHorarios& c = *a.comparacion;
    h << "<section id=\"cambios\"><h2>Qué cambia en ITACA</h2>\n";
    // The total is the size of the new timetable. Sessions moved to another hour or room are
    // counted once, on their new side.
    h << "<p class=\"veredicto\">ITACA recibirá " << a.horario.sesiones.size() << " sesiones; " << c.total.nuevas
      << " nuevas, " << c.total.quitadas << " quitadas, " << c.total.otraHora << " cambiadas de hora</p>\n";
    h << "<p>Comparado con el horario que tiene ahora el documento ";
    h.Texto(a.anterior->denominacion.empty() ? a.anterior->centro : a.anterior->denominacion);
    h << ": " << Cuantas(c.total.iguales, "sesión sigue igual", "sesiones siguen igual");
    if (c.total.otraAula > 0)
        h << "; " << Cuantas(c.total.otraAula, "cambia sólo de aula", "cambian sólo de aula");
    h << ".</p>\n";

    // Quien se queda sin horario, lo primero.
    std::vector<const CambiosDe*> sinHorario;
    // Groups go first, then teachers, each keeping the sorted order of its list.
    for (const auto* lista : {&c.grupos, &c.docentes})
        for (const CambiosDe& x : *lista)
            if (x.desaparece)
                sinHorario.push_back(&x);
    if (!sinHorario.empty()) {
        h << "<div class=\"aviso\"><h3>Se quedan sin ningún horario</h3><ul>\n";
        for (const CambiosDe* x : sinHorario) {
            // The entry is a group when its address falls inside the storage of `c.grupos`.
            // Otherwise it came from `c.docentes`.
            const bool grupo = x >= c.grupos.data() && x < c.grupos.data() + c.grupos.size();
            h << "<li>" << (grupo ? "El grupo " : "El profesor ");
            h << (grupo ? t.Codigo(x->codigo) : t.Docente(x->codigo));
            h << ": tenía " << Cuantas(x->cuenta.quitadas + x->cuenta.otraHora, "sesión", "sesiones")
              << " y ITACA se las quitará todas.</li>\n";
        }
        h << "</ul></div>\n";
    }
    // Each table is written even when empty, so both headings always appear.
    TablaCambios(a, t, h, c.grupos, true, c.gruposSinCambios);
    TablaCambios(a, t, h, c.docentes, false, c.docentesSinCambios);
    h << "</section>\n";
}

} // namespace molvaren
