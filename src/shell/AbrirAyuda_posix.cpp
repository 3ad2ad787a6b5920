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

} // namespace

std::optional<QString> AbrirAyudaSistema(const QString& fichero, int contexto)
{
    // Fuera de Windows casi nunca hay visor de .chm, y los que hay no abren
    // por número de tema: la misma ayuda en HTML va en ayuda/, junto al
    // .chm, y se abre en el navegador por la página del tema.
    QFileInfo info(fichero);
    const QFileInfo pagina(info.dir().filePath(CarpetaPaginasAyuda + QStringLiteral("/") + PaginaTema(contexto)));
    if (pagina.isFile())
        return AbrirConEscritorio(pagina.absoluteFilePath());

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
