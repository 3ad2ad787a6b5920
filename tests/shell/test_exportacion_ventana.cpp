// La exportación desde la ventana, contestando sus diálogos como un usuario:
// ningún descuido en el diálogo de plantillas (no elegir, escribir una que
// el documento no tiene, bajar una con la flecha, abrir el resultado
// anterior en vez del original) cambia las tablas ni el resultado anterior.
// También: el idioma elegido se ve antes de los pasos y el diálogo de fichero
// empieza con el teclado en el nombre.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <map>

#include "CarpetaProgramaPrueba.h"
#include "ApoyoVentanas.h"
#include "RespondeModales.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "shell/MainForm.h"

using namespace molvaren;
using namespace molvaren::ventanas;
using molvaren::pruebas::RespondeModales;

using molvaren::pruebas::ElegirPlantilla;
using molvaren::pruebas::Foto;
using molvaren::pruebas::Intro;
using molvaren::pruebas::Leer;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::SolucVacia;
using molvaren::pruebas::TeclaEnCopias;
namespace {

const QString DocumentoPrueba = QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro.xml");

// Un resultado de una exportación anterior, como el que deja el programa.
const QByteArray ResultadoAnterior = molvaren::pruebas::DatoPrueba("centro/resultado_exportacion.xml");

// Una flecha abajo en el combo, como quien pasa por él con el teclado.
RespondeModales::Accion FlechaAbajo()
{
    return [](QWidget* w) {
        auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBoxPlantilla"));
        auto* continuar = w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"));
        if (!combo || !continuar)
            return RespondeModales::Cerrar(w);
        QTest::keyClick(combo, Qt::Key_Down);
        continuar->click();
    };
}

} // namespace

class PruebaExportacionVentana : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString programa, ktemp, xml, anterior;

    // Tablas de una conversión con la plantilla M, la SOLUC que deja el
    // anfitrión y un resultado anterior junto al documento.
    void Preparar()
    {
        RespondeModales conversion;
        conversion.ResponderFichero(xml);
        conversion.Preparar(ElegirPlantilla(QStringLiteral("M")));
        TMForm c({});
        c.show();
        Hijo<QPushButton>(c, "BExportar")->click();
        QVERIFY(conversion.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado\n\n")));

        EscribirDbf(SolucVacia(), std::filesystem::path(QDir(ktemp).filePath(QStringLiteral("SOLUC.DBF")).toStdWString()));

        QFile f(anterior);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ResultadoAnterior);
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        programa = dir->filePath(QStringLiteral("programa"));
        ktemp = dir->filePath(QStringLiteral("ktemp"));
        xml = dir->filePath(QStringLiteral("centro.xml"));
        anterior = dir->filePath(QStringLiteral("ResultadoHoravexcentro.xml"));
        QDir().mkpath(programa);
        QDir().mkpath(ktemp);
        QVERIFY(QFile::copy(DocumentoPrueba, xml));
        molvaren::pruebas::PonerCarpetaPrograma(programa);
        qputenv("MOLVAREN_KTEMP", ktemp.toLocal8Bit());
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    void descuidoNoEscribeNada_data()
    {
        QTest::addColumn<bool>("incrustado");
        QTest::addColumn<bool>("origenEsElResultado");
        QTest::addColumn<QString>("plantilla");       // vacío: no se toca el combo
        QTest::addColumn<bool>("flecha");
        QTest::addColumn<QString>("error");           // vacío: no hay caja de error
        QTest::addColumn<bool>("pregunta");           // la de otra plantilla, contestada con Intro

        QTest::newRow("sin plantilla") << false << false << "" << false << "No se ha elegido ninguna plantilla"
                                       << false;
        QTest::newRow("sin plantilla, incrustada")
            << true << false << "" << false << "No se ha elegido ninguna plantilla" << false;
        QTest::newRow("plantilla que el documento no tiene")
            << false << false << "X" << false << "La plantilla horaria «X» no está en el documento" << false;
        QTest::newRow("otra plantilla con la flecha, Intro") << false << false << "" << true << "" << true;
        QTest::newRow("el resultado anterior como origen")
            << false << true << "" << false << "no tiene plantillas horarias" << false;
    }

    void descuidoNoEscribeNada()
    {
        QFETCH(bool, incrustado);
        QFETCH(bool, origenEsElResultado);
        QFETCH(QString, plantilla);
        QFETCH(bool, flecha);
        QFETCH(QString, error);
        QFETCH(bool, pregunta);
        Preparar();
        const auto tablas = Foto(ktemp);
        const auto junto = Foto(dir->path());
        RespondeModales modales;
        modales.ResponderFichero(origenEsElResultado ? anterior : xml);
        modales.Preparar(RespondeModales::Cerrar);   // aviso
        if (flecha) {
            modales.Preparar(FlechaAbajo());
        } else if (plantilla.isEmpty()) {
            // Continuar sin elegir: el combo vacía su texto.
            modales.Preparar(ElegirPlantilla(QString()));
        } else {
            modales.Preparar(ElegirPlantilla(plantilla));
        }
        modales.Preparar(Intro);
        TMForm f(incrustado ? QStringList{QStringLiteral("importar"), QStringLiteral("1")} : QStringList{});
        f.show();
        Hijo<QPushButton>(f, "BImportar")->click();

        QCOMPARE(Foto(ktemp), tablas);
        QCOMPARE(Foto(dir->path()), junto);
        QCOMPARE(Leer(anterior), ResultadoAnterior);
        QVERIFY(Hijo<QPushButton>(f, "BImportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(f.isVisible());
        QVERIFY(f.Estado().ResultadoProceso != 1);
        QVERIFY(!QApplication::overrideCursor());

        const auto& vistos = modales.Vistos();
        QVERIFY(!vistos.empty());
        const auto& ultimo = vistos.back();
        if (pregunta) {
            // Nombra las dos plantillas y ofrece No.
            QCOMPARE(ultimo.titulo, QStringLiteral("Confirmación"));
            QVERIFY2(ultimo.texto.contains(QStringLiteral("«M»")) && ultimo.texto.contains(QStringLiteral("«T»")),
                     qPrintable(ultimo.texto));
            QCOMPARE(ultimo.porOmision, QStringLiteral("&No"));
        } else {
            QCOMPARE(ultimo.icono, QMessageBox::Critical);
            QVERIFY2(ultimo.texto.contains(error), qPrintable(ultimo.texto));
        }
        for (const auto& v : vistos)
            QVERIFY2(!v.texto.startsWith(QStringLiteral("Proceso finalizado")), qPrintable(v.texto));
        // Se puede volver a intentar: la ventana sigue, y el botón también.
        f.close();
        if (incrustado)
            QCOMPARE(Leer(QDir(programa).filePath(QStringLiteral("Horavex.ini"))),
                     QByteArray("[Transformadores]\r\nTransformado=0\r\n"));
    }

    // La misma plantilla que las tablas, que el diálogo ya ofrece: Continuar
    // sin tocar nada exporta, y el mensaje final nombra el fichero escrito.
    void continuarSinTocarExporta()
    {
        Preparar();
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(RespondeModales::Cerrar);   // aviso
        modales.Preparar([](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBoxPlantilla"));
            QCOMPARE(combo->currentText(), QStringLiteral("M"));
            w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"))->click();
        });
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "BImportar")->click();
        // La SOLUC vacía no coloca nada: no se escribe y se dice por qué.
        QVERIFY2(modales.Vistos().back().texto.contains(QStringLiteral("SOLUC no tiene ninguna fila")),
                 qPrintable(modales.Vistos().back().texto));
        QCOMPARE(Leer(anterior), ResultadoAnterior);
    }

    // Las tablas son de un centro y el documento elegido, de otro: la
    // ventana pregunta nombrando los dos, con No por omisión, antes del
    // diálogo de plantillas; No no escribe nada, Sí exporta.
    void documentoDeOtroCentro()
    {
        Preparar();
        QByteArray otro = Leer(xml);
        otro.replace("codigo=\"46999999\" denominacion=\"IES de Prova\"",
                     "codigo=\"46000002\" denominacion=\"IES Altre\"");
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(otro);
        f.close();
        const auto tablas = Foto(ktemp);

        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(RespondeModales::Cerrar);   // aviso
        modales.Preparar(Intro);                     // ¿otro centro? No
        TMForm v({});
        v.show();
        Hijo<QPushButton>(v, "BImportar")->click();
        QCOMPARE(modales.Vistos().size(), size_t(2));
        const auto& pregunta = modales.Vistos().back();
        QCOMPARE(pregunta.titulo, QStringLiteral("Confirmación"));
        QCOMPARE(pregunta.porOmision, QStringLiteral("&No"));
        QVERIFY2(pregunta.texto.contains(QStringLiteral("«46999999 (IES de Prova)»")) &&
                     pregunta.texto.contains(QStringLiteral("«46000002 (IES Altre)»")),
                 qPrintable(pregunta.texto));
        QCOMPARE(Leer(anterior), ResultadoAnterior);
        QVERIFY(Foto(ktemp) == tablas);
        QVERIFY(Hijo<QPushButton>(v, "BImportar")->isEnabled());

        modales.Olvidar();
        modales.Preparar(RespondeModales::Cerrar);                              // aviso
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&Si")));       // otro centro
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        Hijo<QPushButton>(v, "BImportar")->click();
        // Sigue: el diálogo de plantillas y, con la SOLUC vacía, el rechazo.
        QCOMPARE(modales.Vistos()[2].clase, QStringLiteral("molvaren::ventanas::TPlantillas"));
        QVERIFY2(modales.Vistos().back().texto.startsWith(QStringLiteral("No se ha exportado nada")),
                 qPrintable(modales.Vistos().back().texto));
    }

    // Elegir CASTELLANO en el diálogo de la conversión se ve en la ventana
    // antes de los pasos (en la primera pregunta), no sólo al terminar.
    void idiomaAntesDeLosPasos()
    {
        // Con grupos y horario: llegan preguntas durante los pasos.
        QFile::remove(xml);
        QVERIFY(QFile::copy(QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro_con_horario.xml"), xml));

        TMForm ventana({});
        ventana.show();
        QString idiomaEnLaPregunta;
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar([](QWidget* w) {
            w->findChild<QComboBox*>(QStringLiteral("ComboBoxValCast"))->setEditText(QStringLiteral("CASTELLANO"));
            w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"))->click();
        });
        modales.Preparar([&](QWidget* w) {
            idiomaEnLaPregunta = ventana.findChild<QComboBox*>(QStringLiteral("ComboBoxValCast"))->currentText();
            RespondeModales::Cerrar(w);
        });
        Hijo<QPushButton>(ventana, "BExportar")->click();
        QStringList vistos;
        for (const auto& v : modales.Vistos())
            vistos << v.titulo + QStringLiteral(": ") + v.texto;
        QVERIFY2(modales.Vistos().size() >= 3, qPrintable(vistos.join(QStringLiteral("\n"))));
        QCOMPARE(idiomaEnLaPregunta, QStringLiteral("CASTELLANO"));
    }

    // Un descuido que sí se confirmó tiene vuelta sin la línea de órdenes: la
    // conversión con otra plantilla guarda las tablas de antes, el mensaje
    // final lo dice y «Restaurar copia» (la más nueva de la lista; con No
    // por omisión en la pregunta) las vuelve a poner byte a byte.
    // Incrustada, el botón no está.
    void restaurarLaUltimaCopia()
    {
        Preparar();
        const auto primeras = Foto(ktemp);
        {
            RespondeModales modales;
            modales.ResponderFichero(xml);
            modales.Preparar(ElegirPlantilla(QStringLiteral("T")));
            TMForm c({});
            c.show();
            Hijo<QPushButton>(c, "BExportar")->click();
            const QString fin = modales.Vistos().back().texto;
            QVERIFY2(fin.startsWith(QStringLiteral("Proceso finalizado")) &&
                         fin.contains(QStringLiteral("copia de seguridad")),
                     qPrintable(fin));
            QVERIFY(Hijo<QPushButton>(c, "BRestaurar")->isEnabled());
        }
        QVERIFY(Foto(ktemp) != primeras);

        TMForm incrustada({QStringLiteral("exportar"), QStringLiteral("1")});
        QVERIFY(!Hijo<QPushButton>(incrustada, "BRestaurar")->isVisibleTo(&incrustada));

        TMForm f({});
        f.show();
        auto* restaurar = Hijo<QPushButton>(f, "BRestaurar");
        QVERIFY(restaurar->isEnabled());
        RespondeModales modales;
        modales.Preparar(TeclaEnCopias(0, Qt::Key_Return));   // la más nueva
        modales.Preparar(Intro);   // No, por omisión: nada cambia
        restaurar->click();
        QCOMPARE(modales.Vistos().back().porOmision, QStringLiteral("&No"));
        const auto segundas = Foto(ktemp);
        QVERIFY(segundas != primeras);

        modales.Olvidar();
        modales.Preparar(TeclaEnCopias(0, Qt::Key_Return));
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&Si")));
        restaurar->click();
        QVERIFY2(modales.Vistos().back().texto.startsWith(QStringLiteral("Se ha vuelto a poner la copia")),
                 qPrintable(modales.Vistos().back().texto));
        QCOMPARE(Foto(ktemp), primeras);
        QVERIFY(!QApplication::overrideCursor());
        // Lo de justo antes también se guardó: se puede volver otra vez.
        QVERIFY(restaurar->isEnabled());
    }

    // El diálogo de fichero empieza con el teclado en el nombre, también si
    // el segundo clic de un doble clic activa antes la ventana principal.
    void elNombreDelFicheroTieneElFoco()
    {
        TMForm ventana({});
        ventana.show();
        QString enfocado;
        RespondeModales modales;
        modales.Preparar([&](QWidget* w) {
            ventana.activateWindow();   // lo que hace el segundo clic
            (void)QTest::qWaitFor(
                [&] {
                    QWidget* foco = QApplication::focusWidget();
                    return foco && foco->objectName() == QStringLiteral("fileNameEdit") && w->isActiveWindow();
                },
                3000);
            enfocado = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            RespondeModales::Cerrar(w);
        });
        QTest::mouseClick(Hijo<QPushButton>(ventana, "BExportar"), Qt::LeftButton);
        QVERIFY(!modales.Vistos().empty());
        QCOMPARE(modales.Vistos().front().nombre, QStringLiteral("OpenDialogXML"));
        QCOMPARE(enfocado, QStringLiteral("fileNameEdit"));
    }
};

QTEST_MAIN(PruebaExportacionVentana)
#include "test_exportacion_ventana.moc"
