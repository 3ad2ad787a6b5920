// La ventana principal: disposición y textos, línea de órdenes, bandera del
// anfitrión, ayuda y estado tras una ejecución terminada, rechazada o
// fallida.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <filesystem>

#include "CarpetaProgramaPrueba.h"
#include "ApoyoVentanas.h"
#include "Disposicion.h"
#include "RespondeModales.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "shell/Ayuda.h"
#include "shell/Estilo.h"
#include "shell/LineaOrdenes.h"
#include "shell/MainForm.h"
#include "shell/PanelDegradado.h"

using namespace molvaren;
using namespace molvaren::ventanas;
using molvaren::pruebas::RespondeModales;

using molvaren::pruebas::DatoPrueba;
using molvaren::pruebas::ElegirPlantilla;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::SolucVacia;
using molvaren::pruebas::TeclaEnCopias;
namespace {

// Con horario de grupos de M: el grupo 1B se queda sin clases.
QByteArray DocumentoConHorario()
{
    // On a failed open this returns an empty array, so a test that writes it gets an empty
    // document and fails later in the conversion, not here.
    QFile f(QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro_con_horario.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// PROFT con 1, 2 y 3 filas, una confirmación tras otra: quedan dos copias,
// la vieja con la de una fila y la nueva con la de dos.
void TresVersiones(const QString& ktemp)
{
    // A new BaseTablas per pass makes each of the three passes a separate confirmation. The rows
    // are added with no field set, because only their count matters and FilasProft reads it back.
    for (int filas : {1, 2, 3}) {
        BaseTablas base(std::filesystem::path(ktemp.toStdWString()));
        Tabla& p = base.Recrear("PROFT");
        for (int i = 0; i < filas; ++i) {
            p.Anadir();
            p.Grabar();
        }
        base.Confirmar();
    }
}

// Reads PROFT.DBF straight from disk, so it counts what the last confirmation or restore left: 3
// right after TresVersiones, 1 after putting back the oldest copy.
size_t FilasProft(const QString& ktemp)
{
    return LeerDbf(std::filesystem::path(ktemp.toStdWString()) / "PROFT.DBF", "PROFT").NumFilas();
}

// The "<no existe>" result lets a test compare a missing file as a string. Latin-1 maps each byte
// to one character, so "\r\n" in the INI compares exactly.
QString Leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no existe>");
    return QString::fromLatin1(f.readAll());
}

} // namespace

// Each slot runs in its own temporary folder made by init. Both the program folder and
// MOLVAREN_KTEMP point inside it, so no test sees another's INI, tables or backup copies.
class PruebaVentanaPrincipal : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup. Deleting the QTemporaryDir removes the folder with
    // everything the window wrote.
    QTemporaryDir* dir = nullptr;
    // programa holds Horavex.ini and is where the help file is looked for, ktemp holds the tables,
    // and xml is the working copy of the document.
    QString programa, ktemp, xml;

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        programa = dir->filePath(QStringLiteral("programa"));
        ktemp = dir->filePath(QStringLiteral("ktemp"));
        xml = dir->filePath(QStringLiteral("centro.xml"));
        QDir().mkpath(programa);
        QDir().mkpath(ktemp);
        // The document is written from the test data each time, so a test that rewrites or
        // truncates xml does not affect the next one.
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DatoPrueba("centro/dos_plantillas.xml"));
        f.close();
        molvaren::pruebas::PonerCarpetaPrograma(programa);
        // Set before any TMForm is built, so every window of the test reads and writes its tables
        // here.
        qputenv("MOLVAREN_KTEMP", ktemp.toLocal8Bit());
        // An empty opener is the starting state. Only ayuda() installs one that records requests.
        Ayuda::PonerAbridor({});
    }

    void cleanup()
    {
        // Reset again here because ayuda() installs a lambda that captures a local list by
        // reference, and that list no longer exists once the slot returns.
        Ayuda::PonerAbridor({});
        delete dir;
        dir = nullptr;
    }

    // Lo que ve el usuario de cada control: su texto, su tema de ayuda, que
    // queda dentro de su panel y que el texto cabe sin cortarse.
    void disposicion_data()
    {
        // Columns: the objectName to find, its exact visible text, and the help context
        // ContextoAyuda must report for it.
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("contexto");
        // Panels have no text and share context 3. Among the rows, only Button1 reports context 1.
        QTest::newRow("Draw3D1") << "Draw3D1" << "" << 3;
        QTest::newRow("Draw3D2") << "Draw3D2" << "" << 3;
        QTest::newRow("Draw3D3") << "Draw3D3" << "" << 3;
        // The trailing space is part of the expected text; QCOMPARE matches it exactly.
        QTest::newRow("Label3") << "Label3" << "Transformar datos desde ITACA hacia Horavex " << 3;
        QTest::newRow("Label4") << "Label4" << "Transformar datos desde Horavex hacia ITACA" << 3;
        QTest::newRow("BExportar") << "BExportar" << "Aceptar" << 3;
        QTest::newRow("BImportar") << "BImportar" << "Aceptar" << 3;
        QTest::newRow("BClose") << "BClose" << "&Salir" << 3;
        QTest::newRow("Button1") << "Button1" << "F1 Ayuda" << 1;
        QTest::newRow("ListBoxPlanti") << "ListBoxPlanti" << "" << 3;
    }

    // Buttons and labels are measured against their own size. Panels are only checked for text and
    // help context, because they fill the window.
    void disposicion()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(int, contexto);
        TMForm f({});
        f.show();
        QWidget* w = f.findChild<QWidget*>(nombre);
        QVERIFY(w);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(b->text(), texto);
            // The '&' is removed before measuring because it only marks the mnemonic and is not
            // drawn. For example, "&Salir" is measured as "Salir". A button with an icon also
            // needs the icon width plus 4.
            const int ancho = b->fontMetrics().horizontalAdvance(QString(texto).remove(QLatin1Char('&'))) +
                              (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            QVERIFY2(ancho <= b->width(), qPrintable(QStringLiteral("%1 no cabe").arg(texto)));
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QCOMPARE(l->text(), texto);
            // A wrapped label fits if the height it needs at its current width is no greater than
            // the height it has.
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(QStringLiteral("%1 no cabe").arg(texto)));
        }
        // Los controles, dentro de su panel (los paneles llenan la ventana).
        if (!nombre.startsWith(QStringLiteral("Draw3D")) && w->isVisibleTo(&f))
            QVERIFY(w->parentWidget()->rect().contains(w->geometry()));
        // Checked for every row, including hidden ones such as ListBoxPlanti.
        QCOMPARE(ContextoAyuda(w), contexto);
    }

    // Ningún control visible tapa a otro del mismo panel; de un rótulo cuenta
    // lo que ocupa su texto.
    void sinSolapes()
    {
        // Panels are checked one at a time: only controls inside the same panel are compared.
        TMForm f({});
        f.show();
        for (const char* panel : {"Draw3D1", "Draw3D2", "Draw3D3"}) {
            // Solapes returns one entry per overlap found. The entries are joined into the failure
            // message so every clash shows at once.
            const QStringList solapes = molvaren::pruebas::Solapes(Hijo<QWidget>(f, panel), &f);
            QVERIFY2(solapes.isEmpty(), qPrintable(solapes.join(QStringLiteral(", "))));
        }
    }

    // The window is not shown here: size, position and flags must already be right after
    // construction.
    void ventanaYRotulos()
    {
        TMForm f({});
        QCOMPARE(f.windowTitle(), QStringLiteral("Exportar e importar datos entre Horavex e ITACA"));
        QCOMPARE(f.size(), QSize(632, 266));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        // This is the independent position. errorDeVentanaAlArrancar expects the same point when
        // the command line is rejected, and paneles expects (0, 0) when embedded.
        QCOMPARE(f.pos(), QPoint(194, 167));
        QCOMPARE(f.font().pixelSize(), 11);

        auto* combo = Hijo<QComboBox>(f, "ComboBoxValCast");
        QCOMPARE(combo->geometry().topLeft(), QPoint(168, 68));
        QCOMPARE(combo->width(), 133);
        QVERIFY(combo->isEditable());
        // Editable with two items: any other text typed in stays as typed (see
        // idiomaEscritoVaYVuelve).
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("VALENCIÁ"));
        QCOMPARE(combo->itemText(1), QStringLiteral("CASTELLANO"));
        QCOMPARE(combo->currentText(), QStringLiteral("VALENCIÁ"));
        QVERIFY(combo->font().bold());

        QCOMPARE(Hijo<QLabel>(f, "Label9")->text(), QStringLiteral("Recoger Textos en:"));
        QCOMPARE(Hijo<QLabel>(f, "Label9")->pos(), QPoint(6, 73));
        QCOMPARE(Hijo<QLabel>(f, "Label1")->text(), QStringLiteral("Molvaren para HV15 V-1.2"));
        QCOMPARE(Hijo<QLabel>(f, "Label1")->pos(), QPoint(8, 72));
        QCOMPARE(Hijo<QLabel>(f, "Label3")->font().pixelSize(), 16);
        QVERIFY(Hijo<QLabel>(f, "Label3")->wordWrap());
        // Hidden at start. After a successful conversion it holds the session lines of the chosen
        // template (see ejecucionTerminada).
        QVERIFY(Hijo<QListWidget>(f, "ListBoxPlanti")->isHidden());

        // Each gradient panel keeps three colours; both panels are compared to their exact RGB
        // values.
        auto* d2 = Hijo<PanelDegradado>(f, "Draw3D2");
        QCOMPARE(d2->Inicio(), QColor(0xF9, 0xD3, 0x7D));
        QCOMPARE(d2->Medio(), QColor(Qt::white));
        QCOMPARE(d2->Fin(), QColor(0xFF, 0xEE, 0xDD));
        auto* d1 = Hijo<PanelDegradado>(f, "Draw3D1");
        QCOMPARE(d1->Inicio(), QColor(0xC2, 0xCD, 0xFE));
        QCOMPARE(d1->Medio(), QColor(0xCF, 0xF2, 0xFE));
        QCOMPARE(d1->Fin(), QColor(0xCC, 0xD8, 0xE6));

        // Orden de tabulación: Salir, Ayuda, Restaurar copia, Aceptar (exportar), idioma, Aceptar (importar).
        QCOMPARE(molvaren::pruebas::OrdenTabulacion(Hijo<QWidget>(f, "BClose"), &f),
                 (QStringList{"BClose", "Button1", "BRestaurar", "BExportar", "ComboBoxValCast", "BImportar"}));
    }

    // Only exactly two parameters give an embedded window. The first is a case-insensitive
    // direction, and anything unknown becomes Ambas. The second is parsed as plain hexadecimal
    // into ventanaAnfitriona.
    void lineaOrdenes_data()
    {
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<bool>("incrustado");
        QTest::addColumn<int>("direccion");
        QTest::addColumn<qulonglong>("ventana");
        QTest::addColumn<QString>("error");
        // Zero, one or three parameters are not an error: the window just runs independently with
        // no host window.
        QTest::newRow("ninguno") << QStringList{} << false << 0 << 0ull << "";
        QTest::newRow("uno") << QStringList{"exportar"} << false << 0 << 0ull << "";
        QTest::newRow("tres") << QStringList{"exportar", "1A", "x"} << false << 0 << 0ull << "";
        // Mixed case in both parameters is accepted: "1a2B" parses to 0x1a2b.
        QTest::newRow("exportar_mayusculas") << QStringList{"EXPORTAR", "1a2B"} << true
                                             << int(Direccion::Exportar) << 0x1a2bull << "";
        QTest::newRow("importar") << QStringList{"Importar", "ff"} << true << int(Direccion::Importar) << 0xffull
                                  << "";
        QTest::newRow("otra_direccion") << QStringList{"ambas", "10"} << true << int(Direccion::Ambas) << 0x10ull
                                        << "";
        QTest::newRow("no_hexadecimal") << QStringList{"exportar", "12G"} << false << 0 << 0ull
                                        << "'$12G' no es un valor entero válido";
        // An empty second parameter is an error, not zero. The message quotes the value after a
        // '$'.
        QTest::newRow("vacio") << QStringList{"exportar", ""} << false << 0 << 0ull
                               << "'$' no es un valor entero válido";
        // Prefixes and signs are rejected: only bare hex digits parse.
        QTest::newRow("con_prefijo") << QStringList{"exportar", "0x1F"} << false << 0 << 0ull
                                     << "'$0x1F' no es un valor entero válido";
        QTest::newRow("con_signo") << QStringList{"exportar", "-1"} << false << 0 << 0ull
                                   << "'$-1' no es un valor entero válido";
        // Seventeen hex digits need 68 bits, more than a 64-bit value holds, so the value is
        // rejected.
        QTest::newRow("demasiado_largo") << QStringList{"exportar", "1234567890ABCDEF0"} << false << 0 << 0ull
                                         << "'$1234567890ABCDEF0' no es un valor entero válido";
    }

    // When there is no error the optional is empty, and value_or turns that into the empty string
    // the data rows use.
    void lineaOrdenes()
    {
        QFETCH(QStringList, parametros);
        QFETCH(bool, incrustado);
        QFETCH(int, direccion);
        QFETCH(qulonglong, ventana);
        QFETCH(QString, error);
        LineaOrdenes l = LineaOrdenes::Leer(parametros);
        QCOMPARE(l.incrustado, incrustado);
        QCOMPARE(int(l.direccion), direccion);
        QCOMPARE(qulonglong(l.ventanaAnfitriona), ventana);
        QCOMPARE(l.error.value_or(QString()), error);
    }

    // Independent, panel 2 is (0,0,315,169) and panel 3 is (316,0,317,169). With a single
    // direction, the panel kept visible grows to the whole 632x266 window. The hidden one keeps
    // its independent geometry.
    void paneles_data()
    {
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<bool>("ve2");
        QTest::addColumn<bool>("ve3");
        QTest::addColumn<QRect>("geometria2");
        QTest::addColumn<QRect>("geometria3");
        QTest::newRow("independiente") << QStringList{} << true << true << QRect(0, 0, 315, 169)
                                       << QRect(316, 0, 317, 169);
        QTest::newRow("exportar") << QStringList{"EXPORTAR", "1"} << true << false << QRect(0, 0, 632, 266)
                                  << QRect(316, 0, 317, 169);
        QTest::newRow("importar") << QStringList{"importar", "1"} << false << true << QRect(0, 0, 315, 169)
                                  << QRect(0, 0, 632, 266);
        // An unknown direction with a host window is still embedded but shows both panels, like
        // the independent layout.
        QTest::newRow("otra") << QStringList{"xx", "1"} << true << true << QRect(0, 0, 315, 169)
                              << QRect(316, 0, 317, 169);
    }

    void paneles()
    {
        QFETCH(QStringList, parametros);
        QFETCH(bool, ve2);
        QFETCH(bool, ve3);
        QFETCH(QRect, geometria2);
        QFETCH(QRect, geometria3);
        TMForm f(parametros);
        QCOMPARE(!Hijo<QWidget>(f, "Draw3D2")->isHidden(), ve2);
        QCOMPARE(!Hijo<QWidget>(f, "Draw3D3")->isHidden(), ve3);
        QCOMPARE(Hijo<QWidget>(f, "Draw3D2")->geometry(), geometria2);
        QCOMPARE(Hijo<QWidget>(f, "Draw3D3")->geometry(), geometria3);
        // Every non-empty list in the data has two parameters, so here non-empty means embedded.
        QCOMPARE(f.Estado().ModoIncrustado, !parametros.isEmpty());
        if (f.Estado().ModoIncrustado) {
            // Embedded, the window has no frame and sits at the origin of the host area.
            QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(f.pos(), QPoint(0, 0));
        }
    }

    // La bandera sólo se escribe incrustada; el resto del INI no cambia.
    void bandera_data()
    {
        // antes is written to the INI before the window is built; the empty string means no file.
        // despues is the full expected content after closing.
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::newRow("independiente_no_escribe") << QStringList{"a", "b", "c"} << "" << "<no existe>";
        QTest::newRow("incrustado_crea") << QStringList{"exportar", "1"} << ""
                                         << "[Transformadores]\r\nTransformado=0\r\n";
        // The section is found in any letter case, and its spelling is kept. The comment line and
        // the other section survive unchanged; only the value goes from 1 to 0.
        QTest::newRow("incrustado_sustituye")
            << QStringList{"otra", "1"} << "; Horavex\r\n[transformadores]\r\nTransformado=1\r\n[Otra]\r\nA=b\r\n"
            << "; Horavex\r\n[transformadores]\r\nTransformado=0\r\n[Otra]\r\nA=b\r\n";
    }

    void bandera()
    {
        QFETCH(QStringList, parametros);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        const QString ini = QDir(programa).filePath(QStringLiteral("Horavex.ini"));
        if (!antes.isEmpty()) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(antes.toLatin1());
        }
        TMForm f(parametros);
        // The spy is attached before show and close so it catches the signal emitted while
        // closing.
        QSignalSpy fin(&f, &TMForm::CerradaIncrustada);
        f.show();
        // close() returns true: the flag write succeeded, otherwise the close would be refused
        // (see banderaQueNoSePuedeEscribir).
        QVERIFY(f.close());
        QCOMPARE(Leer(ini), despues);
        // Sólo incrustada pide terminar el proceso al cerrarse.
        QCOMPARE(fin.count(), parametros.size() == 2 ? 1 : 0);
    }

    // Incrustada, la bandera dice 0 desde que arranca: si el programa muere
    // sin cerrarse, el anfitrión no lee el 1 de una ejecución anterior.
    void banderaACeroAlArrancar()
    {
        // The value 1 left behind simulates an earlier run that finished its conversion.
        const QString ini = QDir(programa).filePath(QStringLiteral("Horavex.ini"));
        QFile viejo(ini);
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("[Transformadores]\r\nTransformado=1\r\n");
        viejo.close();
        {
            // The braces destroy the independent window before the embedded one is built. The INI
            // is read while it still exists, to show that construction alone does not touch it.
            TMForm independiente({});
            QCOMPARE(Leer(ini), QStringLiteral("[Transformadores]\r\nTransformado=1\r\n"));
        }
        TMForm f({"exportar", "1"});
        // Read right after the constructor, before show: the embedded window resets the flag on
        // construction.
        QCOMPARE(Leer(ini), QStringLiteral("[Transformadores]\r\nTransformado=0\r\n"));
        f.show();
        QVERIFY(f.close());
    }

    // Una confirmación de tablas cortada se arregla al abrir la ventana, y se
    // dice en una línea.
    void confirmacionCortadaSeArreglaAlArrancar()
    {
        // A staged table file and a journal that names it. Together they stand for a confirmation
        // interrupted halfway.
        QFile tabla(QDir(ktemp).filePath(QStringLiteral(".PROFT.DBF.nuevo-1-0000000000000001")));
        QVERIFY(tabla.open(QIODevice::WriteOnly));
        tabla.close();
        QFile diario(QDir(ktemp).filePath(QStringLiteral(".molvaren-diario")));
        QVERIFY(diario.open(QIODevice::WriteOnly));
        // The journal names PROFT.DBF and the staged file above. Its exact content is what the
        // window reads to decide what to undo.
        diario.write("molvaren-diario 1\nS PROFT.DBF .PROFT.DBF.nuevo-1-0000000000000001 -\nfin\nrenombrando\n");
        diario.close();
        RespondeModales modales;
        TMForm f({});
        f.show();
        // Startup problems are only shown when MostrarErrorArranque is called, and that is why it
        // is called after show.
        f.MostrarErrorArranque();
        QCOMPARE(modales.Textos(), QStringList{QStringLiteral(
                                       "Se han dejado como estaban los ficheros de una confirmación que quedó "
                                       "cortada (PROFT.DBF).")});
        // The journal and the staged file are removed, and PROFT.DBF is not created: ktemp goes
        // back to before the confirmation, when it had no PROFT.
        QVERIFY(!QFile::exists(diario.fileName()));
        QVERIFY(!QFile::exists(tabla.fileName()));
        QVERIFY(!QFile::exists(QDir(ktemp).filePath(QStringLiteral("PROFT.DBF"))));
    }

    void banderaQueNoSePuedeEscribir()
    {
        // Una carpeta con el nombre del INI: no se puede escribir.
        QDir(programa).mkdir(QStringLiteral("Horavex.ini"));
        RespondeModales modales;
        TMForm f({"exportar", "1"});
        f.show();
        // A failed flag write keeps the window open instead of closing with a host flag it could
        // not set.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(modales.Vistos().size(), size_t(1));
        const auto& v = modales.Vistos().front();
        QCOMPARE(v.icono, QMessageBox::Critical);
        // The text is the literal English prefix plus the INI path with native separators, so the
        // path matches how the system shows it.
        QCOMPARE(v.texto, QStringLiteral("Unable to write to ") +
                              QDir::toNativeSeparators(QDir(programa).filePath(QStringLiteral("Horavex.ini"))));
        QCOMPARE(v.botones, QStringList{QStringLiteral("Aceptar")});
        // Ya arreglado, se cierra.
        QDir(programa).rmdir(QStringLiteral("Horavex.ini"));
        // With the directory removed, the same window closes normally: the refusal does not leave
        // it stuck.
        QVERIFY(f.close());
    }

    // "zz" is not hex, so the command line is rejected. The window runs independently at the
    // independent position, and the error appears only on MostrarErrorArranque.
    void errorDeVentanaAlArrancar()
    {
        RespondeModales modales;
        TMForm f({"exportar", "zz"});
        f.show();
        f.MostrarErrorArranque();
        QVERIFY(!f.Estado().ModoIncrustado);
        QCOMPARE(modales.Textos(), QStringList{QStringLiteral("'$zz' no es un valor entero válido")});
        QCOMPARE(modales.Vistos().front().icono, QMessageBox::Critical);
        QCOMPARE(f.pos(), QPoint(194, 167));
    }

    void ayuda()
    {
        QList<QPair<QString, int>> pedidas;
        // Records each request instead of opening anything; returning nullopt reports no error to
        // the window.
        Ayuda::PonerAbridor([&pedidas](const QString& fichero, int contexto) -> std::optional<QString> {
            pedidas.append({fichero, contexto});
            return std::nullopt;
        });
        TMForm f({});
        f.show();
        // Waiting for exposure lets the focus set below take effect, so the F1 key clicks reach
        // the focused control.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Hijo<QPushButton>(f, "Button1")->click();
        auto* combo = Hijo<QComboBox>(f, "ComboBoxValCast");
        combo->setFocus();
        // F1 asks for the help of the focused control: the combo gives context 1 and BClose gives
        // 3. Clicking Button1 first gives 0. That makes the expected list {chm,0},{chm,1},{chm,3}.
        QTest::keyClick(combo, Qt::Key_F1);
        auto* salir = Hijo<QPushButton>(f, "BClose");
        salir->setFocus();
        QTest::keyClick(salir, Qt::Key_F1);
        // Con las barras del sistema: la ruta sale en los mensajes.
        const QString chm = QDir::toNativeSeparators(QDir(programa).filePath(QStringLiteral("ITACA.chm")));
        QCOMPARE(pedidas, (QList<QPair<QString, int>>{{chm, 0}, {chm, 1}, {chm, 3}}));
    }

    void ayudaQueFalta()
    {
        // With no opener installed and no ITACA.chm in the program folder, exactly one message box
        // appears.
        RespondeModales modales;
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "Button1")->click();
        QCOMPARE(modales.Vistos().size(), size_t(1));
        QVERIFY(modales.Vistos().front().texto.startsWith(QStringLiteral("No se encuentra el archivo de ayuda")));
    }

    // Un idioma escrito a mano en la ventana llega tal cual al diálogo y
    // vuelve de él tal cual; la rejilla lo toma por valenciano.
    void idiomaEscritoVaYVuelve()
    {
        QString enElDialogo;
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar([&enElDialogo](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBoxValCast"));
            // Read before editing, to prove the main window's text reached the dialog unchanged.
            enElDialogo = combo->currentText();
            combo->setEditText(QStringLiteral("català"));
            w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"))->click();
        });
        TMForm f({});
        f.show();
        // "castellano" in lower case is not one of the two items, so it stays as free text.
        Hijo<QComboBox>(f, "ComboBoxValCast")->setEditText(QStringLiteral("castellano"));
        Hijo<QPushButton>(f, "BExportar")->click();

        QVERIFY2(modales.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(modales.Vistos().back().texto));
        QCOMPARE(enElDialogo, QStringLiteral("castellano"));
        // The text chosen in the dialog comes back into the main window exactly as typed.
        QCOMPARE(Hijo<QComboBox>(f, "ComboBoxValCast")->currentText(), QStringLiteral("català"));
        QVERIFY(f.Estado().Elecciones.IdiomaTextos == Idioma::Otro);
        BaseTablas tablas(ktemp.toStdString());
        Tabla& dias = tablas.Abrir("DIASHORAST");
        dias.Primero();
        // Only the first row of DIASHORAST is checked. Its day name shows which language the grid
        // used for an unrecognised language text.
        QCOMPARE(dias.LeerTexto("TEXTODIA"), std::string("Dilluns"));
    }

    void ejecucionTerminada()
    {
        // With ResponderFichero answering the file dialog, the first recorded modal is the
        // template dialog.
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar([](QWidget* w) {
            // Cambia el idioma en el diálogo: vuelve a la ventana principal.
            w->findChild<QComboBox*>(QStringLiteral("ComboBoxValCast"))->setEditText(QStringLiteral("CASTELLANO"));
            w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"))->click();
        });
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();

        QCOMPARE(modales.Vistos().front().clase, QStringLiteral("molvaren::ventanas::TPlantillas"));
        QVERIFY2(modales.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(modales.Vistos().back().texto));
        QCOMPARE(modales.Vistos().back().titulo, QStringLiteral("Molvaren"));
        // Aceptar y, siempre, el detalle con lo que cuenta la línea de órdenes.
        QCOMPARE(modales.Vistos().back().botones.size(), 2);
        QCOMPARE(modales.Vistos().back().botones.front(), QStringLiteral("Aceptar"));
        QVERIFY(modales.Vistos().back().detalle.startsWith(QStringLiteral("Fichero: ")));
        // A success sets ResultadoProceso to 1 and disables both action buttons; only BClose stays
        // usable.
        QCOMPARE(f.Estado().ResultadoProceso, 1);
        QVERIFY(!Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(!Hijo<QPushButton>(f, "BImportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "BClose")->isEnabled());
        QVERIFY(f.isVisible());
        QCOMPARE(Hijo<QComboBox>(f, "ComboBoxValCast")->currentText(), QStringLiteral("CASTELLANO"));
        auto* lista = Hijo<QListWidget>(f, "ListBoxPlanti");
        // After the conversion the hidden list holds the session lines of template M: two of them
        // here.
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), QStringLiteral(" 1 de 08:00 a 08:55"));
        QCOMPARE(f.Estado().Elecciones.PlantillaElegida, std::string("M"));
        QVERIFY(!QApplication::overrideCursor());
        // The conversion's tables are already in ktemp when the final message is shown.
        QVERIFY(QFile::exists(QDir(ktemp).filePath(QStringLiteral("DIASHORAST.DBF"))));
    }

    // Las dos preguntas de la conversión, con su caja de confirmación y sus
    // textos exactos: No a cargar todas las plantillas, Sí a quitar.
    void preguntasDeLaConversion()
    {
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(DocumentoConHorario());
        f.close();
        RespondeModales modales;
        modales.ResponderFichero(xml);
        // The answers are prepared in the order the dialogs should appear: the template, No to
        // loading all templates, then Sí to removing groups without classes.
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&No")));
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&Si")));
        TMForm ventana({});
        ventana.show();
        Hijo<QPushButton>(ventana, "BExportar")->click();

        // The heading is padded with 23 spaces before and 25 after, and both confirmation texts
        // are compared to it character by character.
        const QString importante = QString(23, u' ') + QStringLiteral("!!! I M P O R T A N T E !!!") + QString(25, u' ');
        const QString plantillas =
            importante + QStringLiteral("\r\nSe han encontrado Datos que pueden pertenecer a varias Plantillas Horarias."
                                        "\r\nRECOMENDAMOS IMPORTAR SOLAMENTE LOS DATOS PERTENECIENTES A UNA SOLA PLANTILLA."
                                        "\r\nSi quiere Importar los Datos de todas las Plantillas Pulse el Botón \"Sí\"."
                                        "\r\nPara Importar solo los Datos de la Plantilla seleccionada,Pulse el Botón \"No\"."
                                        "\r\n(Recomendamos Pulsar \"No\", y trabajar solo con datos de una Plantilla.)");
        const QString sinClases =
            importante + QStringLiteral("\r\nExisten Grupos de Clase y Profesores que NO tienen Clases en esta Plantilla."
                                        "\r\nTanto, QUITAR como DEJAR estos Grupos y Profesores, No afectará al Horario."
                                        "\r\n¿Quieren quitar dichos Grupos y Profesores, del Horario que se va a Importar?.");
        const auto& vistos = modales.Vistos();
        // Four modals: the template dialog, the two confirmations, and the final message.
        QCOMPARE(vistos.size(), size_t(4));
        QCOMPARE(vistos[1].texto, plantillas);
        QCOMPARE(vistos[2].texto, sinClases);
        // Both confirmations share the same title, buttons and icon.
        for (size_t i : {size_t(1), size_t(2)}) {
            QCOMPARE(vistos[i].titulo, QStringLiteral("Confirmación"));
            QCOMPARE(vistos[i].botones, (QStringList{QStringLiteral("&Si"), QStringLiteral("&No")}));
            QCOMPARE(vistos[i].icono, QMessageBox::Question);
        }
        QVERIFY2(vistos[3].texto.startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(vistos[3].texto));
        // Answering No to all templates shows up in the final message as loading only template M.
        QVERIFY2(vistos[3].texto.contains(QStringLiteral("se ha cargado sólo el horario de la plantilla M")),
                 qPrintable(vistos[3].texto));
    }

    void ejecucionTerminadaIncrustadaCierra()
    {
        RespondeModales modales;
        modales.ResponderFichero(xml);
        TMForm f({"exportar", "1"});
        f.show();
        // No answer is prepared for any dialog; the check is on the outcome: an embedded success
        // hides the window and writes flag 1.
        Hijo<QPushButton>(f, "BExportar")->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(Leer(QDir(programa).filePath(QStringLiteral("Horavex.ini"))),
                 QStringLiteral("[Transformadores]\r\nTransformado=1\r\n"));
    }

    // Un fichero que falta: la caja de siempre y, incrustada, -1 y la
    // ventana cerrada. Cancelar el diálogo no es una falta: no pasa nada y la
    // bandera sigue en 0.
    void ejecucionRechazada_data()
    {
        // mensajes holds the first line of each message box, in order. The aviso is kept whole.
        QTest::addColumn<bool>("incrustado");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("cancela");
        QTest::addColumn<QStringList>("mensajes");   // su primera línea
        const QString aviso = QStringLiteral(
            "Deberá Abrir el fichero XML de ITACA,\ndesde el cual realizó la Importación a Horavex");
        for (bool incrustado : {false, true}) {
            // The suffix doubles every row name for the embedded case.
            const QByteArray sufijo = incrustado ? "_incrustado" : "";
            // Exporting a missing file shows a single message.
            QTest::newRow("exportar" + sufijo) << incrustado << "BExportar" << false << QStringList{"No existe archivo"};
            // Importing shows the aviso first, then its own message.
            QTest::newRow("importar" + sufijo)
                << incrustado << "BImportar" << false << QStringList{aviso, "No existe archivo XML o Solución."};
            // Cancelling export shows nothing, while cancelling import still shows the aviso that
            // comes before the file dialog.
            QTest::newRow("exportar_cancela" + sufijo) << incrustado << "BExportar" << true << QStringList{};
            QTest::newRow("importar_cancela" + sufijo) << incrustado << "BImportar" << true << QStringList{aviso};
        }
    }

    void ejecucionRechazada()
    {
        QFETCH(bool, incrustado);
        QFETCH(QString, boton);
        QFETCH(bool, cancela);
        QFETCH(QStringList, mensajes);
        RespondeModales modales;
        // An empty path answers the file dialog with cancel. Otherwise it picks a file that does
        // not exist in ktemp.
        modales.ResponderFichero(cancela ? QString() : QDir(ktemp).filePath(QStringLiteral("no-esta.xml")));
        // Two parameters with an unknown direction make the window embedded with both panels.
        TMForm f(incrustado ? QStringList{"otra", "1"} : QStringList{});
        f.show();
        Hijo<QPushButton>(f, boton.toLatin1().constData())->click();
        QStringList primeras;
        for (const QString& t : modales.Textos())
            primeras << t.section(QLatin1Char('\n'), 0, t.startsWith(QStringLiteral("Deberá")) ? 1 : 0);
        QCOMPARE(primeras, mensajes);
        QVERIFY(Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "BImportar")->isEnabled());
        // Only a missing file while embedded counts as a failure: the window closes and
        // ResultadoProceso becomes -1. Cancelling leaves it visible with 0.
        const bool falta = incrustado && !cancela;
        QCOMPARE(f.isVisible(), !falta);
        QCOMPARE(f.Estado().ResultadoProceso, falta ? -1 : 0);
        const QString ini = Leer(QDir(programa).filePath(QStringLiteral("Horavex.ini")));
        // Independent, the INI is never written. Embedded, it holds -1 after a missing file and
        // the startup 0 after cancelling.
        QCOMPARE(ini, !incrustado ? QStringLiteral("<no existe>")
                      : falta     ? QStringLiteral("[Transformadores]\r\nTransformado=-1\r\n")
                                  : QStringLiteral("[Transformadores]\r\nTransformado=0\r\n"));
    }

    // La exportación entera desde BImportar, incrustada: aviso, plantilla,
    // curso, documento escrito junto al fichero, lo dejado fuera en el
    // mensaje final, botones apagados, bandera 1 y la ventana cerrada.
    void exportacionTerminadaIncrustadaCierra()
    {
        QFile doc(xml);
        QVERIFY(doc.open(QIODevice::WriteOnly | QIODevice::Truncate));
        doc.write(DocumentoConHorario());
        doc.close();
        {
            RespondeModales conversion;
            conversion.ResponderFichero(xml);
            conversion.Preparar(ElegirPlantilla(QStringLiteral("M")));
            TMForm c({});
            c.show();
            Hijo<QPushButton>(c, "BExportar")->click();
            QVERIFY2(conversion.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(conversion.Vistos().back().texto));
        }
        // Lo que deja el anfitrión: una clase colocada, otra de un grupo que
        // no está y otra sin colocar.
        const std::filesystem::path tablas(ktemp.toStdWString());
        // The first group and the first subject of the converted tables give real codes for the
        // sessions below.
        Tabla grupos = LeerDbf(tablas / "GRUPOST.DBF", "GRUPOST");
        grupos.Primero();
        Tabla asignaturas = LeerDbf(tablas / "ASIGNOMT.DBF", "ASIGNOMT");
        asignaturas.Primero();
        Tabla soluc = SolucVacia();
        // Three sessions at hour 1: a real group on day 1, an unknown group "NOESTA" on day 1, and
        // "NOESTA" on day 0. The result keeps a single horario_grupo, and the final message counts
        // one session left out.
        for (auto [dia, grupo] : {std::pair{1, grupos.LeerTexto("ABREV")}, {1, std::string("NOESTA")}, {0, std::string("NOESTA")}}) {
            soluc.Anadir();
            soluc.PonerTexto("ASIG", asignaturas.LeerTexto("COD"));
            soluc.PonerTexto("TAREA", "*479");
            soluc.PonerEntero("DIA", dia);
            soluc.PonerEntero("HORA", 1);
            soluc.PonerTexto("MARCO", "0");
            soluc.PonerTexto("CODGRUPO", grupo);
            soluc.Grabar();
        }
        // Overwrites the empty SOLUC written earlier in ktemp with these three rows.
        EscribirDbf(soluc, tablas / "SOLUC.DBF");

        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(RespondeModales::Cerrar);                  // aviso
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));     // plantilla
        // Embedded with "importar", so only panel 3 is visible and BImportar starts the export.
        TMForm f({"importar", "1"});
        f.show();
        Hijo<QPushButton>(f, "BImportar")->click();

        // Four modals in order: the aviso, the template dialog, the "Curso de destino" question,
        // and the final message.
        QCOMPARE(modales.Vistos().size(), size_t(4));
        QCOMPARE(modales.Vistos()[1].clase, QStringLiteral("molvaren::ventanas::TPlantillas"));
        QCOMPARE(modales.Vistos()[2].titulo, QStringLiteral("Curso de destino"));
        const QString fin = modales.Vistos().back().texto;
        QVERIFY2(fin.startsWith(QStringLiteral("Proceso finalizado")), qPrintable(fin));
        QVERIFY2(fin.contains(QStringLiteral("ResultadoHoravexcentro.xml")), qPrintable(fin));
        QVERIFY2(fin.contains(QStringLiteral("Se ha dejado fuera 1 sesión")), qPrintable(fin));
        // The result is written next to the document in the temporary folder, not in ktemp.
        const QString resultado = Leer(QDir(dir->path()).filePath(QStringLiteral("ResultadoHoravexcentro.xml")));
        QCOMPARE(resultado.count(QStringLiteral("<horario_grupo ")), 1);
        QVERIFY(resultado.contains(QStringLiteral("curso=\"2023\"")));
        QCOMPARE(f.Estado().ResultadoProceso, 1);
        QVERIFY(!Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(!Hijo<QPushButton>(f, "BImportar")->isEnabled());
        QVERIFY(!f.isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(Leer(QDir(programa).filePath(QStringLiteral("Horavex.ini"))),
                 QStringLiteral("[Transformadores]\r\nTransformado=1\r\n"));
    }

    // «Restaurar copia» enseña todas las copias, la más nueva arriba y
    // marcada; se elige una más vieja con las flechas e Intro, la pregunta la
    // describe y, con Sí, vuelve. Escape en la lista no pregunta nada.
    void restaurarUnaCopiaElegida()
    {
        // Three confirmations leave PROFT with 3 rows and two copies (1 and 2 rows).
        TresVersiones(ktemp);
        const auto copias = ListarCopias(std::filesystem::path(ktemp.toStdWString()));
        QCOMPARE(copias.size(), size_t(2));
        TMForm f({});
        f.show();
        auto* restaurar = Hijo<QPushButton>(f, "BRestaurar");
        QVERIFY(restaurar->isEnabled());

        RespondeModales modales;
        // Escape closes the list: only DialogoCopias is recorded, PROFT keeps 3 rows, and no new
        // copy is made.
        modales.Preparar(TeclaEnCopias(0, Qt::Key_Escape));
        restaurar->click();
        QCOMPARE(modales.Vistos().size(), size_t(1));
        QCOMPARE(modales.Vistos()[0].nombre, QStringLiteral("DialogoCopias"));
        QCOMPARE(FilasProft(ktemp), size_t(3));
        QCOMPARE(ListarCopias(std::filesystem::path(ktemp.toStdWString())).size(), size_t(2));

        modales.Olvidar();
        QStringList filas;
        QString marcada;
        // Records each row as date | tables (columns 0 and 3) and the marked row, then presses
        // Return on row 1, the older copy.
        modales.Preparar([&](QWidget* w) {
            auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("ListaCopias"));
            QVERIFY(lista);
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                filas << lista->topLevelItem(i)->text(0) + QStringLiteral(" | ") + lista->topLevelItem(i)->text(3);
            marcada = lista->currentItem() ? lista->currentItem()->text(0) : QString();
            TeclaEnCopias(1, Qt::Key_Return)(w);
        });
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&Si")));
        restaurar->click();
        // ListarCopias is ordered oldest first, so copias[1] is the newer one. The list dialog
        // shows them newest first, as the filas comparison proves.
        const QString nueva = QString::fromStdString(FechaCopia(copias[1].nombre));
        const QString vieja = QString::fromStdString(FechaCopia(copias[0].nombre));
        QCOMPARE(filas, (QStringList{nueva + QStringLiteral(" | PROFT.DBF"), vieja + QStringLiteral(" | PROFT.DBF")}));
        QCOMPARE(marcada, nueva);
        // Three modals: the list, the question, and the final message.
        QCOMPARE(modales.Vistos().size(), size_t(3));
        const auto& pregunta = modales.Vistos()[1];
        QCOMPARE(pregunta.porOmision, QStringLiteral("&No"));
        QVERIFY2(pregunta.texto.contains(QStringLiteral("copia de seguridad del ") + vieja) &&
                     pregunta.texto.contains(QStringLiteral("Vuelve a estar como estaba: PROFT.DBF.")),
                 qPrintable(pregunta.texto));
        const QString fin = modales.Vistos()[2].texto;
        QVERIFY2(fin.startsWith(QStringLiteral("Se ha vuelto a poner la copia de seguridad del ") + vieja), qPrintable(fin));
        // The older copy holds the one-row PROFT.
        QCOMPARE(FilasProft(ktemp), size_t(1));
        // La copia con lo de justo antes, por su nombre, es ahora la más nueva.
        const auto despues = ListarCopias(std::filesystem::path(ktemp.toStdWString()));
        // Restoring first saved the 3-row state as a new copy, so there are now three. It is the
        // last in the list and the final message names it.
        QCOMPARE(despues.size(), size_t(3));
        QVERIFY2(fin.contains(QString::fromStdString("la copia de seguridad " + despues.back().nombre)), qPrintable(fin));
        QVERIFY(!QApplication::overrideCursor());
    }

    void ejecucionFallida()
    {
        // El documento de siempre con una plantilla R cuya sesión tiene un
        // orden ilegible: la rejilla falla.
        QByteArray documento = DatoPrueba("centro/dos_plantillas.xml");
        // Inserted before the closing tags, so the rest of the document stays as in the other
        // tests.
        documento.replace("</plantillas_horario>",
                          "<plantilla_horario codigo=\"R\" descripcion_val=\"Rota\" descripcion_cas=\"Rota\" "
                          "turno=\"-\"/></plantillas_horario>");
        documento.replace("</sesiones_horario>",
                          "<sesion_horario plantilla=\"R\" dia_semana=\"L\" sesion_orden=\"xx\" "
                          "hora_desde=\"08:00\" hora_hasta=\"08:55\"/></sesiones_horario>");
        QFile doc(xml);
        QVERIFY(doc.open(QIODevice::WriteOnly | QIODevice::Truncate));
        doc.write(documento);
        doc.close();
        RespondeModales modales;
        modales.ResponderFichero(xml);
        // The broken template R is chosen, so the grid fails on the unreadable session order.
        modales.Preparar(ElegirPlantilla(QStringLiteral("R")));
        TMForm f({"exportar", "1"});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();

        // Two modals: the template dialog, then the error in place of the final message.
        QCOMPARE(modales.Vistos().size(), size_t(2));
        const auto& error = modales.Vistos().back();
        QCOMPARE(error.icono, QMessageBox::Critical);
        QCOMPARE(error.texto, QStringLiteral("'xx' no es un valor entero válido"));
        QCOMPARE(error.botones, QStringList{QStringLiteral("Aceptar")});
        QVERIFY(f.isVisible());
        QVERIFY(Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "BImportar")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // A failure inside the conversion leaves ResultadoProceso at 0, unlike a missing file,
        // which gives -1.
        QCOMPARE(f.Estado().ResultadoProceso, 0);
        // The failed run leaves ktemp empty: no table is written when the grid fails.
        QVERIFY(QDir(ktemp).isEmpty());

        // Otra vez, con la buena: termina y se cierra.
        modales.Olvidar();
        // The same window, still embedded, can run again. With template M it succeeds, so it
        // closes with result 1.
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        Hijo<QPushButton>(f, "BExportar")->click();
        QVERIFY2(modales.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(modales.Vistos().back().texto));
        QVERIFY(!f.isVisible());
        QCOMPARE(f.Estado().ResultadoProceso, 1);
    }
};

QTEST_MAIN(PruebaVentanaPrincipal)
#include "test_ventana_principal.moc"
