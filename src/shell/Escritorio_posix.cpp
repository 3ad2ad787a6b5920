#include "shell/Escritorio_posix.h"

#include <QProcess>
#include <QStandardPaths>

namespace molvaren::ventanas {

QString PreguntarOrden(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

std::optional<QString> AbrirConEscritorio(const QString& ruta, const QString& que)
{
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty())
        return QStringLiteral("No se puede abrir %1 \"%2\": falta la orden xdg-open del escritorio.").arg(que, ruta);
    if (!QProcess::startDetached(abridor, {ruta}))
        return QStringLiteral("No se pudo abrir %1 \"%2\".").arg(que, ruta);
    return std::nullopt;
}

// ¿Hay con qué ver una página HTML? xdg-open, lanzado aparte, no avisa de
// que no lo hay: lo escribe en una terminal que nadie ve. Se mira lo mismo
// que él mira: el programa del escritorio para text/html, $BROWSER y los
// navegadores de siempre.
bool HayNavegador()
{
    if (!PreguntarOrden(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                      QStringLiteral("text/html")})
             .isEmpty())
        return true;
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty())
        return true;
    for (const char* n : {"x-www-browser", "www-browser", "firefox", "firefox-esr", "chromium", "chromium-browser",
                          "google-chrome", "epiphany", "konqueror", "falkon", "midori", "links2", "elinks", "links",
                          "lynx", "w3m"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty())
            return true;
    return false;
}

} // namespace molvaren::ventanas
