/*
 * Finds ITACA.chm, opens help at a context number, and binds F1 in a window to the help topic of
 * the focused control. Opening goes through a replaceable opener or, when that is empty, the
 * platform routine. The opener sits in one function-local static, so PonerAbridor changes every
 * later Abrir call in the process.
 */
#include "shell/Ayuda.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QWidget>

#include "shell/AbrirAyuda.h"
#include "shell/CajasMensaje.h"
#include "shell/CarpetaPrograma.h"
#include "shell/Estilo.h"
#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {

namespace {

// Built on first use and empty until PonerAbridor fills it.
Ayuda::Abridor& AbridorActual()
{
    static Ayuda::Abridor abridor;
    return abridor;
}

} // namespace

// Con las barras del sistema: la ruta sale en los mensajes de error.
QString Ayuda::Fichero()
{
    // Junto al programa (Windows, la compilación) o, instalado en un sistema
    // de tipo Unix, en su carpeta de datos (bin/../share/molvaren).
    const QString nombre = QStringLiteral("ITACA.chm");
    const QDir programa(CarpetaPrograma());
    const QString junto = programa.filePath(nombre);
    // The program folder is checked first, then the installed data folder. Either the .chm or the
    // HTML contents page (context 0) counts as found, so a folder with only the HTML pages still
    // resolves.
    for (const QString& carpeta : {programa.path(), programa.filePath(QStringLiteral(MOLVAREN_AYUDA_INSTALADA))}) {
        const QDir d(carpeta);
        const QString contenido = d.filePath(CarpetaPaginasAyuda + QStringLiteral("/") + PaginaTema(0));
        if (QFileInfo::exists(d.filePath(nombre)) || QFileInfo::exists(contenido))
            return QDir::toNativeSeparators(QDir::cleanPath(d.filePath(nombre)));
    }
    // When neither folder has it, the path next to the program is returned, so error messages name
    // where the file was expected.
    return QDir::toNativeSeparators(junto);
}

void Ayuda::PonerAbridor(Abridor abridor)
{
    AbridorActual() = std::move(abridor);
}

void Ayuda::Abrir(QWidget* padre, int contexto)
{
    const Abridor& abridor = AbridorActual();
    // An empty std::function tests false, so the system routine is used.
    std::optional<QString> fallo = abridor ? abridor(Fichero(), contexto) : AbrirAyudaSistema(Fichero(), contexto);
    if (fallo)
        MostrarError(padre, *fallo);
}

void Ayuda::InstalarF1(QWidget* ventana)
{
    // The shortcut is parented to the window, so Qt deletes it together with the window.
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_F1), ventana);
    atajo->setObjectName(QStringLiteral("AtajoF1"));
    QObject::connect(atajo, &QShortcut::activated, ventana, [ventana] {
        QWidget* foco = QApplication::focusWidget();
        // With no focus, or with focus in another window, the window itself is used, and its own
        // context or a parent's applies.
        if (!foco || foco->window() != ventana)
            foco = ventana;
        Ayuda::Abrir(ventana, ContextoAyuda(foco));
    });
}

} // namespace molvaren::ventanas
