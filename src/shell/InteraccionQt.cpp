#include "shell/InteraccionQt.h"
#include "shell/RutaQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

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
    // El cursor de espera no debe verse sobre un diálogo que espera al usuario.
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    const bool aceptado = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty();
    CursorOcupado(cursor);
    if (!aceptado)
        return std::nullopt;
    // Qt da la ruta con '/' también en Windows; los mensajes la citan como
    // la ve el usuario, con las barras del sistema.
    std::filesystem::path elegido = RutaDeQt(QDir::toNativeSeparators(dialogo.selectedFiles().first()));
    RecordarCarpeta(QtDeRuta(elegido.parent_path()));
    return elegido;
}

std::optional<ResultadoPlantillas> InteraccionQt::DialogoPlantillas(const PeticionPlantillas& peticion)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    TPlantillas dialogo(ventana_, peticion, textoIdioma_);
    dialogo.exec();
    ResultadoPlantillas r = dialogo.Resultado();
    textoIdioma_ = dialogo.TextoIdioma();
    CursorOcupado(cursor);
    return r;
}

std::optional<std::string> InteraccionQt::DialogoCurso(const std::string& cursoActual)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    TCurExp dialogo(ventana_, DeCp1252(cursoActual));
    dialogo.exec();
    CursorOcupado(cursor);
    return ACp1252(dialogo.CursoDestino());
}

// La caja sólo tiene Sí y No: cerrarla es No, como siempre.
Respuesta InteraccionQt::Preguntar(const Pregunta& pregunta)
{
    const bool cursor = cursorPuesto_;
    CursorOcupado(false);
    bool si = molvaren::ventanas::Preguntar(ventana_, QString::fromStdString(TextoPregunta(pregunta)),
                                            SiPorOmision(pregunta.tipo));
    CursorOcupado(cursor);
    return si ? Respuesta::Si : Respuesta::No;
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

} // namespace molvaren::ventanas
