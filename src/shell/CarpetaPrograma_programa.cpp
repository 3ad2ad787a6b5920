#include "shell/CarpetaPrograma.h"

#include <QCoreApplication>

namespace molvaren::ventanas {

// Sólo en el programa que se entrega: las pruebas enlazan la suya.
QString CarpetaPrograma()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace molvaren::ventanas
