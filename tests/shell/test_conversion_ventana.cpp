// La conversión desde la ventana, contestando sus diálogos como un usuario:
// ningún descuido (plantilla en blanco o mal escrita, el resultado de una
// exportación como origen, Intro en la pregunta de las plantillas) vacía
// las tablas de Horavex, y el mensaje final cuenta lo que se hizo.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "ApoyoVentanas.h"
#include "CarpetaProgramaPrueba.h"
#include "RespondeModales.h"
#include "shell/MainForm.h"

using namespace molvaren;
using namespace molvaren::ventanas;
using molvaren::pruebas::ElegirPlantilla;
using molvaren::pruebas::Foto;
using molvaren::pruebas::Intro;
using molvaren::pruebas::Leer;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::RespondeModales;

namespace {

const QString ConHorario = QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro_con_horario.xml");

} // namespace

class PruebaConversionVentana : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString programa, ktemp, xml;

    // Una conversión buena: las tablas que un descuido no debe tocar.
    void Convertir()
    {
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&No")));
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();
        QVERIFY(modales.Vistos().back().texto.startsWith(QStringLiteral("Proceso finalizado")));
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        programa = dir->filePath(QStringLiteral("programa"));
        ktemp = dir->filePath(QStringLiteral("ktemp"));
        xml = dir->filePath(QStringLiteral("centro.xml"));
        QDir().mkpath(programa);
        QDir().mkpath(ktemp);
        QVERIFY(QFile::copy(ConHorario, xml));
        molvaren::pruebas::PonerCarpetaPrograma(programa);
        qputenv("MOLVAREN_KTEMP", ktemp.toLocal8Bit());
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    void descuidoNoTocaLasTablas_data()
    {
        QTest::addColumn<bool>("incrustado");
        QTest::addColumn<QString>("plantilla");    // lo escrito en el combo; vacío: no se llega al diálogo
        QTest::addColumn<bool>("resultado");       // elegir el resultado de una exportación
        QTest::addColumn<QString>("dice");
        QTest::newRow("plantilla en blanco") << false << "" << false << "No se ha elegido ninguna plantilla";
        QTest::newRow("plantilla en blanco, incrustada") << true << "" << false << "No se ha elegido ninguna plantilla";
        QTest::newRow("plantilla mal escrita") << false << "MM" << false << "sus plantillas son: M, V";
        QTest::newRow("el resultado como origen") << false << "M" << true << "resultado de una exportación anterior";
    }

    void descuidoNoTocaLasTablas()
    {
        QFETCH(bool, incrustado);
        QFETCH(QString, plantilla);
        QFETCH(bool, resultado);
        QFETCH(QString, dice);
        Convertir();
        const auto antes = Foto(ktemp, true);
        QString origen = xml;
        if (resultado) {
            origen = dir->filePath(QStringLiteral("ResultadoHoravexcentro.xml"));
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(molvaren::pruebas::DatoPrueba("centro/resultado_exportacion.xml"));
        }

        RespondeModales modales;
        modales.ResponderFichero(origen);
        if (!resultado)
            modales.Preparar(ElegirPlantilla(plantilla));
        TMForm f(incrustado ? QStringList{"exportar", "1"} : QStringList{});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();

        // El resultado se rechaza antes de ningún diálogo.
        QCOMPARE(modales.Vistos().size(), size_t(resultado ? 1 : 2));
        const auto& error = modales.Vistos().back();
        QCOMPARE(error.icono, QMessageBox::Critical);
        QVERIFY2(error.texto.contains(dice), qPrintable(error.texto));
        QVERIFY2(!error.texto.contains(QStringLiteral("Proceso finalizado")), qPrintable(error.texto));
        QVERIFY(Foto(ktemp, true) == antes);
        QVERIFY(Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(f, "BImportar")->isEnabled());
        QVERIFY(f.isVisible());
        QCOMPARE(f.Estado().ResultadoProceso, 0);
    }

    // Intro en la pregunta de las plantillas contesta No, lo que su texto
    // recomienda: se carga el horario de la plantilla elegida. El final lo
    // cuenta, con las filas por tabla y lo pasado por alto, y el detalle
    // aparte.
    void introEnLaPreguntaYElFinalCuentaLoHecho()
    {
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        modales.Preparar(Intro);   // ¿todas las plantillas?
        modales.Preparar(Intro);   // ¿quitar sin clases?
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();

        const auto& vistos = modales.Vistos();
        QCOMPARE(vistos.size(), size_t(4));
        QCOMPARE(vistos[1].porOmision, QStringLiteral("&No"));
        QCOMPARE(vistos[2].porOmision, QStringLiteral("&Si"));
        const QString fin = vistos[3].texto;
        QVERIFY2(fin.startsWith(QStringLiteral("Proceso finalizado\n\nPlantilla horaria: M")), qPrintable(fin));
        for (const char* trozo : {"¿Cargar los datos de todas las plantillas? No: se ha cargado sólo el horario de "
                                  "la plantilla M",
                                  "¿Quitar los grupos y profesores sin clases? Sí: quitados 1 grupo y 1 profesor sin clases.",
                                  "PROFT 1,", "GRUPOST 1,", "DIASHORAST 7.",
                                  // El aula " " no es ninguna aula.
                                  "Entradas de horario pasadas por alto: 2\n  de grupo, aula no encontrada: 2"})
            QVERIFY2(fin.contains(QString::fromUtf8(trozo)), qPrintable(trozo + QStringLiteral("\n") + fin));
        QVERIFY2(vistos[3].detalle.contains(QStringLiteral("horario_grupo 2: aula no encontrada: (vacío)")),
                 qPrintable(vistos[3].detalle));
    }

    // Tras "Mostrar los detalles", lo que cuenta molvaren-cli exportar de la
    // misma conversión, y debajo las entradas pasadas por alto una a una.
    void elDetalleCuentaComoLaLineaDeOrdenes()
    {
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        modales.Preparar(Intro);   // ¿todas las plantillas?
        modales.Preparar(Intro);   // ¿quitar sin clases?
        TMForm f({});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();

        const auto& vistos = modales.Vistos();
        QCOMPARE(vistos.size(), size_t(4));
        const QString detalle = vistos[3].detalle;
        const QString esperado = QStringLiteral("Fichero: ") + QDir::toNativeSeparators(xml) +
                                 QStringLiteral("\nCarpeta de tablas: ");
        QVERIFY2(detalle.startsWith(esperado), qPrintable(detalle));
        for (const char* trozo : {"\nPlantilla: M", "\nIdioma de los nombres: VALENCIÁ\n",
                                  "\nPregunta de las plantillas (¿cargar los datos de todas las plantillas?):\n"
                                  "  preguntada; respuesta: No.\n",
                                  "\nPregunta de los grupos y profesores sin clases (¿quitarlos?):\n"
                                  "  preguntada; respuesta: Sí.\n",
                                  "\nFilas escritas:\n  PROFT              1\n",
                                  "\nEntradas de horario pasadas por alto:\n",
                                  "\n\nEntradas de horario pasadas por alto (sección, posición, motivo, código):\n",
                                  "\nhorario_grupo 2: aula no encontrada: (vacío)"})
            QVERIFY2(detalle.contains(QString::fromUtf8(trozo)), qPrintable(trozo + QStringLiteral("\n") + detalle));
        // El mensaje de la caja sigue siendo el de siempre.
        QVERIFY2(!vistos[3].texto.contains(QStringLiteral("Filas escritas:\n")), qPrintable(vistos[3].texto));
    }

    // Con entradas pasadas por alto, el final las cuenta por motivo y las
    // lista una a una tras "Mostrar detalles".
    void loPasadoPorAltoEnElDetalle()
    {
        QByteArray doc = Leer(ConHorario);
        doc.replace("</horarios_grupo>",
                    "<horario_grupo plantilla=\"M\" grupo=\"1B\" curso=\"10\" contenido=\"H1\" docente=\"NADIE\" "
                    "aula=\" \"/></horarios_grupo>");
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(doc);
        f.close();
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        modales.Preparar(RespondeModales::Pulsar(QStringLiteral("&No")));
        TMForm v({});
        v.show();
        Hijo<QPushButton>(v, "BExportar")->click();

        const auto& fin = modales.Vistos().back();
        QVERIFY2(fin.texto.contains(QStringLiteral("\n  de grupo, docente no encontrado: 1\n")),
                 qPrintable(fin.texto));
        QVERIFY2(fin.detalle.contains(QStringLiteral("horario_grupo 3: docente no encontrado: \"NADIE\"")),
                 qPrintable(fin.detalle));
    }

    // Cancelar el diálogo de fichero no es un fichero que falta: nada se
    // dice ni se escribe; incrustada, la ventana sigue y la bandera, en 0.
    void cancelarNoEsUnaFalta()
    {
        RespondeModales modales;
        modales.ResponderFichero(QString());
        TMForm f({"exportar", "1"});
        f.show();
        Hijo<QPushButton>(f, "BExportar")->click();
        QVERIFY(modales.Vistos().empty());
        QVERIFY(f.isVisible());
        QVERIFY(Hijo<QPushButton>(f, "BExportar")->isEnabled());
        QCOMPARE(f.Estado().ResultadoProceso, 0);
        QVERIFY(QDir(ktemp).isEmpty());
    }
};

QTEST_MAIN(PruebaConversionVentana)
#include "test_conversion_ventana.moc"
