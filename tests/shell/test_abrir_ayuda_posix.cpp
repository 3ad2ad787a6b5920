// La ayuda fuera de Windows: qué se abre según lo que haya instalado (las
// páginas HTML, el .chm, un visor de .chm, el abridor del escritorio) y
// dónde la encuentra el programa compilado o instalado. El abridor y
// xdg-mime son guiones falsos en el PATH que apuntan lo que reciben.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CarpetaProgramaPrueba.h"
#include "shell/AbrirAyuda.h"
#include "shell/Ayuda.h"

using namespace molvaren::ventanas;

namespace {

// Creates the parent folders, writes the bytes and, for the fake scripts, adds the owner-execute
// bit.
void Escribir(const QString& ruta, const QByteArray& texto, bool ejecutable = false)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    if (ejecutable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// Trimmed, so the newline the fake xdg-open appends does not spoil the comparison; an empty string
// means nothing was logged.
QString Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

} // namespace

class PruebaAbrirAyuda : public QObject {
    Q_OBJECT

    QByteArray pathOriginal_;

private slots:
    void initTestCase() { pathOriginal_ = qgetenv("PATH"); }
    // Restores PATH after every row and clears the program folder, so one row's fake tools or
    // folder never reach the next.
    void cleanup()
    {
        qputenv("PATH", pathOriginal_);
        molvaren::pruebas::PonerCarpetaPrograma({});
    }

    // Each row states which of these exist: the HTML pages, the .chm, xdg-open, a .chm viewer and
    // a browser. It also gives the context number and either the expected opened file or the start
    // of the error.
    void abre_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("chm");
        QTest::addColumn<bool>("abridor");
        QTest::addColumn<bool>("visorChm");
        QTest::addColumn<bool>("navegador");
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("abierto");   // ruta relativa a la carpeta de la ayuda
        QTest::addColumn<QString>("mensaje");   // comienzo del mensaje de error

        // Contexts 1, 3, 4 and 5 map to their own pages; 0 and an unknown 7 both fall back to
        // index.html.
        QTest::newRow("contexto 1: la ventana") << true << true << true << false << true << 1 << "ayuda/ventana.html" << "";
        QTest::newRow("contexto 3: los botones") << true << true << true << false << true << 3 << "ayuda/conversion.html" << "";
        QTest::newRow("contexto 4: el diálogo de plantillas") << true << true << true << false << true << 4 << "ayuda/plantillas.html" << "";
        QTest::newRow("contexto 5: el diálogo del curso") << true << true << true << false << true << 5 << "ayuda/curso.html" << "";
        QTest::newRow("botón F1 Ayuda: contenido") << true << true << true << false << true << 0 << "ayuda/index.html" << "";
        QTest::newRow("contexto sin tema: contenido") << true << true << true << false << true << 7 << "ayuda/index.html" << "";
        QTest::newRow("HTML sin .chm") << true << false << true << false << true << 1 << "ayuda/ventana.html" << "";
        QTest::newRow("HTML aunque haya visor de .chm") << true << true << true << true << true << 3 << "ayuda/conversion.html" << "";
        // Without the HTML pages, the .chm itself is opened, but only when a viewer for it exists.
        QTest::newRow("sin HTML, .chm con visor") << false << true << true << true << true << 1 << "ITACA.chm" << "";
        QTest::newRow("sin HTML, .chm sin visor")
            << false << true << true << false << true << 1 << "" << "No hay ningún programa instalado para ver la ayuda";
        // A missing help file is reported even though a viewer and a browser are both present.
        QTest::newRow("sin ayuda") << false << false << true << true << true << 1 << "" << "No se encuentra el archivo de ayuda";
        QTest::newRow("HTML sin navegador")
            << true << true << true << false << false << 1 << "" << "No hay ningún navegador instalado para ver la ayuda";
        QTest::newRow("sin abridor del escritorio")
            << true << true << false << false << true << 1 << "" << "No se puede abrir la ayuda";
    }

    void abre()
    {
        QFETCH(bool, html);
        QFETCH(bool, chm);
        QFETCH(bool, abridor);
        QFETCH(bool, visorChm);
        QFETCH(bool, navegador);
        QFETCH(int, contexto);
        QFETCH(QString, abierto);
        QFETCH(QString, mensaje);

        // Each row builds its own tree: share holds the help, bin holds the scripts, and abiertas
        // is the opener's log.
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        const QString ayuda = d.filePath(QStringLiteral("share"));
        if (html)
            for (const char* p : {"index.html", "ventana.html", "conversion.html", "plantillas.html", "curso.html"})
                Escribir(ayuda + QStringLiteral("/ayuda/") + QLatin1String(p), "<html></html>");
        if (chm)
            Escribir(ayuda + QStringLiteral("/ITACA.chm"), "ITSF");

        // Sólo los guiones falsos en el PATH: nada del escritorio real.
        const QString bin = d.filePath(QStringLiteral("bin"));
        const QString apuntes = d.filePath(QStringLiteral("abiertas"));
        if (abridor)
            Escribir(bin + QStringLiteral("/xdg-open"),
                     "#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" + apuntes.toUtf8() + "'\n", true);
        // The fake xdg-mime reports the .chm MIME type for filetype queries, a browser for default
        // text/html when the column says so, and a .chm viewer for any other default query. The
        // text/html case comes before default*, so the browser query is not caught by it.
        Escribir(bin + QStringLiteral("/xdg-mime"),
                 QByteArray("#!/bin/sh\n"
                            "case \"$2 $3\" in\n"
                            "  filetype*) echo application/vnd.ms-htmlhelp ;;\n"
                            "  'default text/html') ") +
                     (navegador ? "echo navegador.desktop" : "exit 0") + " ;;\n  default*) " +
                     (visorChm ? "echo visor-chm.desktop" : "exit 0") + " ;;\nesac\n",
                 true);
        // PATH holds only the fake scripts, so no real desktop tool can run, and BROWSER is unset
        // so the environment names no browser of its own.
        qputenv("PATH", bin.toLocal8Bit());
        qunsetenv("BROWSER");

        // Returns no value on success, or the error text to show.
        const std::optional<QString> fallo = AbrirAyudaSistema(ayuda + QStringLiteral("/ITACA.chm"), contexto);
        if (mensaje.isEmpty()) {
            QVERIFY2(!fallo, qPrintable(fallo.value_or(QString())));
            // Polls until its timeout, so the log may appear after the call has returned.
            QTRY_COMPARE(Leer(apuntes), QDir(ayuda).filePath(abierto));
        } else {
            QVERIFY(fallo);
            QVERIFY2(fallo->startsWith(mensaje), qPrintable(*fallo));
            // Waits 200 ms and checks the log is still empty, so a late launch after an error
            // would also fail the row.
            QTest::qWait(200);
            QCOMPARE(Leer(apuntes), QString());
        }
    }

    // Dónde busca el programa la ayuda: junto a sí (compilación, Windows) o,
    // instalado, en ../share/molvaren.
    void fichero_data()
    {
        QTest::addColumn<QString>("junto");       // lo que hay junto al programa
        QTest::addColumn<QString>("instalada");   // lo que hay en ../share/molvaren
        QTest::addColumn<QString>("esperado");

        // With nothing installed, the expected path is still the one beside the program, which the
        // error message can name.
        QTest::newRow("compilado") << "ITACA.chm" << "" << "bin/ITACA.chm";
        QTest::newRow("instalado") << "" << "ITACA.chm" << "share/molvaren/ITACA.chm";
        // Only the HTML under share is enough for the installed location to be chosen.
        QTest::newRow("instalado, sólo HTML") << "" << "ayuda/index.html" << "share/molvaren/ITACA.chm";
        QTest::newRow("los dos: el de junto") << "ITACA.chm" << "ITACA.chm" << "bin/ITACA.chm";
        QTest::newRow("ninguno: junto al programa, para el mensaje") << "" << "" << "bin/ITACA.chm";
    }

    void fichero()
    {
        QFETCH(QString, junto);
        QFETCH(QString, instalada);
        QFETCH(QString, esperado);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        QDir().mkpath(d.filePath(QStringLiteral("bin")));
        if (!junto.isEmpty())
            Escribir(d.filePath(QStringLiteral("bin/") + junto), "x");
        if (!instalada.isEmpty())
            Escribir(d.filePath(QStringLiteral("share/molvaren/") + instalada), "x");
        // The program folder is set to bin; the result is compared as a full path under the
        // temporary folder.
        molvaren::pruebas::PonerCarpetaPrograma(d.filePath(QStringLiteral("bin")));
        QCOMPARE(Ayuda::Fichero(), d.filePath(esperado));
    }
};

// Runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(PruebaAbrirAyuda)
#include "test_abrir_ayuda_posix.moc"
