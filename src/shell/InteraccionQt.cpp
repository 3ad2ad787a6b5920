#include "shell/InteraccionQt.h"
#include "shell/AbrirInforme.h"
#include "shell/RutaQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "common/programa/FinEjecucion.h"
#include "common/programa/TextosPreguntas.h"
#include "shell/CajasMensaje.h"
#include "shell/CursoExport.h"
#include "shell/DialogoCopias.h"
#include "shell/Estilo.h"
#include "shell/Plantihoras.h"
#include "shell/UltimaCarpeta.h"

namespace molvaren::ventanas {

namespace {

void EnfocarNombre(QFileDialog& dialogo)
{
    auto* nombre = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nombre)
        return;
    dialogo.activateWindow();
    nombre->setFocus(Qt::OtherFocusReason);
}

} // namespace

InteraccionQt::InteraccionQt(QWidget* ventana) : ventana_(ventana) {}

InteraccionQt::~InteraccionQt()
{
    CursorOcupado(false);
}

std::optional<std::filesystem::path> InteraccionQt::ElegirFichero()
{
    QFileDialog dialogo(ventana_, QStringLiteral("Archivo XML"));
    dialogo.setObjectName(QStringLiteral("OpenDialogXML"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Como el diálogo original: se puede escribir un nombre que no existe;
    // la ejecución lo rechaza después con su propio mensaje.
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(QStringLiteral("*.xml (*.xml)"));
    dialogo.setDefaultSuffix(QStringLiteral("xml"));
    // Empieza en la carpeta del último documento, también si se eligió en
    // otra vez que se abrió el programa.
    if (const QString carpeta = UltimaCarpeta(); !carpeta.isEmpty())
        dialogo.setDirectory(carpeta);
    // El teclado empieza en el nombre del fichero, aunque el segundo clic de
    // un doble clic en el botón llegue cuando el diálogo ya está abierto.
    QTimer::singleShot(0, &dialogo, [&dialogo] { EnfocarNombre(dialogo); });
    QTimer::singleShot(QApplication::doubleClickInterval(), &dialogo, [&dialogo] { EnfocarNombre(dialogo); });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    // Qt da la ruta con '/' también en Windows; los mensajes la citan como
    // la ve el usuario, con las barras del sistema.
    std::filesystem::path elegido = RutaDeQt(QDir::toNativeSeparators(dialogo.selectedFiles().first()));
    RecordarCarpeta(QtDeRuta(elegido.parent_path()));
    return elegido;
}

ResultadoPlantillas InteraccionQt::DialogoPlantillas(ModoPlantillas modo, const EstadoPrograma& estado)
{
    // El cursor de espera no debe verse sobre un diálogo que espera al usuario.
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    TPlantillas dialogo(ventana_, modo, estado, textoIdioma_);
    dialogo.exec();
    ResultadoPlantillas r = dialogo.Resultado();
    textoIdioma_ = dialogo.TextoIdioma();
    CursorOcupado(cursor);
    return r;
}

std::string InteraccionQt::DialogoCurso(const std::string& cursoActual)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    TCurExp dialogo(ventana_, DeCp1252(cursoActual));
    dialogo.exec();
    CursorOcupado(cursor);
    return ACp1252(dialogo.CursoDestino());
}

void InteraccionQt::Mensaje(const std::string& texto)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    MostrarMensaje(ventana_, QString::fromStdString(texto));
    CursorOcupado(cursor);
}

void InteraccionQt::Terminado(const MensajeFinal& final)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    InformeEscrito informe;
    if (informe_)
        informe = informe_();
    MensajeFinal conAviso = final;
    if (!informe.aviso.empty())
        conAviso.avisos.push_back(informe.aviso);
    const QString texto = QString::fromStdString(TextoMensajeFinal(conAviso, true));
    const QString detalle = QString::fromStdString(final.detalle);
    if (informe.fichero.empty()) {
        MostrarMensaje(ventana_, texto, detalle);
    } else if (MostrarMensajeConInforme(ventana_, texto, detalle)) {
        if (const auto fallo = AbrirInformeSistema(QtDeRuta(informe.fichero)))
            MostrarError(ventana_, *fallo);
    }
    CursorOcupado(cursor);
}

void InteraccionQt::MensajeError(const std::string& texto)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    MostrarError(ventana_, QString::fromStdString(texto));
    CursorOcupado(cursor);
}

void InteraccionQt::Rechazar(const Rechazo& rechazo)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    // Lo que falta con la caja de siempre; lo que no se puede usar, de error.
    if (EsFalta(rechazo.motivo))
        MostrarMensaje(ventana_, QString::fromStdString(TextoRechazo(rechazo)));
    else
        MostrarError(ventana_, QString::fromStdString(TextoRechazo(rechazo)));
    CursorOcupado(cursor);
}

bool InteraccionQt::Preguntar(const Pregunta& pregunta)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    bool si = molvaren::ventanas::Preguntar(ventana_, QString::fromStdString(TextoPregunta(pregunta)),
                                            SiPorOmision(pregunta.tipo));
    CursorOcupado(cursor);
    return si;
}

std::optional<std::string> InteraccionQt::ElegirCopia(const std::vector<CopiaGuardada>& copias)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    DialogoCopias dialogo(ventana_, copias);
    const bool elegida = dialogo.exec() == QDialog::Accepted;
    CursorOcupado(cursor);
    if (!elegida)
        return std::nullopt;
    return dialogo.Elegida();
}

void InteraccionQt::IdiomaElegido(Idioma)
{
    // El idioma es el del texto del diálogo; la ventana enseña el texto.
    if (alElegirIdioma_)
        alElegirIdioma_(textoIdioma_);
}

// La ventana sigue sin plantilla: la rejilla queda vacía.
void InteraccionQt::DocumentoSinPlantillas() {}

void InteraccionQt::CursorOcupado(bool ocupado)
{
    if (ocupado == cursorPuesto_)
        return;
    cursorPuesto_ = ocupado;
    if (ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void InteraccionQt::CerrarVentana()
{
    ventana_->close();
}

} // namespace molvaren::ventanas
