// Sección «Horarios»: el índice y una rejilla semanal (días en columnas,
// sesiones en filas) por grupo, por profesor y por aula. Lo que cambia
// frente a la comparación lleva color y símbolo (se ve también impreso en
// blanco y negro).
// Las rejillas son casi todo el informe: marcado corto (clases de una letra,
// sin las etiquetas de cierre que HTML da por puestas, saltos de línea en vez
// de <br>) y los nombres, hechos una vez (TextosHtml). Se escriben un tipo
// cada vez, según se arman.
#include "informe/SeccionesHtml.h"
#include "informe/TextosHtml.h"
#include "informe/TextosInforme.h"

#include <array>
#include <string>
#include <vector>

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

std::string Ancla(TipoRejilla v, uint32_t codigo)
{
    return v == TipoRejilla::Grupo     ? AnclaGrupo(codigo)
           : v == TipoRejilla::Docente ? AnclaDocente(codigo)
                                       : AnclaAula(codigo);
}

void Titulo(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h, TipoRejilla v, uint32_t codigo)
{
    const NombresInforme& n = *a.nombres;
    if (v == TipoRejilla::Docente) {
        h << t.Docente(codigo);
    } else {
        h << t.Codigo(codigo);
        if (v == TipoRejilla::Aula && n.Aula(codigo) != n.Codigo(codigo)) {
            h << " \xE2\x80\x94 ";
            h.Texto(n.Aula(codigo));
        }
    }
}

// El principio de una sesión según su estado: la clase y la marca.
std::string Principio(EstadoSesion e)
{
    const std::string clase = ClaseEstado(e);
    if (clase.empty())
        return "<p><b>";
    return "<p class=" + clase + "><i>" + SimboloEstado(e) + "</i> <b>";
}

class EscritorRejillas {
public:
    EscritorRejillas(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h) : a_(a), t_(t), h_(h)
    {
        for (int e = 0; e <= static_cast<int>(EstadoSesion::DeOtraAula); ++e)
            principio_[static_cast<size_t>(e)] = Principio(static_cast<EstadoSesion>(e));
        // La cabecera y la primera columna son las mismas en todas.
        cabecera_ = "<table><thead><tr><th>Sesi\xC3\xB3n";
        for (int d = 0; d <= kDiasSemana; ++d)
            if (a.horarios.dias[static_cast<size_t>(d)])
                cabecera_ += std::string("<th>") + (d < kDiasSemana ? NombreDia(d) : "\xC2\xBF" "d\xC3\xAD" "a?");
        cabecera_ += "<tbody>\n";
        for (const FilaRejilla& f : a.horarios.filas) {
            std::string fila = "<tr><th>" + std::to_string(f.orden) + ".\xC2\xAA";
            if (f.desde || f.hasta)
                fila += "<br><small>" + EscaparHtml(Cp1252AUtf8(a.vocabulario.Texto(f.desde))) + "\xE2\x80\x93" +
                        EscaparHtml(Cp1252AUtf8(a.vocabulario.Texto(f.hasta))) + "</small>";
            filas_.push_back(std::move(fila));
        }
    }

    void Escribir(TipoRejilla v, const HorarioSemanal& r, const Aparicion* desde, const Aparicion* hasta)
    {
        const HorariosSemanales& hs = a_.horarios;
        h_ << "<div class=h id=" << Ancla(v, r.codigo) << "><h4>"
           << (v == TipoRejilla::Grupo ? "Grupo " : v == TipoRejilla::Aula ? "Aula " : "");
        Titulo(a_, t_, h_, v, r.codigo);
        h_ << "</h4>\n" << cabecera_;
        // Las apariciones van por fila y día: una sola pasada.
        const Aparicion* i = desde;
        for (size_t k = 0; k < hs.filas.size(); ++k) {
            h_ << filas_[k];
            for (int d = 0; d <= kDiasSemana; ++d) {
                if (!hs.dias[static_cast<size_t>(d)])
                    continue;
                h_ << "<td>";
                for (; i != hasta; ++i) {
                    const SesionHorario& s = a_.Sesion(*i);
                    if (s.dia != d || s.orden != hs.filas[k].orden)
                        break;
                    Sesion(v, s, a_.Estado(*i));
                }
            }
            h_ << "\n";
        }
        h_ << "</table></div>\n";
    }

private:
    // Lo que dice una sesión en la rejilla de `v`: la materia y lo que no es
    // la propia rejilla (profesor, grupo, aula), una cosa por línea (la
    // sesión guarda sus saltos de línea: no hace falta <br>).
    void Sesion(TipoRejilla v, const SesionHorario& s, EstadoSesion e)
    {
        h_ << principio_[static_cast<size_t>(e)] << t_.Contenido(s.contenido, s.ocupacion) << "</b>";
        if (v != TipoRejilla::Grupo && !s.ocupacion)
            h_ << "\n" << t_.Codigo(s.grupo);
        if (v != TipoRejilla::Docente) {
            h_ << "\n";
            h_ << (s.docente ? t_.Docente(s.docente) : std::string_view("sin profesor"));
        }
        if (v != TipoRejilla::Aula && s.aula)
            h_ << "\n" << t_.Codigo(s.aula);
        h_ << "\n";
    }

    const AnalisisInforme& a_;
    TextosHtml& t_;
    SalidaHtml& h_;
    std::array<std::string, static_cast<size_t>(EstadoSesion::DeOtraAula) + 1> principio_;
    std::string cabecera_;
    std::vector<std::string> filas_;
};

} // namespace

void EscribirHorariosHtml(const AnalisisInforme& a, SalidaHtml& h)
{
    const HorariosSemanales& hs = a.horarios;
    const NombresInforme& n = *a.nombres;
    TextosHtml t(a.vocabulario, n);
    h << "<section id=\"horarios\"><h2>Horarios</h2>\n";
    if (a.comparacion)
        h << "<p class=\"leyenda\">Frente al horario que tiene ITACA ahora: <span class=n><i>+</i> nueva</span> "
             "<span class=c><i>~</i> cambiada de hora o de aula</span> <span class=q><i>\xE2\x88\x92</i> "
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
        h << "<a href=\"#" << AnclaGrupo(hs.grupos[i].codigo) << "\">" << t.Codigo(hs.grupos[i].codigo) << "</a> ";
    }
    if (!hs.grupos.empty())
        h << "</p>\n";
    h << "<h4>Profesores</h4>\n<p>";
    for (const HorarioSemanal& p : hs.docentes)
        h << "<a href=\"#" << AnclaDocente(p.codigo) << "\">" << t.Docente(p.codigo) << "</a> \xC2\xB7 ";
    h << "</p>\n<h4>Aulas</h4>\n<p>";
    for (const HorarioSemanal& r : hs.aulas)
        h << "<a href=\"#" << AnclaAula(r.codigo) << "\">" << t.Codigo(r.codigo) << "</a> ";
    h << "</p></nav>\n";

    EscritorRejillas rejillas(a, t, h);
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
