#include "informe/RejillasHtml.h"

#include <string>

#include "common/texto/Codificacion.h"
#include "informe/TextosInforme.h"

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
            h << " — ";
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

} // namespace

RejillasHtml::RejillasHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h) : a_(a), t_(t), h_(h)
{
    for (int e = 0; e <= static_cast<int>(EstadoSesion::DeOtraAula); ++e)
        principio_[static_cast<size_t>(e)] = Principio(static_cast<EstadoSesion>(e));
    // La cabecera y la primera columna son las mismas en todas.
    cabecera_ = "<table><thead><tr><th>Sesión";
    for (int d = 0; d <= kDiasSemana; ++d)
        if (a.horarios.dias[static_cast<size_t>(d)])
            cabecera_ += std::string("<th>") + (d < kDiasSemana ? NombreDia(d) : "¿día?");
    cabecera_ += "<tbody>\n";
    for (const FilaRejilla& f : a.horarios.filas) {
        std::string fila = "<tr><th>" + std::to_string(f.orden) + ".ª";
        if (f.desde || f.hasta)
            fila += "<br><small>" + EscaparHtml(Cp1252AUtf8(a.vocabulario.Texto(f.desde))) + "–" +
                    EscaparHtml(Cp1252AUtf8(a.vocabulario.Texto(f.hasta))) + "</small>";
        filas_.push_back(std::move(fila));
    }
}

void RejillasHtml::Escribir(TipoRejilla v, const HorarioSemanal& r, const Aparicion* desde, const Aparicion* hasta)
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

// Lo que dice una sesión en la rejilla de `v`: la materia y lo que no es
// la propia rejilla (profesor, grupo, aula), una cosa por línea (la
// sesión guarda sus saltos de línea: no hace falta <br>).
void RejillasHtml::Sesion(TipoRejilla v, const SesionHorario& s, EstadoSesion e)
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

} // namespace molvaren
