// El diálogo de copias de seguridad en pantalla: con pocas o muchas copias,
// todo dentro de la ventana, sin cortar ni tapar, la más nueva arriba y
// marcada, y el teclado empezando en la lista.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ApoyoVentanas.h"
#include "Disposicion.h"
#include "shell/DialogoCopias.h"

using namespace molvaren;
using namespace molvaren::ventanas;
using molvaren::pruebas::Hijo;

namespace {

// n copias con nombres que crecen; la última guarda muchos ficheros, para
// que su columna sea más ancha que la ventana.
std::vector<CopiaGuardada> Copias(int n)
{
    std::vector<CopiaGuardada> r;
    for (int i = 1; i <= n; ++i) {
        CopiaGuardada c;
        c.nombre = QStringLiteral("%1-20240102-10000%2").arg(i, 6, 10, QLatin1Char('0')).arg(i % 10).toStdString();
        c.contenido.sentido = i % 2 ? "ITACA → Horavex" : "Horavex → ITACA";
        c.contenido.documento = "/home/centro/Documentos/horario del centro.xml";
        for (const char* t : {"PROFT.DBF", "GRUPOST.DBF", "ASIGT.DBF", "AULAT.DBF", "CURSOST.DBF", "ASIGNOMT.DBF"})
            c.contenido.ficheros.push_back({std::filesystem::path("/tmp/ktemp") / t, i != n, t});
        r.push_back(c);
    }
    return r;
}

} // namespace

class PruebaDialogoCopias : public QObject {
    Q_OBJECT

private slots:
    void disposicion_data()
    {
        QTest::addColumn<int>("copias");
        QTest::newRow("una") << 1;
        QTest::newRow("las_que_se_guardan") << int(CopiasQueSeGuardan);
    }

    void disposicion()
    {
        QFETCH(int, copias);
        DialogoCopias d(nullptr, Copias(copias));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Restaurar copia de seguridad"));
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        for (const char* nombre : {"LabelCopias", "ListaCopias", "BRestaurar", "BCancelar"}) {
            QWidget* w = Hijo<QWidget>(d, nombre);
            QVERIFY2(w->isVisible(), nombre);
            const QString falta = molvaren::pruebas::NoCabe(w);
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        }
        const QStringList solapes = molvaren::pruebas::Solapes(&d, &d);
        QVERIFY2(solapes.isEmpty(), qPrintable(solapes.join(QStringLiteral(", "))));
        // Leído de arriba abajo: el aviso, la lista y, debajo, los botones.
        auto* rotulo = Hijo<QLabel>(d, "LabelCopias");
        auto* lista = Hijo<QTreeWidget>(d, "ListaCopias");
        auto* restaurar = Hijo<QPushButton>(d, "BRestaurar");
        auto* cancelar = Hijo<QPushButton>(d, "BCancelar");
        QVERIFY(molvaren::pruebas::Ocupado(rotulo).boundingRect().bottom() < lista->y());
        QVERIFY(lista->geometry().bottom() < restaurar->y());
        QCOMPARE(restaurar->y(), cancelar->y());
        QVERIFY(restaurar->x() < cancelar->x());
        QCOMPARE(molvaren::pruebas::OrdenTabulacion(lista, &d), (QStringList{"ListaCopias", "BRestaurar", "BCancelar"}));
        QVERIFY(restaurar->isDefault());

        QStringList cabecera;
        for (int i = 0; i < lista->columnCount(); ++i)
            cabecera << lista->headerItem()->text(i);
        QCOMPARE(cabecera, (QStringList{"Fecha y hora", "Sentido", "Documento", "Ficheros"}));
        QCOMPARE(lista->topLevelItemCount(), copias);
        QCOMPARE(lista->currentItem(), lista->topLevelItem(0));
        QCOMPARE(lista->topLevelItem(0)->text(0), QString::fromStdString(FechaCopia(Copias(copias).back().nombre)));
        // Las columnas cortas se leen enteras sin mover la barra.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lista->header()->sectionViewportPosition(i) + lista->header()->sectionSize(i) <=
                         lista->viewport()->width(),
                     qPrintable(cabecera[i]));
        d.reject();
    }

    void tecladoEnLaLista()
    {
        DialogoCopias d(nullptr, Copias(3));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), Hijo<QWidget>(d, "ListaCopias"));
        d.reject();
    }
};

QTEST_MAIN(PruebaDialogoCopias)
#include "test_dialogo_copias.moc"
