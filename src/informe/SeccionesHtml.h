#pragma once
// Las secciones del informe en HTML, cada una en su fichero.
#include "informe/AnalisisInforme.h"
#include "informe/SalidaHtml.h"

namespace molvaren {

void EscribirResumenHtml(const AnalisisInforme& a, SalidaHtml& h);
void EscribirCambiosHtml(const AnalisisInforme& a, SalidaHtml& h);     // sólo con comparación
void EscribirRevisionHtml(const AnalisisInforme& a, SalidaHtml& h);
void EscribirDejadoFueraHtml(const AnalisisInforme& a, SalidaHtml& h); // sólo tras una exportación
void EscribirHorariosHtml(const AnalisisInforme& a, SalidaHtml& h);

} // namespace molvaren
