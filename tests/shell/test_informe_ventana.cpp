// El informe tras exportar desde la ventana: el mensaje final ofrece
// "Ver informe" y el botón lo abre con lo que el sistema tenga para las
// páginas web; sin navegador, un mensaje claro. Un informe que no se puede
// escribir no deshace la exportación: el mensaje final lo dice y no ofrece
// el botón. Fuera de Windows, el "escritorio" es un xdg-open falso que apunta
// lo que se le pide abrir.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ApoyoVentanas.h"
#include "CarpetaProgramaPrueba.h"
#include "EscritorioFalso.h"
#include "RespondeModales.h"
#include "shell/MainForm.h"

using namespace molvaren::ventanas;
using molvaren::pruebas::EscritorioFalso;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::Intro;
using molvaren::pruebas::RespondeModales;

class PruebaInformeVentana : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QString ktemp, xml, informe, resultado;

    bool Ejecutar(const QString& programa, const QStringList& argumentos)
    {
        QProcess p;
        p.start(programa, argumentos);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // La exportación desde la ventana; `final` contesta el mensaje final.
    QStringList Exportar(RespondeModales::Accion final)
    {
        RespondeModales modales;
        modales.ResponderFichero(xml);
        modales.Preparar(RespondeModales::Cerrar);   // el aviso de antes del diálogo
        modales.Preparar([](QWidget* w) {           // la plantilla de las tablas, como la ofrece
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar")))
                b->click();
            else
                RespondeModales::Cerrar(w);
        });
        modales.Preparar(Intro);   // el curso que ofrece
        modales.Preparar(std::move(final));
        TMForm ventana({});
        ventana.show();
        Hijo<QPushButton>(ventana, "BImportar")->click();
        QTest::qWait(100);
        QStringList textos = modales.Textos();
        ventana.close();
        return textos;
    }

    static QStringList Botones(QWidget* w)
    {
        QStringList b;
        if (auto* caja = qobject_cast<QMessageBox*>(w))
            for (QAbstractButton* x : caja->buttons())
                b << x->text();
        return b;
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        ktemp = QDir::toNativeSeparators(dir->filePath(QStringLiteral("ktemp")));
        xml = QDir::toNativeSeparators(dir->filePath(QStringLiteral("instituto.xml")));
        informe = dir->filePath(QStringLiteral("InformeHoravexinstituto.html"));
        resultado = dir->filePath(QStringLiteral("ResultadoHoravexinstituto.xml"));
        QDir().mkpath(dir->filePath(QStringLiteral("programa")));
        QDir().mkpath(ktemp);
        QVERIFY(QFile::copy(QStringLiteral(MOLVAREN_MUESTRA), xml));
        molvaren::pruebas::PonerCarpetaPrograma(dir->filePath(QStringLiteral("programa")));
        qputenv("MOLVAREN_KTEMP", ktemp.toLocal8Bit());
        // Las tablas de la conversión y el horario del anfitrión.
        QVERIFY(Ejecutar(QStringLiteral(MOLVAREN_CLI), {QStringLiteral("exportar"), xml, QStringLiteral("--carpeta"),
                                                         ktemp}));
        QVERIFY(Ejecutar(QStringLiteral(MOLVAREN_ANFITRION_SIMULADO),
                         {QStringLiteral("--carpeta"), ktemp, QStringLiteral("--inventar")}));
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    // Con navegador: el botón abre el informe escrito junto al resultado.
    void verInformeLoAbre()
    {
        EscritorioFalso escritorio(dir->filePath(QStringLiteral("escritorio")), true);
        if (!escritorio.Hay())
            QSKIP("Este sistema abre el informe con su programa predeterminado: no se prueba aquí.");
        QStringList botones;
        const QStringList textos = Exportar([&](QWidget* w) {
            botones = Botones(w);
            RespondeModales::Pulsar(QStringLiteral("Ver informe"))(w);
        });
        QVERIFY2(textos.last().startsWith(QStringLiteral("Proceso finalizado")), qPrintable(textos.last()));
        QCOMPARE(botones, (QStringList{"Aceptar", "Ver informe"}));
        QVERIFY(QFileInfo(informe).isFile());
        QTRY_COMPARE(escritorio.Abiertos(), QStringList{QFileInfo(informe).absoluteFilePath()});
    }

    // Sin navegador, el botón dice qué falta y dónde está el informe.
    void sinNavegadorLoDice()
    {
        EscritorioFalso escritorio(dir->filePath(QStringLiteral("escritorio")), false);
        if (!escritorio.Hay())
            QSKIP("Este sistema abre el informe con su programa predeterminado: no se prueba aquí.");
        const QStringList textos = Exportar(RespondeModales::Pulsar(QStringLiteral("Ver informe")));
        QVERIFY2(textos.last().startsWith(QStringLiteral("No hay ningún navegador instalado para ver el informe")),
                 qPrintable(textos.last()));
        QVERIFY(textos.last().contains(QFileInfo(informe).absoluteFilePath()));
        QVERIFY(escritorio.Abiertos().isEmpty());
    }

    // Una carpeta donde iría el informe: la exportación queda hecha, el
    // mensaje final lo avisa y no ofrece un botón que no abriría nada.
    void informeQueNoSeEscribe()
    {
        QVERIFY(QDir().mkpath(informe));
        QStringList botones;
        const QStringList textos = Exportar([&](QWidget* w) {
            botones = Botones(w);
            RespondeModales::Cerrar(w);
        });
        QVERIFY2(textos.last().startsWith(QStringLiteral("Proceso finalizado")), qPrintable(textos.last()));
        QVERIFY2(textos.last().contains(QStringLiteral("informe")), qPrintable(textos.last()));
        QCOMPARE(botones, QStringList{"Aceptar"});
        QVERIFY(QFileInfo(resultado).isFile());
        QVERIFY(QFileInfo(informe).isDir());
    }
};

QTEST_MAIN(PruebaInformeVentana)
#include "test_informe_ventana.moc"
