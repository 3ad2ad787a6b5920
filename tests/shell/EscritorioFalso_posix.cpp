/*
 * Writes two shell scripts into the given folder and makes that folder the whole PATH. xdg-open
 * appends each argument as a line to the file abiertos; xdg-mime answers the default text/html
 * query with a desktop entry only when a browser was requested. The constructor saves PATH and
 * BROWSER and clears BROWSER, the destructor restores both, and Abiertos reads the log back.
 */
#include "EscritorioFalso.h"

#include <QDir>
#include <QFile>

namespace molvaren::pruebas {

namespace {

bool Guion(const QString& ruta, const QByteArray& texto)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        return false;
    f.close();
    // The scripts can only run once the owner-execute bit is set; a failed write or permission
    // change leaves Hay() false.
    return f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

EscritorioFalso::EscritorioFalso(const QString& carpeta, bool conNavegador)
    : apuntes_(QDir(carpeta).filePath(QStringLiteral("abiertos"))), path_(qgetenv("PATH")),
      browser_(qgetenv("BROWSER"))
{
    QDir().mkpath(carpeta);
    const QDir d(carpeta);
    hay_ = Guion(d.filePath(QStringLiteral("xdg-open")),
                 "#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" + apuntes_.toUtf8() + "'\n") &&
           Guion(d.filePath(QStringLiteral("xdg-mime")),
                 QByteArray("#!/bin/sh\ncase \"$2 $3\" in\n  'default text/html') ") +
                     (conNavegador ? "echo navegador.desktop" : "exit 0") + " ;;\nesac\n");
    qputenv("PATH", carpeta.toLocal8Bit());
    qunsetenv("BROWSER");
}

EscritorioFalso::~EscritorioFalso()
{
    qputenv("PATH", path_);
    if (browser_.isEmpty())
        qunsetenv("BROWSER");
    else
        qputenv("BROWSER", browser_);
}

QStringList EscritorioFalso::Abiertos() const
{
    QFile f(apuntes_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace molvaren::pruebas
