#pragma once
// El informe de un horario como una página HTML que se basta sola: estilos
// dentro, sin guiones ni nada de la red, en UTF-8, para leer en pantalla e
// imprimir en A4 (cada sección empieza página).
#include "informe/AnalisisInforme.h"
#include "informe/SalidaHtml.h"

namespace molvaren {

void EscribirInformeHtml(const AnalisisInforme& analisis, SalidaHtml& salida);

} // namespace molvaren
