#include "shell/TraduccionQt.h"

#include <QCoreApplication>
#include <QTranslator>

#include "shell/TextosQtQueFaltan.h"

namespace molvaren::ventanas {

bool InstalarTraduccionQt()
{
    // Siempre desde el recurso incrustado: así las dos compilaciones enseñan
    // lo mismo, haya o no traducciones de Qt en el sistema.
    static QTranslator traduccion;
    static TextosQtQueFaltan queFaltan;
    static const bool cargada = traduccion.load(QStringLiteral(":/traducciones/qtbase_es.qm"));
    if (!cargada)
        return false;
    QCoreApplication::installTranslator(&traduccion);
    QCoreApplication::installTranslator(&queFaltan);
    return true;
}

} // namespace molvaren::ventanas
