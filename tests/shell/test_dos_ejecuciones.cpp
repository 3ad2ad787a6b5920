// Más de una pulsación de "Aceptar" en una misma vez que se abre el
// programa. Una ejecución que no llega a hacerse (diálogo cancelado, fichero
// que no existe) deja los dos botones como estaban, y la siguiente pulsación
// vuelve a abrir "Archivo XML", ya en la carpeta del fichero elegido antes:
// el de Qt en Linux y el del sistema en Windows, cuando la prueba corre con
// su plataforma. Una ejecución terminada deja las dos direcciones apagadas
// hasta que se vuelve a abrir el programa, y la ventana dice por qué.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ApoyoVentanas.h"
#include "CarpetaProgramaPrueba.h"
#include "RespondeModales.h"
#include "shell/MainForm.h"

using namespace molvaren::ventanas;
using molvaren::pruebas::ElegirPlantilla;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::Intro;
using molvaren::pruebas::RespondeModales;

namespace {

const QString DocumentoPrueba = QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro.xml");

} // namespace

class PruebaDosEjecuciones : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString ktemp, documentos, xml;

    struct Pulsacion {
        int dialogos = 0;       // diálogos "Archivo XML" que se abrieron
        QString carpeta;        // la del primero
        QString final;          // el texto del último mensaje
    };

    // Una pulsación como la da el usuario, con el ratón. `paso`: "convertir",
    // "exportar", "cancelar" (el diálogo) o "no existe" (un nombre que no
    // está en la carpeta de los documentos).
    Pulsacion Pulsar(TMForm& ventana, const char* boton, const QString& paso)
    {
        RespondeModales modales;
        const bool exportar = paso == u"exportar";
        if (paso == u"cancelar")
            modales.ResponderFichero(QString());
        else if (paso == u"no existe")
            modales.ResponderFichero(QDir::toNativeSeparators(QDir(documentos).filePath(QStringLiteral("otro.xml"))));
        else
            modales.ResponderFichero(xml);
        if (exportar)
            modales.Preparar(RespondeModales::Cerrar);   // el aviso de antes del diálogo
        if (paso == u"convertir" || exportar)
            modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        if (exportar)
            modales.Preparar(Intro);   // el curso que ofrece
        QPushButton* b = Hijo<QPushButton>(ventana, boton);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        // Lo que quede por contestar se contesta antes de mirar.
        QTest::qWait(100);
        Pulsacion p;
        p.dialogos = static_cast<int>(modales.CarpetasFichero().size());
        if (p.dialogos > 0)
            p.carpeta = modales.CarpetasFichero().front();
        p.final = modales.Vistos().empty() ? QString() : modales.Vistos().back().texto;
        return p;
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        ktemp = dir->filePath(QStringLiteral("ktemp"));
        documentos = dir->filePath(QStringLiteral("Horarios José"));
        xml = QDir::toNativeSeparators(QDir(documentos).filePath(QStringLiteral("centro.xml")));
        QDir().mkpath(dir->filePath(QStringLiteral("programa")));
        QDir().mkpath(ktemp);
        QDir().mkpath(documentos);
        QVERIFY(QFile::copy(DocumentoPrueba, xml));
        molvaren::pruebas::PonerCarpetaPrograma(dir->filePath(QStringLiteral("programa")));
        qputenv("MOLVAREN_KTEMP", QDir::toNativeSeparators(ktemp).toLocal8Bit());
        // Sin recuerdo de otra vez: la carpeta del segundo diálogo sólo
        // puede venir del primero.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Molvaren"), QStringLiteral("Molvaren"))
            .clear();
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    // Dos pulsaciones: la primera no llega a hacer nada, la segunda abre su
    // diálogo (en la carpeta del primero si allí se escribió un nombre) y
    // termina.
    void segundaPulsacion_data()
    {
        QTest::addColumn<QByteArray>("primerBoton");
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QByteArray>("segundoBoton");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("recuerdaCarpeta");
        QTest::newRow("cancelar y convertir") << QByteArray("BExportar") << "cancelar" << QByteArray("BExportar")
                                              << "convertir" << false;
        QTest::newRow("no existe y convertir") << QByteArray("BExportar") << "no existe" << QByteArray("BExportar")
                                               << "convertir" << true;
        QTest::newRow("exportar sin SOLUC y convertir")
            << QByteArray("BImportar") << "exportar" << QByteArray("BExportar") << "convertir" << true;
        QTest::newRow("cancelar la exportación y convertir")
            << QByteArray("BImportar") << "cancelar" << QByteArray("BExportar") << "convertir" << false;
    }

    void segundaPulsacion()
    {
        QFETCH(QByteArray, primerBoton);
        QFETCH(QString, primero);
        QFETCH(QByteArray, segundoBoton);
        QFETCH(QString, segundo);
        QFETCH(bool, recuerdaCarpeta);

        TMForm ventana({});
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        const Pulsacion p1 = Pulsar(ventana, primerBoton.constData(), primero);
        QCOMPARE(p1.dialogos, 1);
        QVERIFY2(!p1.final.startsWith(QStringLiteral("Proceso finalizado")), qPrintable(p1.final));
        QVERIFY(Hijo<QPushButton>(ventana, "BExportar")->isEnabled());
        QVERIFY(Hijo<QPushButton>(ventana, "BImportar")->isEnabled());

        const Pulsacion p2 = Pulsar(ventana, segundoBoton.constData(), segundo);
        QCOMPARE(p2.dialogos, 1);
        if (recuerdaCarpeta)
            QCOMPARE(QFileInfo(p2.carpeta).canonicalFilePath(), QFileInfo(documentos).canonicalFilePath());
        QVERIFY2(p2.final.startsWith(QStringLiteral("Proceso finalizado")), qPrintable(p2.final));
    }

    // Tras una ejecución terminada, ninguna pulsación abre nada y los
    // botones apagados lo explican; "Salir" sigue cerrando.
    void terminadaApagaLasDos()
    {
        TMForm ventana({});
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        const Pulsacion p = Pulsar(ventana, "BExportar", QStringLiteral("convertir"));
        QVERIFY2(p.final.startsWith(QStringLiteral("Proceso finalizado")), qPrintable(p.final));

        for (const char* boton : {"BExportar", "BImportar"}) {
            QPushButton* b = Hijo<QPushButton>(ventana, boton);
            QVERIFY(!b->isEnabled());
            QVERIFY2(b->toolTip().contains(QStringLiteral("vuelva a abrir")), qPrintable(b->toolTip()));
            const Pulsacion otra = Pulsar(ventana, boton, QStringLiteral("convertir"));
            QCOMPARE(otra.dialogos, 0);
            QVERIFY2(otra.final.isEmpty(), qPrintable(otra.final));
        }
        QPushButton* salir = Hijo<QPushButton>(ventana, "BClose");
        QTest::mouseClick(salir, Qt::LeftButton, {}, salir->rect().center());
        QTRY_VERIFY(!ventana.isVisible());
    }
};

QTEST_MAIN(PruebaDosEjecuciones)
#include "test_dos_ejecuciones.moc"
