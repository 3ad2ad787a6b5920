#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {

QString PaginaTema(int contexto)
{
    switch (contexto) {
    case 1:
        return QStringLiteral("ventana.html");
    case 3:
        return QStringLiteral("conversion.html");
    default:
        return QStringLiteral("index.html");
    }
}

} // namespace molvaren::ventanas
