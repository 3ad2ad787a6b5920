// Los ajustes del usuario (la carpeta del último documento) se escriben, en
// las pruebas, en una carpeta temporal de cada proceso y nunca en los de
// quien las pasa. Se pone al crearse la aplicación, antes de cualquier
// ventana, en todos los ejecutables de tests/shell.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void AislarAjustes()
{
    static QTemporaryDir* carpeta = new QTemporaryDir;
    qAddPostRoutine([] { delete carpeta; });
    for (QSettings::Format formato : {QSettings::IniFormat, QSettings::NativeFormat})
        QSettings::setPath(formato, QSettings::UserScope, carpeta->path());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AislarAjustes)
