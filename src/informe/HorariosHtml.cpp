// Sección «Horarios»: el índice y una rejilla semanal (días en columnas,
// sesiones en filas) por grupo, por profesor y por aula. Lo que cambia
// frente a la comparación lleva color y símbolo (se ve también impreso en
// blanco y negro).
// Las rejillas (RejillasHtml) se escriben un tipo cada vez, según se arman.
#include "informe/RejillasHtml.h"
#include "informe/SeccionesHtml.h"
#include "informe/TextosHtml.h"
#include "informe/TextosInforme.h"

namespace molvaren {

void EscribirHorariosHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h)
{
    const HorariosSemanales& hs = a.horarios;
    const NombresInforme& n = *a.nombres;
    h << "<section id=\"horarios\"><h2>Horarios</h2>\n";
    if (a.comparacion)
        h << "<p class=\"leyenda\">Frente al horario que tiene ITACA ahora: <span class=n><i>+</i> nueva</span> "
             "<span class=c><i>~</i> cambiada de hora o de aula</span> <span class=q><i>−</i> "
             "quitada o movida de aquí</span></p>\n";

    // El índice primero.
    h << "<nav class=\"indice\"><h3>Índice</h3>\n<h4>Grupos</h4>\n";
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
        h << "<a href=\"#" << AnclaGrupo(hs.grupos[i].codigo) << "\">" << t.Codigo(hs.grupos[i].codigo) << "</a> ";
    }
    if (!hs.grupos.empty())
        h << "</p>\n";
    h << "<h4>Profesores</h4>\n<p>";
    for (const HorarioSemanal& p : hs.docentes)
        h << "<a href=\"#" << AnclaDocente(p.codigo) << "\">" << t.Docente(p.codigo) << "</a> · ";
    h << "</p>\n<h4>Aulas</h4>\n<p>";
    for (const HorarioSemanal& r : hs.aulas)
        h << "<a href=\"#" << AnclaAula(r.codigo) << "\">" << t.Codigo(r.codigo) << "</a> ";
    h << "</p></nav>\n";

    RejillasHtml rejillas(a, t, h);
    const char* const titulos[] = {"Horarios de los grupos", "Horarios de los profesores", "Horarios de las aulas"};
    for (const TipoRejilla v : {TipoRejilla::Grupo, TipoRejilla::Docente, TipoRejilla::Aula}) {
        h << "<h3 class=\"nueva-pagina\">" << titulos[static_cast<int>(v)] << "</h3>\n";
        const std::vector<HorarioSemanal>& lista = hs.De(v);
        const RejillasArmadas armadas = a.Rejillas(v);
        const Aparicion* base = armadas.apariciones.data();
        for (size_t i = 0; i < lista.size(); ++i) {
            if (v == TipoRejilla::Grupo && (i == 0 || cursoDe(lista[i]) != cursoDe(lista[i - 1]))) {
                h << "<h3 class=\"curso\">Curso ";
                if (cursoDe(lista[i]).empty())
                    h << "sin nombre";
                else
                    h.Texto(cursoDe(lista[i]));
                h << "</h3>\n";
            }
            rejillas.Escribir(v, lista[i], base + armadas.desde[i], base + armadas.desde[i + 1]);
        }
    }
    h << "</section>\n";
}

} // namespace molvaren
