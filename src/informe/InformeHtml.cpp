/*
 * Writes the whole report as a single HTML page. It emits the head with the embedded stylesheet, a
 * title naming the centre, and a navigation line whose links depend on whether there is a
 * comparison and on `a.omitidas`. It then calls each section writer in a fixed order on the same
 * `SalidaHtml`, and finally flushes what is left in the buffer. One `TextosHtml` is built here and
 * shared by the sections that repeat many names, so each name is converted and escaped only once
 * for the whole page.
 */
#include "informe/InformeHtml.h"

#include "informe/SeccionesHtml.h"

namespace molvaren {

namespace {

// Las rejillas (.h) usan clases de una letra: .n nueva, .c cambiada, .q
// quitada; la marca (+, ~, −) va en <i>, para verse también sin color.
const char* const Estilo = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; margin: 1.5em; color: #000; }
h1 { font-size: 16pt; } h2 { font-size: 14pt; border-bottom: 2px solid #333; } h3 { font-size: 12pt; }
h4 { font-size: 11pt; margin: 0.8em 0 0.3em; }
table { border-collapse: collapse; margin: 0.4em 0; }
th, td { border: 1px solid #888; padding: 2px 5px; vertical-align: top; text-align: left; }
thead th { background: #e8e8e8; }
.resumen th { background: #f2f2f2; }
.veredicto { font-size: 13pt; font-weight: bold; padding: 0.4em; border: 2px solid #333; }
.aviso { border: 2px solid #b00; padding: 0 0.6em; margin: 0.6em 0; }
tr.sin-horario td { font-weight: bold; }
.h table { width: 100%; table-layout: fixed; }
.h th:first-child { width: 5.5em; }
.h td { height: 2.4em; font-size: 8.5pt; }
.h p, .leyenda span { padding: 1px 2px; margin: 1px 0; }
.h p { white-space: pre-line; }
.h i, .leyenda i { font-style: normal; font-weight: bold; font-family: monospace; }
.n { background: #d8f5d0; border-left: 3px solid #2a7a1a; }
.c { background: #fff0c0; border-left: 3px dashed #a07000; }
.q { background: #f8d8d8; border-left: 3px dotted #a00; text-decoration: line-through; color: #555; }
.h { break-inside: avoid; page-break-inside: avoid; margin-bottom: 1em; }
.indice a { white-space: nowrap; }
.curso { font-weight: bold; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  section + section, .nueva-pagina { break-before: page; page-break-before: always; }
  a { color: #000; text-decoration: none; }
}
)";

} // namespace

void EscribirInformeHtml(const AnalisisInforme& a, SalidaHtml& h)
{
    h << "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Informe del horario ";
    // The centre goes through `Texto` because it comes from the document: it is converted from
    // Windows-1252 and escaped, while everything around it is literal markup.
    h.Texto(a.horario.centro);
    h << "</title>\n<style>" << Estilo << "</style>\n</head>\n<body>\n<h1>Informe del horario";
    if (a.omitidas)
        h << " que se va a subir a ITACA";
    // Each `#` target must match an id written by a section; the conditions on `comparacion` and
    // `omitidas` must stay in step with the sections that actually appear.
    h << "</h1>\n<p class=\"secciones\"><a href=\"#resumen\">Resumen</a>";
    if (a.comparacion)
        h << " · <a href=\"#cambios\">Qué cambia en ITACA</a>";
    h << " · <a href=\"#revisar\">Puntos que revisar</a>";
    if (a.omitidas)
        h << " · <a href=\"#fuera\">Dejado fuera</a>";
    h << " · <a href=\"#horarios\">Horarios</a></p>\n";
    // Dereferences `a.nombres`, so it must be set before the report is written.
    TextosHtml t(a.vocabulario, *a.nombres);
    // This order matches the navigation links, and the print rule `section + section` makes every
    // section after the first start a new page.
    EscribirResumenHtml(a, h);
    EscribirCambiosHtml(a, t, h);
    EscribirRevisionHtml(a, t, h);
    EscribirDejadoFueraHtml(a, h);
    EscribirHorariosHtml(a, t, h);
    h << "</body>\n</html>\n";
    // Required at the end: the destructor does not flush, so any bytes still in the buffer would
    // never reach the destination.
    h.Vaciar();
}

} // namespace molvaren
