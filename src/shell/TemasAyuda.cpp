/*
 * Maps a help context number to the HTML page of its topic.
 */
#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {

QString PaginaTema(int contexto)
{
    switch (contexto) {
    case ContextoVentana:
        return QStringLiteral("ventana.html");
    case ContextoBotones:
        return QStringLiteral("conversion.html");
    case ContextoPlantillas:
        return QStringLiteral("plantillas.html");
    case ContextoCurso:
        return QStringLiteral("curso.html");
    // Any unlisted context, 0 and 2 included, falls back to the contents page.
    default:
        return QStringLiteral("index.html");
    }
}

} // namespace molvaren::ventanas
