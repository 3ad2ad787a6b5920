// Guarda en PNG las ventanas tal como se ven: la principal independiente,
// los dos diálogos, las dos preguntas de la conversión y dos mensajes. Lo
// usa scripts/capturas bajo Xvfb; las imágenes de la ayuda salen de aquí.
//   capturas_ventanas <carpeta de salida> <documento de ejemplo>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "common/programa/Interaccion.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"
#include "common/programa/TextosFin.h"
#include "common/programa/TextosPreguntas.h"
#include "conversion/CuentaConversion.h"
#include "shell/CajasMensaje.h"
#include "shell/CursoExport.h"
#include "shell/DialogoCopias.h"
#include "shell/MainForm.h"
#include "shell/Plantihoras.h"
#include "shell/TextosIdioma.h"
#include "shell/TraduccionQt.h"

using namespace molvaren;
using namespace molvaren::ventanas;

namespace {

// Output folder for the PNG files, taken from the first argument; Guardar joins each capture name
// to it, so main sets it before the first capture.
QString salida;

// Waits for the window to be exposed, then pumps ten more rounds of events so pending paints land,
// and grabs it from its screen by native window id. If the grab comes back empty it reports the
// name on stderr and still goes on to save and print the path.
void Guardar(QWidget* w, const QString& nombre)
{
    // Con la máquina cargada (o con Wine) la ventana tarda en verse: se
    // espera a que esté expuesta, hasta 20 s, antes de fotografiarla.
    QElapsedTimer reloj;
    reloj.start();
    // The loop ends when the native window exists and is exposed, or after 20000 ms; on timeout
    // the grab is attempted anyway.
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && reloj.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    // Each round gives up to 50 ms of event processing plus a 20 ms sleep, so this adds roughly
    // 0.2 to 0.7 s after exposure.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    QPixmap p = w->screen()->grabWindow(w->winId());
    if (p.isNull())
        std::fprintf(stderr, "No se pudo fotografiar %s\n", qPrintable(nombre));
    const QString f = QDir(salida).filePath(nombre + QStringLiteral(".png"));
    p.save(f);
    // Each written path goes to stdout, one per line, for the calling script.
    std::printf("%s\n", qPrintable(f));
}

// Muestra un diálogo modal, lo fotografía y lo cierra.
void CapturarModal(QDialog& d, const QString& nombre)
{
    // exec blocks until the dialog closes, so the timer is armed first; with the dialog as its
    // context it fires inside that nested loop, takes the shot after 700 ms and rejects, which
    // ends exec.
    QTimer::singleShot(700, &d, [&d, nombre] {
        Guardar(&d, nombre);
        d.reject();
    });
    d.exec();
}

// Abre una caja de mensaje (modal), la fotografía y la cierra.
template <typename Abrir>
void CapturarCaja(QWidget* ventana, const QString& nombre, Abrir abrir)
{
    // The box is created inside abrir and is unknown here, so the timer takes whatever modal is
    // active 700 ms later; QMessageBox derives from QDialog, so reject closes it. If no modal is
    // active by then, nothing is captured.
    QTimer::singleShot(700, ventana, [nombre] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            Guardar(w, nombre);
            static_cast<QDialog*>(w)->reject();
        }
    });
    abrir();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Como el programa: los botones propios de Qt, en español.
    InstalarTraduccionQt();
    QApplication::setApplicationName(QStringLiteral("Molvaren"));
    // Both the output folder and the sample document are required; misuse exits with code 2.
    if (argc < 3) {
        std::fprintf(stderr, "uso: capturas_ventanas <carpeta> <documento.xml>\n");
        return 2;
    }
    salida = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(salida);

    // The table folder gets a DIASHORAST table; the inner block ends the BaseTablas object's life
    // before any dialog reads the folder.
    QTemporaryDir tablas;
    {
        BaseTablas b(std::filesystem::path(tablas.path().toStdString()));
        b.Recrear("DIASHORAST");
        b.Confirmar();
    }

    // All captures run from this one callback once the event loop is running; each nested exec
    // blocks, so the shots are taken strictly in order.
    TMForm ventana({});
    ventana.show();
    QTimer::singleShot(700, &ventana, [&] {
        Guardar(&ventana, QStringLiteral("principal"));

        // The same request is reused: the first dialog uses the default mode, the second switches
        // to Exportacion.
        PeticionPlantillas peticion;
        peticion.fichero = std::filesystem::path(argv[2]);
        peticion.carpetaTablas = std::filesystem::path(tablas.path().toStdString());
        {
            TPlantillas d(&ventana, peticion, TextoValenciano);
            CapturarModal(d, QStringLiteral("plantillas_modo0"));
        }
        {
            peticion.modo = ModoPlantillas::Exportacion;
            TPlantillas d(&ventana, peticion, TextoValenciano);
            CapturarModal(d, QStringLiteral("plantillas_modo2"));
        }
        {
            TCurExp d(&ventana, QStringLiteral("2023"));
            CapturarModal(d, QStringLiteral("curso"));
        }
        CapturarCaja(&ventana, QStringLiteral("pregunta_plantillas"), [&] {
            Preguntar(&ventana, QString::fromStdString(TextoPreguntaPlantillas));
        });
        CapturarCaja(&ventana, QStringLiteral("pregunta_sin_clases"), [&] {
            Preguntar(&ventana, QString::fromStdString(TextoPreguntaSinClases));
        });
        // The result is filled by hand with table row counts, answered questions and three skipped
        // entries, so the final message carries a detail text as well.
        CapturarCaja(&ventana, QStringLiteral("fin_conversion"), [&] {
            // Un final como el de un instituto: con lo pasado por alto.
            ResultadoConversion hecho;
            hecho.documento = "horario.xml";
            hecho.carpetaTablas = "KTEMP";
            hecho.conPlantilla = true;
            hecho.plantilla = "552954";
            hecho.turno = "Mat\xED";
            hecho.sesionesPorDia = 7;
            hecho.filasPorTabla = {{"PROFT", 58}, {"CURSOST", 12}, {"GRUPOST", 31}, {"ASIGNOMT", 140},
                                   {"AULAT", 44}, {"ASIGT", 612}, {"DIASHORAST", 49}};
            RegistroConversion& r = hecho.registro;
            r.conDetalle = true;
            r.preguntadoPlantillas = true;
            r.horarioGrupoCargado = true;
            r.entradasGrupoContadas = 812;
            r.filasSinUsar = 37;
            r.preguntadoSinClases = true;
            r.respuestaQuitar = true;
            r.quitadoSinClases = true;
            r.gruposQuitados = 2;
            r.profesoresQuitados = 3;
            // Three omissions over two sections and three different reasons, each with its own
            // key.
            r.Omitir(SeccionHorario::Grupo, 17, MotivoOmision::DocenteNoEncontrado, "12345678Z");
            r.Omitir(SeccionHorario::Grupo, 240, MotivoOmision::AulaNoEncontrada, "LAB2");
            r.Omitir(SeccionHorario::Ocupacion, 9, MotivoOmision::OtraPlantilla, "108189");
            const MensajeFinal fin = MensajeFinConversion(hecho);
            MostrarMensaje(&ventana, QString::fromStdString(TextoMensajeFinal(fin, true)),
                           QString::fromStdString(fin.detalle));
        });
        CapturarCaja(&ventana, QStringLiteral("pregunta_otro_centro"), [&] {
            // Designated initializers need C++20; only the question type and the two centre texts
            // are set.
            Pregunta p{.tipo = TipoPregunta::OtroCentro,
                       .centroTablas = "46866227 (IES Sorolla Sagunt)",
                       .centroDocumento = "46012345 (IES Lluís Vives)"};
            Preguntar(&ventana, QString::fromStdString(TextoPregunta(p)));
        });
        {
            // Three backups built in memory, each listing the same four table files.
            std::vector<CopiaGuardada> copias(3);
            copias[0] = {"20261210-091502", {"ITACA → Horavex", "/home/jefatura/Horarios/instituto.xml", {}}};
            copias[1] = {"20261211-173011", {"Horavex → ITACA", "/home/jefatura/Horarios/instituto.xml", {}}};
            copias[2] = {"20261213-103344", {"ITACA → Horavex", "/home/jefatura/Horarios/instituto.xml", {}}};
            for (CopiaGuardada& c : copias)
                for (const char* t : {"PROFT.DBF", "GRUPOST.DBF", "ASIGT.DBF", "DIASHORAST.DBF"})
                    c.contenido.ficheros.push_back({std::filesystem::path("/home/jefatura/.wine/drive_c/KTEMP") / t, true});
            DialogoCopias d(&ventana, copias);
            CapturarModal(d, QStringLiteral("copias"));
        }
        CapturarCaja(&ventana, QStringLiteral("mensaje_no_existe"), [&] {
            MostrarMensaje(&ventana, QStringLiteral("No existe archivo"));
        });
        CapturarCaja(&ventana, QStringLiteral("error"), [&] {
            MostrarError(&ventana, QStringLiteral("'$xx' no es un valor entero válido"));
        });
        // Quitting after the last capture makes exec return, and the temporary table folder is
        // removed when main's locals are destroyed.
        QApplication::quit();
    });
    return QApplication::exec();
}
