// El diálogo del curso de destino: disposición, la lista de cursos, lo que
// devuelve y F1.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ApoyoVentanas.h"
#include "Disposicion.h"
#include "shell/Ayuda.h"
#include "shell/CursoExport.h"
#include "shell/TemasAyuda.h"

using namespace molvaren::ventanas;
using molvaren::pruebas::Hijo;

// Checks the target-course dialog TCurExp through paired data slots: each *_data slot lists rows
// and its partner fetches one row, builds a new dialog with a given course, shows it and checks
// it. The slots cover each control's fixed place and text inside the Draw3D4 panel, the window as
// a whole, the year list worked out from today's date, F1 and what CursoDestino() returns after
// Continuar or the close box. The help opener set through Ayuda::PonerAbridor is global, so the F1
// test installs a recorder and clears it again before its checks.
class PruebaDialogoCurso : public QObject {
    Q_OBJECT

private slots:
    // Lo fijado del diálogo, una vez: cada control con su sitio (tamaño 0:
    // el de su texto o el del estilo) y su texto; y lo que ve el usuario:
    // dentro del panel y sin cortar.
    void disposicion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("geometria");
        QTest::addColumn<QString>("texto");
        QTest::newRow("LabelCurso")
            << "LabelCurso" << QRect(6, 1, 315, 33)
            << "Seleccione el Curso para el que quiere Exportar el Resultado del Horario.";
        QTest::newRow("LabelCurSelected") << "LabelCurSelected" << QRect(6, 46, 233, 24)
                                          << "Curso seleccionado actualmente:";
        QTest::newRow("LabelCurActual") << "LabelCurActual" << QRect(270, 42, 0, 0) << "-";
        QTest::newRow("LabelSeleccion") << "LabelSeleccion" << QRect(7, 72, 0, 0)
                                        << "Curso para el que se efecturá la Exportación:";
        // The combo is expected to show no text even though the dialog was built with "2023",
        // which matches what the cursos test checks.
        QTest::newRow("ComboBoxCurso") << "ComboBoxCurso" << QRect(267, 69, 105, 0) << "";
        QTest::newRow("BitBtnContinuar") << "BitBtnContinuar" << QRect(153, 102, 89, 25) << "Continuar";
    }

    void disposicion()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, geometria);
        QFETCH(QString, texto);
        // Geometry and texts are compared before show(), and the fit check is made only after it.
        TCurExp d(nullptr, QStringLiteral("2023"));
        QWidget* w = d.findChild<QWidget*>(nombre);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), Hijo<QWidget>(d, "Draw3D4"));
        QCOMPARE(w->pos(), geometria.topLeft());
        // A zero in the row's rectangle skips that dimension, so only positive widths and heights
        // are compared.
        if (geometria.width() > 0)
            QCOMPARE(w->width(), geometria.width());
        if (geometria.height() > 0)
            QCOMPARE(w->height(), geometria.height());
        // At most one of these casts succeeds for a given widget, and each type has its text read
        // in its own way.
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), texto);
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), texto);
        if (auto* c = qobject_cast<QComboBox*>(w))
            QCOMPARE(c->currentText(), texto);
        d.show();
        const QString falta = molvaren::pruebas::NoCabe(w);
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    // La ventana y su panel; con el diálogo ya abierto (el curso actual se
    // pone entonces), nada tapado y el orden del tabulador. Un curso largo
    // tampoco tapa la lista.
    void ventana_data()
    {
        QTest::addColumn<QString>("curso");
        QTest::newRow("año") << "2023";
        QTest::newRow("vacio") << "";
        QTest::newRow("texto_largo") << "2023/2024";
    }

    void ventana()
    {
        QFETCH(QString, curso);
        TCurExp d(nullptr, curso);
        QCOMPARE(d.windowTitle(), QStringLiteral("Curso de destino"));
        // Size and position are fixed values, checked before show() while the current-course label
        // is not set yet.
        QCOMPARE(d.size(), QSize(379, 138));
        QCOMPARE(d.pos(), QPoint(378, 334));
        auto* panel = Hijo<QWidget>(d, "Draw3D4");
        QCOMPARE(panel->geometry(), QRect(0, 0, 379, 137));
        QVERIFY(d.rect().contains(panel->geometry()));
        d.show();
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), curso);
        // Only direct children of the panel that would be visible are checked for fit, so hidden
        // controls cannot fail the test.
        for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(&d)) {
                const QString falta = molvaren::pruebas::NoCabe(w);
                QVERIFY2(falta.isEmpty(), qPrintable(falta));
            }
        const QStringList solapes = molvaren::pruebas::Solapes(panel, &d);
        QVERIFY2(solapes.isEmpty(), qPrintable(solapes.join(QStringLiteral(", "))));
        QCOMPARE(molvaren::pruebas::OrdenTabulacion(Hijo<QWidget>(d, "ComboBoxCurso"), &d),
                 (QStringList{"ComboBoxCurso", "BitBtnContinuar"}));
        d.close();
    }

    // La lista va de 2010 al año que viene, sea cual sea el del documento,
    // que se enseña como curso actual aunque no esté en ella.
    void cursos_data()
    {
        // Built from today's date, so the rows still hold in later years without editing the test.
        const QString siguiente = QString::number(QDate::currentDate().year() + 1);
        QTest::addColumn<QString>("documento");
        QTest::addColumn<int>("indice");   // del documento en la lista; -1 no está
        // 2023 - 2010 = 13, its place in a list that starts at 2010.
        QTest::newRow("en_la_lista") << "2023" << 13;
        QTest::newRow("el_primero") << "2010" << 0;
        // The last entry: in 2025, for example, it is 2026 at index 2026 - 2010 = 16.
        QTest::newRow("el_año_que_viene") << siguiente << QDate::currentDate().year() + 1 - 2010;
        // indexOf gives -1 for a course outside 2010..next year, and also for the empty string.
        QTest::newRow("anterior_a_la_lista") << "2005" << -1;
        QTest::newRow("posterior_a_la_lista") << QString::number(QDate::currentDate().year() + 2) << -1;
        QTest::newRow("vacio") << "" << -1;
    }

    void cursos()
    {
        QFETCH(QString, documento);
        QFETCH(int, indice);
        TCurExp d(nullptr, documento);
        d.show();
        auto* combo = Hijo<QComboBox>(d, "ComboBoxCurso");
        QStringList lista;
        for (int i = 0; i < combo->count(); ++i)
            lista << combo->itemText(i);
        QStringList esperada;
        for (int anio = 2010; anio <= QDate::currentDate().year() + 1; ++anio)
            esperada << QString::number(anio);
        QCOMPARE(lista, esperada);
        QCOMPARE(int(lista.indexOf(documento)), indice);
        // Whatever the document's course is, the combo starts empty and no entry is chosen.
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), documento);
        Hijo<QPushButton>(d, "BitBtnContinuar")->click();
        // Pressing Continuar without touching the combo gives back the course the dialog was built
        // with, even one that is not in the list.
        QCOMPARE(d.CursoDestino(), documento);
    }

    // F1 en cualquier control abre la página del diálogo, curso.html.
    void ayuda_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("lista") << "ComboBoxCurso";
        QTest::newRow("continuar") << "BitBtnContinuar";
    }

    void ayuda()
    {
        QFETCH(QString, control);
        QList<int> pedidos;
        // The recorder returns nullopt, which means the help opened without a failure message. It
        // captures the local list by reference.
        Ayuda::PonerAbridor([&pedidos](const QString&, int contexto) -> std::optional<QString> {
            pedidos << contexto;
            return std::nullopt;
        });
        TCurExp d(nullptr, QStringLiteral("2023"));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* w = d.findChild<QWidget*>(control);
        QVERIFY(w);
        w->setFocus();
        // F1 goes to whichever widget really holds focus after setFocus(), which need not be w
        // itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The recorder is removed before the checks, because a failed QCOMPARE returns early and
        // would leave it pointing at a dead local list.
        Ayuda::PonerAbridor({});
        // A single entry means one key press made exactly one help request.
        QCOMPARE(pedidos, QList<int>{ContextoCurso});
        QCOMPARE(PaginaTema(pedidos.front()), QStringLiteral("curso.html"));
        d.close();
    }

    void resultado_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<int>("elegir");        // índice del combo, -1 nada
        QTest::addColumn<QString>("escribir");  // tras elegir; "-" nada
        QTest::addColumn<bool>("continuar");    // o la caja de cierre
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("curso");
        // Closing the dialog without Continuar still returns the initial course.
        QTest::newRow("sin_tocar") << "2023" << -1 << "-" << false << "2023" << "2023";
        QTest::newRow("sin_tocar_vacio") << "" << -1 << "-" << true << "" << "";
        // Index 5 is 2010 + 5 = 2015, and the label and the result follow it.
        QTest::newRow("elige_2015") << "2023" << 5 << "-" << true << "2015" << "2015";
        QTest::newRow("elige_2015_y_cierra") << "2023" << 5 << "-" << false << "2015" << "2015";
        QTest::newRow("escribe_2021") << "2023" << -1 << "2021" << true << "2021" << "2021";
        QTest::newRow("texto_que_no_es_anio") << "2023" << -1 << "22/23" << true << "22/23" << "22/23";
        // Index 3 (2013) is chosen and then deleted, so both the label and CursoDestino() end up
        // empty.
        QTest::newRow("borra_tras_elegir") << "2023" << 3 << "" << false << "" << "";
    }

    void resultado()
    {
        QFETCH(QString, inicial);
        QFETCH(int, elegir);
        QFETCH(QString, escribir);
        QFETCH(bool, continuar);
        QFETCH(QString, rotulo);
        QFETCH(QString, curso);
        TCurExp d(nullptr, inicial);
        d.show();
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), inicial);
        auto* combo = Hijo<QComboBox>(d, "ComboBoxCurso");
        if (elegir >= 0)
            combo->setCurrentIndex(elegir);
        // "-" means the row types nothing, while an empty string means clear the text with Delete.
        if (escribir != u"-") {
            // Selecting all first makes the typed text or the Delete key replace the chosen year
            // instead of adding to it.
            combo->lineEdit()->selectAll();
            if (escribir.isEmpty())
                QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
            else
                QTest::keyClicks(combo->lineEdit(), escribir);
        }
        // The label is compared before the dialog closes, so it must already follow the combo's
        // edited text.
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), rotulo);
        if (continuar)
            Hijo<QPushButton>(d, "BitBtnContinuar")->click();
        else
            d.close();
        // Both Continuar and the close box must hide the dialog.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.CursoDestino(), curso);
    }
};

QTEST_MAIN(PruebaDialogoCurso)
#include "test_dialogo_curso.moc"
