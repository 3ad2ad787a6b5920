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
#include "shell/Ayuda.h"
#include "shell/CursoExport.h"
#include "shell/TemasAyuda.h"

using namespace molvaren::ventanas;
using molvaren::pruebas::Hijo;

class PruebaDialogoCurso : public QObject {
    Q_OBJECT

private slots:
    void disposicion()
    {
        TCurExp d(nullptr, QStringLiteral("2023"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Curso de destino"));
        QCOMPARE(d.size(), QSize(379, 138));
        QCOMPARE(d.pos(), QPoint(378, 334));
        QCOMPARE(Hijo<QWidget>(d, "Draw3D4")->geometry(), QRect(0, 0, 379, 137));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurso")->geometry(), QRect(6, 1, 315, 33));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurso")->text(),
                 QStringLiteral("Seleccione el Curso para el que quiere Exportar el Resultado del Horario."));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurSelected")->geometry(), QRect(6, 46, 233, 24));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurSelected")->text(), QStringLiteral("Curso seleccionado actualmente:"));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->pos(), QPoint(270, 42));
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), QStringLiteral("-"));
        QCOMPARE(Hijo<QLabel>(d, "LabelSeleccion")->pos(), QPoint(7, 72));
        QCOMPARE(Hijo<QLabel>(d, "LabelSeleccion")->text(),
                 QStringLiteral("Curso para el que se efecturá la Exportación:"));
        auto* combo = Hijo<QComboBox>(d, "ComboBoxCurso");
        QCOMPARE(combo->geometry().topLeft(), QPoint(267, 69));
        QCOMPARE(combo->width(), 105);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(Hijo<QPushButton>(d, "BitBtnContinuar")->geometry(), QRect(153, 102, 89, 25));
        QCOMPARE(Hijo<QPushButton>(d, "BitBtnContinuar")->text(), QStringLiteral("Continuar"));
    }

    // La lista va de 2010 al año que viene, sea cual sea el del documento,
    // que se enseña como curso actual aunque no esté en ella.
    void cursos_data()
    {
        const QString siguiente = QString::number(QDate::currentDate().year() + 1);
        QTest::addColumn<QString>("documento");
        QTest::addColumn<int>("indice");   // del documento en la lista; -1 no está
        QTest::newRow("en_la_lista") << "2023" << 13;
        QTest::newRow("el_primero") << "2010" << 0;
        QTest::newRow("el_año_que_viene") << siguiente << QDate::currentDate().year() + 1 - 2010;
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
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), documento);
        Hijo<QPushButton>(d, "BitBtnContinuar")->click();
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        Ayuda::PonerAbridor({});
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
        QTest::newRow("sin_tocar") << "2023" << -1 << "-" << false << "2023" << "2023";
        QTest::newRow("sin_tocar_vacio") << "" << -1 << "-" << true << "" << "";
        QTest::newRow("elige_2015") << "2023" << 5 << "-" << true << "2015" << "2015";
        QTest::newRow("elige_2015_y_cierra") << "2023" << 5 << "-" << false << "2015" << "2015";
        QTest::newRow("escribe_2021") << "2023" << -1 << "2021" << true << "2021" << "2021";
        QTest::newRow("texto_que_no_es_anio") << "2023" << -1 << "22/23" << true << "22/23" << "22/23";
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
        if (escribir != u"-") {
            combo->lineEdit()->selectAll();
            if (escribir.isEmpty())
                QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
            else
                QTest::keyClicks(combo->lineEdit(), escribir);
        }
        QCOMPARE(Hijo<QLabel>(d, "LabelCurActual")->text(), rotulo);
        if (continuar)
            Hijo<QPushButton>(d, "BitBtnContinuar")->click();
        else
            d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.CursoDestino(), curso);
    }
};

QTEST_MAIN(PruebaDialogoCurso)
#include "test_dialogo_curso.moc"
