// El diálogo de fichero "Archivo XML": sus textos de Qt en español y la
// carpeta en que se abre, que se recuerda de una vez que se abre el programa
// a la siguiente. Cada "vez" es una ventana principal nueva; los ajustes van
// a la carpeta temporal de las pruebas (AjustesPrueba.cpp).
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ApoyoVentanas.h"
#include "CarpetaProgramaPrueba.h"
#include "RespondeModales.h"
#include "shell/MainForm.h"
#include "shell/TraduccionQt.h"

using namespace molvaren::ventanas;
using molvaren::pruebas::ElegirPlantilla;
using molvaren::pruebas::Hijo;
using molvaren::pruebas::RespondeModales;

namespace {

const QString DocumentoPrueba = QStringLiteral(MOLVAREN_DATOS_VENTANAS "/centro.xml");

QString Canonica(const QString& carpeta)
{
    const QString c = QFileInfo(carpeta).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(carpeta) : c;
}

// Los ajustes del programa, donde él los guarda.
QSettings AjustesPrograma()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Molvaren"),
                     QStringLiteral("Molvaren"));
}

} // namespace

class PruebaDialogoFichero : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QStringList mensajes;   // los de la última vez

    // Una vez que se abre el programa: la conversión de ITACA a Horavex con
    // el documento dado (vacío: se cancela el diálogo). Devuelve la carpeta
    // en que se abrió el diálogo.
    QString Vez(const QString& documento)
    {
        RespondeModales modales;
        modales.ResponderFichero(documento);
        if (!documento.isEmpty())
            modales.Preparar(ElegirPlantilla(QStringLiteral("M")));
        TMForm ventana({});
        ventana.show();
        Hijo<QPushButton>(ventana, "BExportar")->click();
        mensajes = modales.Textos();
        ventana.close();
        return modales.CarpetasFichero().isEmpty() ? QString() : modales.CarpetasFichero().front();
    }

    QString Documento(const QString& carpeta)
    {
        QDir().mkpath(dir->filePath(carpeta));
        const QString ruta = dir->filePath(carpeta + QStringLiteral("/centro.xml"));
        QFile::copy(DocumentoPrueba, ruta);
        return ruta;
    }

private slots:
    void initTestCase() { QVERIFY(InstalarTraduccionQt()); }

    void init()
    {
        dir = new QTemporaryDir;
        QDir().mkpath(dir->filePath(QStringLiteral("programa")));
        QDir().mkpath(dir->filePath(QStringLiteral("ktemp")));
        molvaren::pruebas::PonerCarpetaPrograma(dir->filePath(QStringLiteral("programa")));
        qputenv("MOLVAREN_KTEMP", dir->filePath(QStringLiteral("ktemp")).toLocal8Bit());
        AjustesPrograma().clear();
    }

    void cleanup()
    {
        delete dir;
        dir = nullptr;
    }

    // Los textos que pone Qt, no el programa: rótulos, botones, cabeceras
    // de la lista y el tipo de una carpeta. Las fechas siguen el idioma del
    // sistema y no se miran.
    void textosEnEspanol()
    {
        QDir().mkpath(dir->filePath(QStringLiteral("documentos/curso")));
        QStringList rotulos, botones, cabeceras;
        QString tipoCarpeta;
        RespondeModales modales;
        modales.Preparar([&](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            if (!dialogo)
                return RespondeModales::Cerrar(w);
            dialogo->setDirectory(dir->filePath(QStringLiteral("documentos")));
            for (const char* n : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (auto* l = dialogo->findChild<QLabel*>(QString::fromLatin1(n)))
                    rotulos << l->text();
            if (auto* caja = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                for (QAbstractButton* b : caja->buttons())
                    botones << b->text();
            if (auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                QAbstractItemModel* modelo = lista->model();
                for (int c = 0; c < modelo->columnCount(); ++c)
                    cabeceras << modelo->headerData(c, Qt::Horizontal).toString();
                // La lista se llena aparte: se espera a ver la carpeta.
                (void)QTest::qWaitFor(
                    [&] {
                        const QModelIndex raiz = lista->rootIndex();
                        for (int f = 0; f < modelo->rowCount(raiz); ++f)
                            if (modelo->index(f, 0, raiz).data().toString() == u"curso") {
                                tipoCarpeta = modelo->index(f, 2, raiz).data().toString();
                                return true;
                            }
                        return false;
                    },
                    3000);
            }
            RespondeModales::Cerrar(w);
        });
        TMForm ventana({});
        ventana.show();
        Hijo<QPushButton>(ventana, "BExportar")->click();
        QVERIFY(!modales.Vistos().empty());
        QCOMPARE(modales.Vistos().front().titulo, QStringLiteral("Archivo XML"));
        QCOMPARE(rotulos, (QStringList{"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:"}));
        QCOMPARE(botones, (QStringList{"&Abrir", "Cancelar"}));
        QCOMPARE(cabeceras, (QStringList{"Nombre", "Tamaño", "Tipo", "Última modificación"}));
        // Éste no está en la traducción de Debian: lo pone el programa (en
        // Windows Qt lo llama como el Explorador, "Carpeta de archivos").
        QVERIFY2(tipoCarpeta == u"Carpeta" || tipoCarpeta == u"Carpeta de archivos", qPrintable(tipoCarpeta));
    }

    // La segunda vez el diálogo se abre en la carpeta del documento de la
    // primera; si esa carpeta ya no está, donde se abriría sin recuerdo.
    void carpetaRecordada_data()
    {
        QTest::addColumn<bool>("borrarCarpeta");
        QTest::newRow("la_carpeta_sigue") << false;
        QTest::newRow("la_carpeta_se_borro") << true;
    }

    void carpetaRecordada()
    {
        QFETCH(bool, borrarCarpeta);
        const QString documento = Documento(QStringLiteral("centros/ies"));
        const QString carpeta = Canonica(dir->filePath(QStringLiteral("centros/ies")));
        Vez(documento);
        QVERIFY2(mensajes.back().startsWith(QStringLiteral("Proceso finalizado\n\n")), qPrintable(mensajes.back()));
        QCOMPARE(Canonica(AjustesPrograma().value(QStringLiteral("DialogoFichero/UltimaCarpeta")).toString()), carpeta);
        if (borrarCarpeta)
            QVERIFY(QDir(carpeta).removeRecursively());

        const QString abierta = Vez(QString());
        if (borrarCarpeta) {
            QVERIFY(!abierta.isEmpty());
            QVERIFY(Canonica(abierta) != carpeta);
            QVERIFY(QFileInfo(abierta).isDir());
        } else {
            QCOMPARE(Canonica(abierta), carpeta);
        }
    }

    // Qt da la ruta elegida con '/' también en Windows: el mensaje la cita
    // entera con las barras del sistema. Un fichero que no existe, para que
    // el mensaje sea el de la ruta elegida tal cual.
    void rutaConBarrasDelSistema()
    {
        const QString carpeta = dir->filePath(QStringLiteral("Horarios 2024"));
        QVERIFY(QDir().mkpath(carpeta));
        RespondeModales modales;
        modales.ResponderFichero(carpeta + QStringLiteral("/centro.xml"));
        TMForm ventana({});
        ventana.show();
        Hijo<QPushButton>(ventana, "BExportar")->click();
        const QStringList textos = modales.Textos();
        ventana.close();
        QVERIFY(!textos.isEmpty());
        const QString esperado = QStringLiteral("No existe archivo\n\nNo existe el fichero \u00AB%1\u00BB.")
                                     .arg(QDir::toNativeSeparators(carpeta + QStringLiteral("/centro.xml")));
        QCOMPARE(textos.back(), esperado);
    }

    // Lo recordado en otra vez que se abrió el programa (otro proceso), y
    // que este proceso nunca ha visitado.
    void carpetaDeOtraVez()
    {
        const QString carpeta = dir->filePath(QStringLiteral("de otra vez"));
        QVERIFY(QDir().mkpath(carpeta));
        AjustesPrograma().setValue(QStringLiteral("DialogoFichero/UltimaCarpeta"), carpeta);
        QCOMPARE(Canonica(Vez(QString())), Canonica(carpeta));
        // Cancelar no cambia lo recordado.
        QCOMPARE(AjustesPrograma().value(QStringLiteral("DialogoFichero/UltimaCarpeta")).toString(), carpeta);
    }

    // Los ajustes de las pruebas no son los del usuario: van a la carpeta
    // temporal.
    void ajustesAislados()
    {
        const QString fichero = AjustesPrograma().fileName();
        QVERIFY2(fichero.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(fichero));
    }
};

QTEST_MAIN(PruebaDialogoFichero)
#include "test_dialogo_fichero.moc"
