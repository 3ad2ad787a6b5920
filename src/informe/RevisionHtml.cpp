// Sección «Puntos que revisar»: cada tipo con cuántos hay y, de los
// primeros, dónde y qué sesiones.
#include "informe/SeccionesHtml.h"
#include "informe/TextosInforme.h"

namespace molvaren {

namespace {

// Un informe de cien mil sesiones sin aula no se lee entero: de cada tipo se
// listan las primeras.
constexpr size_t kListadosPorTipo = 1000;

// Ties each point type to the heading and explanation shown for it.
struct Apartado {
    TipoPunto tipo;
    const char* titulo;
    const char* explicacion;
};

// The order of this table is the order of the sub-sections on the page; each type appears once.
const Apartado Apartados[] = {
    {TipoPunto::ProfesorEnDosSitios, "Profesores en dos sitios a la vez",
     "El mismo profesor tiene, el mismo día y a la misma sesión, clases de otro grupo, otra materia u otra aula."},
    {TipoPunto::AulaConDosProfesores, "Aulas con dos profesores a la vez",
     "La misma aula tiene, el mismo día y a la misma sesión, clases de profesores distintos."},
    {TipoPunto::Desdoble, "Desdobles: grupos con dos materias a la vez",
     "Lo normal en un grupo desdoblado; no es un error, pero conviene ver que son los previstos."},
    {TipoPunto::SinDni, "Sesiones sin DNI de profesor",
     "ITACA no sabrá de qué profesor son: el profesor no tiene DNI o no se encontró."},
    {TipoPunto::SinCodigoAula, "Sesiones sin código de aula de ITACA",
     "ITACA las recibirá sin aula."},
    {TipoPunto::FueraDeRejilla, "Sesiones fuera de la rejilla de la plantilla",
     "El día y la sesión no están entre los de su plantilla horaria."},
};

// One session as comma-separated text: the group (not for occupations), the content, then the
// teacher and room only when they are set.
void Sesion(TextosHtml& t, SalidaHtml& h, const SesionHorario& s)
{
    if (!s.ocupacion) {
        h << "grupo " << t.Codigo(s.grupo) << ", ";
    }
    h << t.Contenido(s.contenido, s.ocupacion);
    if (s.docente)
        h << ", " << t.Docente(s.docente);
    if (s.aula)
        h << ", aula " << t.Codigo(s.aula);
}

} // namespace

void EscribirRevisionHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h)
{
    const PuntosRevision& r = a.revision;
    // Each type gets a `div` whose `data-tipo` is the enum's numeric value, followed by its count
    // in the heading.
    h << "<section id=\"revisar\"><h2>Puntos que revisar</h2>\n";
    for (const Apartado& ap : Apartados) {
        const size_t cuantos = r.Cuantos(ap.tipo);
        h << "<div class=\"punto\" data-tipo=\"" << static_cast<int>(ap.tipo) << "\"><h3>" << ap.titulo << ": "
          << cuantos << "</h3>\n";
        // Checked before the count: with no known grid the count is 0, but the page must say it
        // cannot be known rather than "Ninguno".
        if (ap.tipo == TipoPunto::FueraDeRejilla && r.sinRejilla) {
            h << "<p>No se puede saber: ni este documento ni el de comparación tienen la rejilla de la "
                 "plantilla.</p></div>\n";
            continue;
        }
        if (cuantos == 0) {
            h << "<p>Ninguno.</p></div>\n";
            continue;
        }
        h << "<p>" << ap.explicacion << "</p><ul>\n";
        size_t listados = 0;
        for (const PuntoRevision& p : r.puntos) {
            if (p.tipo != ap.tipo)
                continue;
            // The post-increment lets exactly `kListadosPorTipo` points through and breaks on the
            // next one; each type scans `puntos` again from the start.
            if (listados++ == kListadosPorTipo)
                break;
            // For clash points all sessions share the day and slot, so the first one gives the
            // time shown.
            const SesionHorario& primera = a.horario.sesiones[p.sesiones[0]];
            h << "<li>";
            // Only the clash types name a code, linked to the grid anchor built by the same
            // `Ancla*` helpers the grids use.
            if (p.tipo == TipoPunto::ProfesorEnDosSitios) {
                h << "<a href=\"#" << AnclaDocente(p.codigo) << "\">" << t.Docente(p.codigo) << "</a>, ";
            } else if (p.tipo == TipoPunto::AulaConDosProfesores) {
                h << "aula <a href=\"#" << AnclaAula(p.codigo) << "\">" << t.Codigo(p.codigo) << "</a>, ";
            } else if (p.tipo == TipoPunto::Desdoble) {
                h << "grupo <a href=\"#" << AnclaGrupo(p.codigo) << "\">" << t.Codigo(p.codigo) << "</a>, ";
            }
            h.TextoUtf8(CuandoSesion(a, primera));
            h << ": ";
            for (size_t i = 0; i < p.sesiones.size(); ++i) {
                h << (i ? "; " : "");
                Sesion(t, h, a.horario.sesiones[p.sesiones[i]]);
            }
            h << "</li>\n";
        }
        h << "</ul>\n";
        // The rest are only counted, for example 1500 points give "Y 500 más".
        if (cuantos > kListadosPorTipo)
            h << "<p>Y " << (cuantos - kListadosPorTipo) << " más que no se listan.</p>\n";
        h << "</div>\n";
    }
    h << "</section>\n";
}

} // namespace molvaren
