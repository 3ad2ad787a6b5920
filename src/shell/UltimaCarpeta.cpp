#include "shell/UltimaCarpeta.h"

#include <QFileInfo>
#include <QSettings>

namespace molvaren::ventanas {

namespace {

const QString Clave = QStringLiteral("DialogoFichero/UltimaCarpeta");

// En fichero .ini también en Windows (y no en el registro): el mismo formato
// en los dos sistemas.
QSettings Ajustes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Molvaren"),
                     QStringLiteral("Molvaren"));
}

} // namespace

QString UltimaCarpeta()
{
    const QString carpeta = Ajustes().value(Clave).toString();
    // Una carpeta borrada o de un disco que ya no está: el diálogo empieza
    // donde empezaría sin recuerdo.
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QString();
}

void RecordarCarpeta(const QString& carpeta)
{
    Ajustes().setValue(Clave, carpeta);
}

} // namespace molvaren::ventanas
