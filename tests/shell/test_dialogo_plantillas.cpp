// El diálogo de plantillas en pantalla: disposición, modos 0 y 2, cambio de
// idioma, código escrito, cierre, el teclado al abrirse y F1.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/programa/Interaccion.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"
#include "ApoyoVentanas.h"
#include "Disposicion.h"
#include "RespondeModales.h"
#include "shell/Ayuda.h"
#include "shell/Estilo.h"
#include "shell/Plantihoras.h"
#include "shell/TemasAyuda.h"
#include "shell/TextosIdioma.h"

using namespace molvaren;
using namespace molvaren::ventanas;
using molvaren::pruebas::RespondeModales;

using molvaren::pruebas::Hijo;
namespace {

// Test document that init writes into the temporary folder: two templates, M and T, whose
// descriptions differ by language. The sessions of M are listed out of order (order 10 before
// order 7) and include one on day X, so the tests can see how the dialog sorts and filters the
// list.
const char* const Documento = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro>
  <plantillas_horario>
    <plantilla_horario codigo="M" descripcion_val="Matí" descripcion_cas="Mañana" turno="Matí"/>
    <plantilla_horario codigo="T" descripcion_val="Vesprada" descripcion_cas="Tarde" turno="Vesprada"/>
  </plantillas_horario>
  <sesiones_horario>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="10" hora_desde="14:00" hora_hasta="14:55"/>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="7" hora_desde="08:00" hora_hasta="08:55"/>
    <sesion_horario plantilla="M" dia_semana="X" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55"/>
    <sesion_horario plantilla="T" dia_semana="L" sesion_orden="1" hora_desde="15:00" hora_hasta="15:55"/>
  </sesiones_horario>
</centro>
)";

// Collects the text of every row of the list in display order, so a test can compare the whole
// list in one step; an empty list gives an empty QStringList.
QStringList Lineas(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

class PruebaDialogoPlantillas : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    // Base request rebuilt by init for every test: the document is centro.xml in the temporary
    // folder, and that same folder also holds the tables.
    PeticionPlantillas peticion;

    // Works on a copy, so the base request keeps its default mode and only the returned request
    // carries the given one.
    PeticionPlantillas Peticion(ModoPlantillas modo) const
    {
        PeticionPlantillas p = peticion;
        p.modo = modo;
        return p;
    }

    // Muestra el diálogo y espera a que se active.
    static void Activar(TPlantillas& d)
    {
        d.show();
        // Short wait so the event loop handles the show and any work queued at opening before the
        // test looks at the widgets; tests that need keyboard focus also wait for the window to be
        // active.
        QTest::qWait(50);
    }

private slots:
    // Each test gets a fresh folder and a fresh request, so tables or mode left by an earlier test
    // cannot leak in.
    void init()
    {
        dir = new QTemporaryDir;
        peticion = PeticionPlantillas{};
        peticion.fichero = std::filesystem::path(dir->filePath(QStringLiteral("centro.xml")).toStdString());
        peticion.carpetaTablas = std::filesystem::path(dir->path().toStdString());
        QFile f(dir->filePath(QStringLiteral("centro.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The QFile closes when init ends, so the document is complete on disk before any dialog
        // reads it.
        f.write(Documento);
    }

    // Deleting the QTemporaryDir removes the document and any DIASHORAST table a test created.
    void cleanup() { delete dir; }

    // Lo fijado del diálogo, una vez: la ventana, su panel y cada control
    // con su sitio (tamaño 0: el de su texto o el del estilo), su texto y
    // su tema de ayuda. Después, lo que ve el usuario: todo dentro del panel
    // y sin cortar, nada tapado y el orden del tabulador.
    void disposicion_data()
    {
        // Each row names a control by objectName and gives its position and size inside the panel,
        // its text and its help context.
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("geometria");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("contexto");
        // Width and height 0 mean that only the position is checked for this label.
        QTest::newRow("Label9") << "Label9" << QRect(6, 10, 0, 0) << "Recoger Textos en: -------------->"
                                << ContextoPlantillas;
        QTest::newRow("ComboBoxValCast") << "ComboBoxValCast" << QRect(205, 6, 133, 0) << "" << ContextoPlantillas;
        QTest::newRow("LabelPlantillas")
            << "LabelPlantillas" << QRect(6, 33, 321, 33)
            << "Seleccione la Plantilla Horaria que quiere aplicar a su Horario en Horavex." << ContextoPlantillas;
        QTest::newRow("Label1") << "Label1" << QRect(228, 61, 67, 18) << "HORAS" << ContextoPlantillas;
        QTest::newRow("ComboBoxPlantilla") << "ComboBoxPlantilla" << QRect(8, 80, 129, 0) << "" << ContextoPlantillas;
        QTest::newRow("ListBox1") << "ListBox1" << QRect(168, 80, 197, 149) << "" << ContextoPlantillas;
        QTest::newRow("Label3") << "Label3" << QRect(2, 105, 63, 22) << "Horario:" << ContextoPlantillas;
        QTest::newRow("LabelNombre") << "LabelNombre" << QRect(2, 127, 162, 36) << "-" << ContextoPlantillas;
        QTest::newRow("Label2") << "Label2" << QRect(2, 185, 39, 22) << "Turno:" << ContextoPlantillas;
        QTest::newRow("LabelTurno") << "LabelTurno" << QRect(44, 185, 101, 23) << "-" << ContextoPlantillas;
        QTest::newRow("BitBtnContinuar") << "BitBtnContinuar" << QRect(255, 234, 89, 25) << "Continuar"
                                         << ContextoPlantillas;
    }

    // Builds a fresh dialog for every data row; conversion mode is used because that is the mode
    // that shows every listed control, the language combo included.
    void disposicion()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, geometria);
        QFETCH(QString, texto);
        QFETCH(int, contexto);
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), TextoValenciano);
        d.show();
        QWidget* w = d.findChild<QWidget*>(nombre);
        QVERIFY(w);
        // Every control must sit directly on the Draw3D4 panel, so the expected positions are
        // relative to the panel and not to the window.
        QCOMPARE(w->parentWidget(), Hijo<QWidget>(d, "Draw3D4"));
        QCOMPARE(w->pos(), geometria.topLeft());
        // A zero size skips that comparison. For example, ComboBoxValCast (205, 6, 133, 0) checks
        // x 205, y 6 and width 133, but not its height.
        if (geometria.width() > 0)
            QCOMPARE(w->width(), geometria.width());
        if (geometria.height() > 0)
            QCOMPARE(w->height(), geometria.height());
        // Text is compared only for labels and push buttons; the empty texts given for the combos
        // and the list are never used.
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), texto);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->text(), texto);
            QVERIFY(b->font().bold());
        }
        // NoCabe returns a description of what does not fit, and an empty string when the control
        // fits inside its parent.
        const QString falta = molvaren::pruebas::NoCabe(w);
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
        QCOMPARE(ContextoAyuda(w), contexto);
    }

    void ventana_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("orden");
        // The expected tab chain starts at the first name; export mode drops ComboBoxValCast
        // because it is hidden there.
        QTest::newRow("conversion") << int(ModoPlantillas::Conversion)
                                    << QStringList{"ComboBoxValCast", "ComboBoxPlantilla", "ListBox1", "BitBtnContinuar"};
        // Sin el idioma, que no se enseña.
        QTest::newRow("exportacion") << int(ModoPlantillas::Exportacion)
                                     << QStringList{"ComboBoxPlantilla", "ListBox1", "BitBtnContinuar"};
    }

    // En los dos modos, ya abierto (la exportación cambia rótulos y esconde
    // el idioma): ventana, panel, nada tapado y el orden del tabulador.
    void ventana()
    {
        QFETCH(int, modo);
        QFETCH(QStringList, orden);
        {
            // Records "M" as the template the tables were made with. The block destroys BaseTablas
            // after Confirmar and before the dialog opens. Without this table, export mode shows
            // an error message (see modo2SinRejilla), and this test checks that no message
            // appears.
            BaseTablas tablas(peticion.carpetaTablas);
            Tabla& t = tablas.Recrear("DIASHORAST");
            t.Anadir();
            t.PonerTexto("MARCOXML", "M");
            t.Grabar();
            tablas.Confirmar();
        }
        // Created before the dialog so that any message box opened while it is built or shown is
        // caught and recorded.
        RespondeModales modales;
        TPlantillas d(nullptr, Peticion(static_cast<ModoPlantillas>(modo)), TextoValenciano);
        QCOMPARE(d.windowTitle(), QStringLiteral("Plantillas Horarias"));
        QCOMPARE(d.size(), QSize(370, 265));
        QCOMPARE(d.pos(), QPoint(444, 334));
        // Size and position are fixed before showing, and the title bar has neither a minimize nor
        // a maximize button.
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        Activar(d);
        auto* panel = Hijo<QWidget>(d, "Draw3D4");
        QCOMPARE(panel->geometry(), QRect(0, 0, 369, 265));
        QCOMPARE(ContextoAyuda(panel), ContextoPlantillas);
        QVERIFY(d.rect().contains(panel->geometry()));
        // Only direct children visible relative to the dialog are checked, so the hidden language
        // combo in export mode does not count.
        for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&d)) {
                const QString falta = molvaren::pruebas::NoCabe(w);
                QVERIFY2(falta.isEmpty(), qPrintable(falta));
            }
        // "HORAS" va justo debajo de la cola de la segunda línea del rótulo.
        const QStringList solapes = molvaren::pruebas::Solapes(panel, &d, true);
        QVERIFY2(solapes.isEmpty(), qPrintable(solapes.join(QStringLiteral(", "))));
        // Hijo takes a const char*, hence the conversion of the first name in the expected order.
        QCOMPARE(molvaren::pruebas::OrdenTabulacion(Hijo<QWidget>(d, orden.front().toLatin1().constData()), &d),
                 orden);
        QVERIFY(modales.Vistos().empty());
        d.reject();
    }

    void aspecto()
    {
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), TextoValenciano);
        // Both combos accept typed text; the template combo has no completer, so typed text is not
        // filled in from the codes in the list.
        QVERIFY(Hijo<QComboBox>(d, "ComboBoxValCast")->isEditable());
        auto* plantilla = Hijo<QComboBox>(d, "ComboBoxPlantilla");
        QVERIFY(plantilla->isEditable());
        QVERIFY(!plantilla->completer());
        QCOMPARE(plantilla->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    }

    void modo0()
    {
        // No DIASHORAST table here, so the first code in the document, M, comes selected and its
        // description is shown in Valencian.
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), TextoValenciano);
        Activar(d);
        auto* combo = Hijo<QComboBox>(d, "ComboBoxPlantilla");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("M"));
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->text(), QStringLiteral("Matí"));
        QCOMPARE(Hijo<QLabel>(d, "LabelTurno")->text(), QStringLiteral("Matí"));
        // The order is right-aligned to two characters and sorted, so 7 comes before 10 although
        // the document lists 10 first; M's session on day X is not listed.
        QCOMPARE(Lineas(Hijo<QListWidget>(d, "ListBox1")),
                 (QStringList{" 7 de 08:00 a 08:55", "10 de 14:00 a 14:55"}));
        QVERIFY(Hijo<QComboBox>(d, "ComboBoxValCast")->isVisibleTo(&d));

        // Cambio de idioma: cambia la descripción, no la lista.
        Hijo<QComboBox>(d, "ComboBoxValCast")->setCurrentIndex(1);
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->text(), QStringLiteral("Mañana"));
        QCOMPARE(Lineas(Hijo<QListWidget>(d, "ListBox1")).size(), 2);

        // Elegir de la lista.
        combo->setCurrentIndex(1);
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->text(), QStringLiteral("Tarde"));
        QCOMPARE(Lineas(Hijo<QListWidget>(d, "ListBox1")), QStringList{" 1 de 15:00 a 15:55"});

        Hijo<QPushButton>(d, "BitBtnContinuar")->click();
        // Continuar accepts the dialog, and Resultado holds the last template and language chosen:
        // T, its turn Vesprada, Castilian, and T's only line.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.Resultado().CodigoElegido, std::string("T"));
        QCOMPARE(d.Resultado().TurnoElegido, std::string("Vesprada"));
        QVERIFY(d.Resultado().IdiomaTextos == Idioma::Castellano);
        QCOMPARE(d.TextoIdioma(), TextoCastellano);
        QCOMPARE(d.Resultado().Lineas, std::vector<std::string>{" 1 de 15:00 a 15:55"});
    }

    void codigoEscrito()
    {
        // Typing "X", a code not in the document, clears the name and the turn to "-" and empties
        // the list.
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), TextoValenciano);
        Activar(d);
        auto* combo = Hijo<QComboBox>(d, "ComboBoxPlantilla");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("X"));
        QCOMPARE(combo->currentText(), QStringLiteral("X"));
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->text(), QStringLiteral("-"));
        QCOMPARE(Hijo<QLabel>(d, "LabelTurno")->text(), QStringLiteral("-"));
        QCOMPARE(Hijo<QListWidget>(d, "ListBox1")->count(), 0);
        // Lo escrito no se queda en la lista de códigos.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // Pressing Return keeps the count at 2, so the typed code is not added to the combo.
        QCOMPARE(combo->count(), 2);
        // La caja de cierre da lo mismo que Continuar.
        d.reject();
        // After reject the result still carries the typed code, a "-" turn and no lines.
        QCOMPARE(d.Resultado().CodigoElegido, std::string("X"));
        QCOMPARE(d.Resultado().TurnoElegido, std::string("-"));
        QVERIFY(d.Resultado().Lineas.empty());
    }

    // Los combos de idioma se pueden escribir: lo escrito (en la ventana
    // principal o aquí) se queda tal cual, y sólo los dos textos exactos son
    // un idioma; lo demás es Otro, con la descripción en castellano.
    void idiomaEscrito_data()
    {
        // inicial is the language text that comes from the main window; descripcion is the
        // description expected for template M.
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("escrito");   // nulo: no se escribe nada aquí
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("valenciano") << "VALENCIÁ" << QString() << int(Idioma::Valenciano) << "Matí";
        QTest::newRow("castellano_escrito") << "VALENCIÁ" << "CASTELLANO" << int(Idioma::Castellano) << "Mañana";
        QTest::newRow("minusculas_escrito") << "VALENCIÁ" << "valenciá" << int(Idioma::Otro) << "Mañana";
        // An empty but non-null string is typed and gives Otro, while the null QString in other
        // rows means that nothing is typed.
        QTest::newRow("vacio_escrito") << "VALENCIÁ" << "" << int(Idioma::Otro) << "Mañana";
        QTest::newRow("otro_escrito") << "CASTELLANO" << "INGLES" << int(Idioma::Otro) << "Mañana";
        QTest::newRow("minusculas_de_la_ventana") << "castellano" << QString() << int(Idioma::Otro) << "Mañana";
        // Lower case without an accent from the main window, then corrected by typing the exact
        // "VALENCIÁ", gives Valencian and "Matí".
        QTest::newRow("de_la_ventana_y_corregido") << "valencia" << "VALENCIÁ" << int(Idioma::Valenciano) << "Matí";
    }

    void idiomaEscrito()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, escrito);
        QFETCH(int, idioma);
        QFETCH(QString, descripcion);
        // The constructor takes the language text in CP1252, so the QString is converted here and
        // converted back with DeCp1252 before it is compared.
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), ACp1252(inicial));
        Activar(d);
        auto* combo = Hijo<QComboBox>(d, "ComboBoxValCast");
        QCOMPARE(combo->currentText(), inicial);
        if (!escrito.isNull())
            combo->setEditText(escrito);
        const QString queda = escrito.isNull() ? inicial : escrito;
        QCOMPARE(Hijo<QLabel>(d, "LabelNombre")->text(), descripcion);
        d.reject();
        QCOMPARE(combo->currentText(), queda);
        // The language text handed back is exactly what the combo shows, whether it came from the
        // window or was typed.
        QCOMPARE(DeCp1252(d.TextoIdioma()), queda);
        QCOMPARE(int(d.Resultado().IdiomaTextos), idioma);
    }

    void modo2()
    {
        {
            BaseTablas tablas(peticion.carpetaTablas);
            Tabla& t = tablas.Recrear("DIASHORAST");
            t.Anadir();
            // The tables were made with T, and export mode must offer T already selected.
            t.PonerTexto("MARCOXML", "T");
            t.Grabar();
            tablas.Confirmar();
        }
        RespondeModales modales;
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Exportacion), TextoValenciano);
        // Export mode sets the Tag property to 2.
        QCOMPARE(d.property("Tag").toInt(), 2);
        Activar(d);
        QVERIFY(modales.Vistos().empty());
        QCOMPARE(Hijo<QLabel>(d, "Label9")->text(), QStringLiteral("EXPORTACIÓN A ITACA"));
        QVERIFY(!Hijo<QComboBox>(d, "ComboBoxValCast")->isVisibleTo(&d));
        QCOMPARE(Hijo<QLabel>(d, "LabelPlantillas")->text(),
                 QStringLiteral("Seleccione la Plantilla Horaria que quiere aplicar para Exportar su Horario a ITACA."));
        // Ofrece ya elegida la plantilla con la que se hicieron las tablas.
        auto* combo = Hijo<QComboBox>(d, "ComboBoxPlantilla");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("T"));
        QVERIFY(Hijo<QLabel>(d, "LabelNombre")->text() != QStringLiteral("-"));
        // Switching to M (index 0) shows its two lines, and the result after reject follows that
        // last choice.
        combo->setCurrentIndex(0);
        QCOMPARE(Hijo<QListWidget>(d, "ListBox1")->count(), 2);
        d.reject();
        QCOMPARE(d.Resultado().CodigoElegido, std::string("M"));
    }

    // El teclado empieza en la plantilla: lo que se escribe nada más abrir
    // va a ella y no cambia el idioma.
    void tecladoEnLaPlantilla_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("conversion") << int(ModoPlantillas::Conversion);
        QTest::newRow("exportacion") << int(ModoPlantillas::Exportacion);
    }

    void tecladoEnLaPlantilla()
    {
        QFETCH(int, modo);
        {
            BaseTablas tablas(peticion.carpetaTablas);
            Tabla& t = tablas.Recrear("DIASHORAST");
            t.Anadir();
            t.PonerTexto("MARCOXML", "M");
            t.Grabar();
            tablas.Confirmar();
        }
        TPlantillas d(nullptr, Peticion(static_cast<ModoPlantillas>(modo)), TextoValenciano);
        Activar(d);
        // Focus only reaches an active window, so the test waits for activation before it checks
        // where the keyboard starts.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* plantilla = Hijo<QComboBox>(d, "ComboBoxPlantilla");
        QCOMPARE(QApplication::focusWidget(), plantilla);
        plantilla->lineEdit()->selectAll();
        // Keys go to whatever widget has focus, just as a user typing right after the dialog
        // opens.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("T"));
        QCOMPARE(plantilla->currentText(), QStringLiteral("T"));
        QCOMPARE(Hijo<QComboBox>(d, "ComboBoxValCast")->currentText(), DeCp1252(TextoValenciano));
        d.reject();
        QCOMPARE(d.Resultado().CodigoElegido, std::string("T"));
        QVERIFY(d.Resultado().IdiomaTextos == Idioma::Valenciano);
    }

    // F1 en cualquier control abre la página del diálogo, plantillas.html.
    void ayuda_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("idioma") << "ComboBoxValCast";
        QTest::newRow("plantilla") << "ComboBoxPlantilla";
        QTest::newRow("lista") << "ListBox1";
        QTest::newRow("continuar") << "BitBtnContinuar";
    }

    void ayuda()
    {
        QFETCH(QString, control);
        QList<int> pedidos;
        // Replaces the help opener with one that only records the requested context and opens
        // nothing.
        Ayuda::PonerAbridor([&pedidos](const QString&, int contexto) -> std::optional<QString> {
            pedidos << contexto;
            return std::nullopt;
        });
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Conversion), TextoValenciano);
        Activar(d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* w = d.findChild<QWidget*>(control);
        QVERIFY(w);
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The recorder captures the local list by reference, so it is removed before any QCOMPARE
        // can return early from the test.
        Ayuda::PonerAbridor({});
        // Exactly one request is expected, and it uses the dialog's context whichever control had
        // focus.
        QCOMPARE(pedidos, QList<int>{ContextoPlantillas});
        QCOMPARE(PaginaTema(pedidos.front()), QStringLiteral("plantillas.html"));
        d.reject();
    }

    // Export mode with no DIASHORAST table, since init left only centro.xml in the folder.
    void modo2SinRejilla()
    {
        RespondeModales modales;
        TPlantillas d(nullptr, Peticion(ModoPlantillas::Exportacion), TextoValenciano);
        Activar(d);
        // QTRY_COMPARE keeps processing events, because the error message may appear only after
        // the dialog is shown.
        QTRY_COMPARE(modales.Vistos().size(), size_t(1));
        QCOMPARE(modales.Vistos().front().icono, QMessageBox::Critical);
        QCOMPARE(Hijo<QComboBox>(d, "ComboBoxPlantilla")->count(), 0);
        Hijo<QPushButton>(d, "BitBtnContinuar")->click();
        // With the template combo empty, Continuar gives an empty code and a "-" turn.
        QCOMPARE(d.Resultado().CodigoElegido, std::string());
        QCOMPARE(d.Resultado().TurnoElegido, std::string("-"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file must be included
// here for the test slots to be found.
QTEST_MAIN(PruebaDialogoPlantillas)
#include "test_dialogo_plantillas.moc"
