// Sección «Horarios»: el índice y una rejilla semanal (días en columnas,
// sesiones en filas) por grupo, por profesor y por aula. Lo que cambia
// frente a la comparación lleva color y símbolo (se ve también impreso en
// blanco y negro).
#include "informe/SeccionesHtml.h"
#include "informe/TextosInforme.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

enum class Vista { Grupo, Docente, Aula };

std::string Ancla(Vista v, uint32_t codigo)
{
    return v == Vista::Grupo ? AnclaGrupo(codigo) : v == Vista::Docente ? AnclaDocente(codigo) : AnclaAula(codigo);
}

void Titulo(const AnalisisInforme& a, SalidaHtml& h, Vista v, uint32_t codigo)
{
    const NombresInforme& n = *a.nombres;
    if (v == Vista::Docente) {
        h.Texto(n.Docente(codigo));
    } else {
        h.Texto(n.Codigo(codigo));
        if (v == Vista::Aula && n.Aula(codigo) != n.Codigo(codigo)) {
            h << " \xE2\x80\x94 ";
            h.Texto(n.Aula(codigo));
        }
    }
}

// Lo que dice una sesión en la rejilla de `v`: la materia y lo que no es la
// propia rejilla (profesor, grupo, aula).
void Contenido(const AnalisisInforme& a, SalidaHtml& h, Vista v, const Aparicion& ap)
{
    const NombresInforme& n = *a.nombres;
    const SesionHorario& s = a.Sesion(ap);
    const EstadoSesion e = a.Estado(ap);
    const char* clase = ClaseEstado(e);
    h << "<div class=\"ses" << (*clase ? " " : "") << clase << "\">";
    if (*clase) {
        h << "<span class=\"marca\">" << SimboloEstado(e) << "</span> ";
    }
    h << "<b>";
    h.Texto(n.Contenido(s.contenido, s.ocupacion));
    h << "</b>";
    if (v != Vista::Grupo && !s.ocupacion) {
        h << "\n<br>";
        h.Texto(n.Codigo(s.grupo));
    }
    if (v != Vista::Docente) {
        h << "\n<br>";
        if (s.docente)
            h.Texto(n.Docente(s.docente));
        else
            h << "sin profesor";
    }
    if (v != Vista::Aula && s.aula) {
        h << "\n<br>";
        h.Texto(n.Codigo(s.aula));
    }
    h << "</div>\n";
}

void Rejilla(const AnalisisInforme& a, SalidaHtml& h, Vista v, const HorarioSemanal& r)
{
    const HorariosSemanales& hs = a.horarios;
    h << "<div class=\"horario\" id=\"" << Ancla(v, r.codigo) << "\"><h4>"
      << (v == Vista::Grupo ? "Grupo " : v == Vista::Aula ? "Aula " : "");
    Titulo(a, h, v, r.codigo);
    h << "</h4>\n<table class=\"rejilla\"><thead><tr><th>Sesi\xC3\xB3n</th>";
    for (int d = 0; d <= kDiasSemana; ++d)
        if (hs.dias[static_cast<size_t>(d)])
            h << "<th>" << (d < kDiasSemana ? NombreDia(d) : "\xC2\xBF" "d\xC3\xAD" "a?") << "</th>";
    h << "</tr></thead><tbody>\n";
    // Las apariciones van por día y sesión: se recorren una vez por fila.
    for (const FilaRejilla& f : hs.filas) {
        h << "<tr><th>" << f.orden << ".\xC2\xAA";
        if (f.desde || f.hasta) {
            h << "<br><small>";
            h.Texto(a.vocabulario.Texto(f.desde));
            h << "\xE2\x80\x93";
            h.Texto(a.vocabulario.Texto(f.hasta));
            h << "</small>";
        }
        h << "</th>";
        for (int d = 0; d <= kDiasSemana; ++d) {
            if (!hs.dias[static_cast<size_t>(d)])
                continue;
            h << "<td>";
            for (size_t i = r.desde; i < r.hasta; ++i) {
                const SesionHorario& s = a.Sesion(hs.apariciones[i]);
                if (s.dia == d && s.orden == f.orden)
                    Contenido(a, h, v, hs.apariciones[i]);
            }
            h << "</td>";
        }
        h << "</tr>\n";
    }
    h << "</tbody></table></div>\n";
}

} // namespace

void EscribirHorariosHtml(const AnalisisInforme& a, SalidaHtml& h)
{
    const HorariosSemanales& hs = a.horarios;
    const NombresInforme& n = *a.nombres;
    h << "<section id=\"horarios\"><h2>Horarios</h2>\n";
    if (a.comparacion)
        h << "<p class=\"leyenda\">Frente al horario que tiene ITACA ahora: <span class=\"ses nueva\"><span "
             "class=\"marca\">+</span> nueva</span> <span class=\"ses cambiada\"><span class=\"marca\">~</span> "
             "cambiada de hora o de aula</span> <span class=\"ses quitada\"><span class=\"marca\">\xE2\x88\x92</span> "
             "quitada o movida de aqu\xC3\xAD</span></p>\n";

    // El índice primero.
    h << "<nav class=\"indice\"><h3>\xC3\x8Dndice</h3>\n<h4>Grupos</h4>\n";
    const auto cursoDe = [&](const HorarioSemanal& g) { return n.Curso(g.curso); };
    for (size_t i = 0; i < hs.grupos.size(); ++i) {
        if (i == 0 || cursoDe(hs.grupos[i]) != cursoDe(hs.grupos[i - 1])) {
            h << (i ? "</p>\n" : "") << "<p><span class=\"curso\">";
            if (cursoDe(hs.grupos[i]).empty())
                h << "Sin curso";
            else
                h.Texto(cursoDe(hs.grupos[i]));
            h << ":</span> ";
        }
        h << "<a href=\"#" << AnclaGrupo(hs.grupos[i].codigo) << "\">";
        h.Texto(n.Codigo(hs.grupos[i].codigo));
        h << "</a> ";
    }
    if (!hs.grupos.empty())
        h << "</p>\n";
    h << "<h4>Profesores</h4>\n<p>";
    for (const HorarioSemanal& p : hs.docentes) {
        h << "<a href=\"#" << AnclaDocente(p.codigo) << "\">";
        h.Texto(n.Docente(p.codigo));
        h << "</a> \xC2\xB7 ";
    }
    h << "</p>\n<h4>Aulas</h4>\n<p>";
    for (const HorarioSemanal& r : hs.aulas) {
        h << "<a href=\"#" << AnclaAula(r.codigo) << "\">";
        h.Texto(n.Codigo(r.codigo));
        h << "</a> ";
    }
    h << "</p></nav>\n";

    h << "<h3 class=\"nueva-pagina\">Horarios de los grupos</h3>\n";
    for (size_t i = 0; i < hs.grupos.size(); ++i) {
        if (i == 0 || cursoDe(hs.grupos[i]) != cursoDe(hs.grupos[i - 1])) {
            h << "<h3 class=\"curso\">Curso ";
            if (cursoDe(hs.grupos[i]).empty())
                h << "sin nombre";
            else
                h.Texto(cursoDe(hs.grupos[i]));
            h << "</h3>\n";
        }
        Rejilla(a, h, Vista::Grupo, hs.grupos[i]);
    }
    h << "<h3 class=\"nueva-pagina\">Horarios de los profesores</h3>\n";
    for (const HorarioSemanal& p : hs.docentes)
        Rejilla(a, h, Vista::Docente, p);
    h << "<h3 class=\"nueva-pagina\">Horarios de las aulas</h3>\n";
    for (const HorarioSemanal& r : hs.aulas)
        Rejilla(a, h, Vista::Aula, r);
    h << "</section>\n";
}

} // namespace molvaren
