// Sección «Resumen»: centro, curso, plantilla, fecha y cuentas.
#include "informe/SeccionesHtml.h"
#include "informe/TextosInforme.h"

namespace molvaren {

namespace {

// The value is program text that is already UTF-8, so it is escaped but not converted; `nombre`
// goes out as literal markup.
void Fila(SalidaHtml& h, const char* nombre, const std::string& valorUtf8)
{
    h << "<tr><th>" << nombre << "</th><td>";
    h.TextoUtf8(valorUtf8);
    h << "</td></tr>\n";
}

} // namespace

void EscribirResumenHtml(const AnalisisInforme& a, SalidaHtml& h)
{
    const HorarioLeido& d = a.horario;
    // Un resultado de exportación no lleva el nombre del centro: el del
    // documento de origen.
    const std::string& denominacion =
        d.denominacion.empty() && a.anterior ? a.anterior->denominacion : d.denominacion;
    h << "<section id=\"resumen\"><h2>Resumen</h2>\n<table class=\"resumen\">\n";
    h << "<tr><th>Centro</th><td>";
    // The centre, course and date come from the document and go through `Texto` for conversion
    // from Windows-1252 and escaping.
    h.Texto(d.centro);
    if (!denominacion.empty()) {
        h << " — ";
        h.Texto(denominacion);
    }
    h << "</td></tr>\n<tr><th>Curso</th><td>";
    h.Texto(d.curso);
    h << "</td></tr>\n<tr><th>Plantilla</th><td>";
    // With no template code the cell says so; the description and per-day count are added only
    // when `a.plantilla` exists and has them, and `Cuantas` picks the singular only for 1.
    if (a.codigoPlantilla.empty()) {
        h << "sin plantilla";
    } else {
        h.Texto(a.codigoPlantilla);
        if (a.plantilla && !a.plantilla->descripcion.empty()) {
            h << " — ";
            h.Texto(a.plantilla->descripcion);
        }
        if (a.plantilla && !a.plantilla->tramos.empty())
            h << " (" << Cuantas(static_cast<size_t>(a.plantilla->SesionesPorDia()), "sesión", "sesiones")
              << " por día)";
    }
    h << "</td></tr>\n<tr><th>Fecha del documento</th><td>";
    // An empty date is reported as not recorded rather than left blank.
    if (d.fecha.empty())
        h << "no consta";
    else
        h.Texto(d.fecha);
    h << "</td></tr>\n<tr><th>Informe hecho el</th><td>";
    h.Texto(a.fechaInforme);
    h << "</td></tr>\n";
    Fila(h, "Sesiones de grupo", std::to_string(d.sesionesGrupo));
    // Occupation sessions are the total minus group sessions, for example 1200 − 1150 = 50; this
    // relies on `sesionesGrupo` never exceeding the number of sessions.
    Fila(h, "Sesiones de ocupación", std::to_string(d.sesiones.size() - d.sesionesGrupo));
    Fila(h, "Grupos", std::to_string(a.grupos));
    Fila(h, "Profesores", std::to_string(a.docentes));
    Fila(h, "Aulas", std::to_string(a.aulas));
    h << "</table></section>\n";
}

} // namespace molvaren
