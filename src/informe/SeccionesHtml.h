#pragma once
// Las secciones del informe en HTML, cada una en su fichero. Las que
// nombran muchos códigos los sacan de TextosHtml, hechos una vez.
#include "informe/AnalisisInforme.h"
#include "informe/SalidaHtml.h"
#include "informe/TextosHtml.h"

namespace molvaren {

void EscribirResumenHtml(const AnalisisInforme& a, SalidaHtml& h);
void EscribirCambiosHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h);     // sólo con comparación
void EscribirRevisionHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h);
void EscribirDejadoFueraHtml(const AnalisisInforme& a, SalidaHtml& h); // sólo tras una exportación
void EscribirHorariosHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h);

} // namespace molvaren
