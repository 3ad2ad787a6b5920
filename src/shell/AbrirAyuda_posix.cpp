#include "shell/AbrirAyuda.h"

#include <QDir>
#include <QFileInfo>

#include "shell/Escritorio_posix.h"
#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {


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
        return AbrirConEscritorio(pagina.absoluteFilePath(), QStringLiteral("la ayuda"));
    }

    if (!info.isFile())
        return QStringLiteral("No se encuentra el archivo de ayuda \"%1\".").arg(fichero);

    // xdg-open no avisa de que no hay visor si se lanza aparte: se pregunta
    // antes qué programa abre este tipo de fichero.
    QString tipo = PreguntarOrden(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), fichero});
    if (tipo.isEmpty())
        tipo = QStringLiteral("application/vnd.ms-htmlhelp");
    QString visor = PreguntarOrden(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo});
    if (visor.isEmpty())
        return QStringLiteral("No hay ningún programa instalado para ver la ayuda \"%1\". "
                              "Instale un visor de archivos .chm.")
            .arg(fichero);
    return AbrirConEscritorio(info.absoluteFilePath(), QStringLiteral("la ayuda"));
}

} // namespace molvaren::ventanas
