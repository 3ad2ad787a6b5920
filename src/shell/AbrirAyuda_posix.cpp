#include "shell/AbrirAyuda.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {

namespace {

// Salida de una orden corta, o vacía si no terminó bien.
QString Preguntar(const QString& programa, const QStringList& argumentos)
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

// Abre un fichero con el programa que el escritorio tenga para él.
std::optional<QString> AbrirConEscritorio(const QString& ruta)
{
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty())
        return QStringLiteral("No se puede abrir la ayuda \"%1\": falta la orden xdg-open del escritorio.").arg(ruta);
    if (!QProcess::startDetached(abridor, {ruta}))
        return QStringLiteral("No se pudo abrir la ayuda \"%1\".").arg(ruta);
    return std::nullopt;
}

// ¿Hay con qué ver una página HTML? xdg-open, lanzado aparte, no avisa de
// que no lo hay: lo escribe en una terminal que nadie ve. Se mira lo mismo
// que él mira: el programa del escritorio para text/html, $BROWSER y los
// navegadores de siempre.
bool HayNavegador()
{
    if (!Preguntar(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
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

} // namespace

std::optional<QString> AbrirAyudaSistema(const QString& fichero, int contexto)
{
    // Fuera de Windows casi nunca hay visor de .chm, y los que hay no abren
    // por número de tema: la misma ayuda en HTML va en ayuda/, junto al
    // .chm, y se abre en el navegador por la página del tema.
    QFileInfo info(fichero);
    const QFileInfo pagina(info.dir().filePath(CarpetaPaginasAyuda + QStringLiteral("/") + PaginaTema(contexto)));
    if (pagina.isFile()) {
        if (!HayNavegador())
            return QStringLiteral("No hay ningún navegador instalado para ver la ayuda \"%1\". "
                                  "Instale un navegador de Internet (por ejemplo, Firefox) y vuelva a pulsar F1.")
                .arg(pagina.absoluteFilePath());
        return AbrirConEscritorio(pagina.absoluteFilePath());
    }

    if (!info.isFile())
        return QStringLiteral("No se encuentra el archivo de ayuda \"%1\".").arg(fichero);

    // xdg-open no avisa de que no hay visor si se lanza aparte: se pregunta
    // antes qué programa abre este tipo de fichero.
    QString tipo = Preguntar(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), fichero});
    if (tipo.isEmpty())
        tipo = QStringLiteral("application/vnd.ms-htmlhelp");
    QString visor = Preguntar(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo});
    if (visor.isEmpty())
        return QStringLiteral("No hay ningún programa instalado para ver la ayuda \"%1\". "
                              "Instale un visor de archivos .chm.")
            .arg(fichero);
    return AbrirConEscritorio(info.absoluteFilePath());
}

} // namespace molvaren::ventanas
