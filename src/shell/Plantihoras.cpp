/*
 * This is the template-choosing dialog: it wraps modelo_, which starts in the language named by
 * the window's combo text, and copies the model's state into its combos, labels and list. The
 * model is activated only on first show, through a queued FormActivate, which then refreshes the
 * widgets with Mostrar. Each later edit in either combo goes to the model and triggers another
 * refresh. The mostrando_ flag stops Mostrar's own writes from feeding back into the model.
 * Closing by any path goes through done, which stores the model's result in resultado_ before exec
 * returns.
 */
#include "shell/Plantihoras.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "common/texto/ErrorMolvaren.h"
#include "shell/Ayuda.h"
#include "shell/CajasMensaje.h"
#include "shell/Controles.h"
#include "shell/Estilo.h"
#include "shell/PanelDegradado.h"
#include "shell/TemasAyuda.h"
#include "shell/TextosIdioma.h"

namespace molvaren::ventanas {

namespace {

// Abre con el idioma del combo de la ventana, tal como está escrito.
PeticionPlantillas ConIdioma(PeticionPlantillas peticion, const std::string& textoIdioma)
{
    // Only the language is replaced; every other field of the request reaches the model as given.
    peticion.idioma = IdiomaDeTexto(textoIdioma);
    return peticion;
}

// The text is written only when it differs, so a refresh with the text already shown leaves the
// combo's edit untouched.
void PonerTextoSiCambia(QComboBox* c, const QString& texto)
{
    if (c->currentText() != texto)
        c->setEditText(texto);
}

} // namespace

// This sets up the layout and the signal wiring only; activation waits for the first show, so no
// model error can appear before the dialog is visible.
TPlantillas::TPlantillas(QWidget* propietario, PeticionPlantillas peticion, std::string textoIdioma)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modo_(peticion.modo),
      modelo_(ConIdioma(std::move(peticion), textoIdioma)),
      textoIdioma_(std::move(textoIdioma))
{
    PrepararFuentes();
    setObjectName(QStringLiteral("Plantillas"));
    setProperty("Tag", Tag());
    setWindowTitle(QStringLiteral("Plantillas Horarias"));
    setFont(FuenteSistema(11));
    // F1 en cualquier control abre la página del diálogo.
    PonerContextoAyuda(this, ContextoPlantillas);
    // Tamaño exterior 378 x 299: área de cliente 370 x 265.
    resize(370, 265);
    move(444, 334);

    Draw3D4 = new PanelDegradado(ColorAzulCielo, Qt::white, ColorTextoTituloInactivo, this);
    Draw3D4->setObjectName(QStringLiteral("Draw3D4"));
    Draw3D4->setGeometry(0, 0, 369, 265);

    Label9 = CrearRotulo(Draw3D4, "Label9", QStringLiteral("Recoger Textos en: -------------->"), 6, 10, 0, 0,
                         FuenteSistema(11, true));
    PonerColorTexto(Label9, ColorRojo);

    ComboBoxValCast = CrearCombo(Draw3D4, "ComboBoxValCast", 205, 6, 133,
                                 {DeCp1252(TextoValenciano), DeCp1252(TextoCastellano)});
    ComboBoxValCast->setFont(FuenteSistema(11, true));
    PonerColores(ComboBoxValCast, Qt::black, Qt::white);

    LabelPlantillas = CrearRotulo(
        Draw3D4, "LabelPlantillas",
        QStringLiteral("Seleccione la Plantilla Horaria que quiere aplicar a su Horario en Horavex."), 6, 33, 321, 33,
        FuenteArial(13), true);

    Label1 = CrearRotulo(Draw3D4, "Label1", QStringLiteral("HORAS"), 228, 61, 67, 18, FuenteArial(16));
    PonerColorTexto(Label1, ColorGranate);

    // The list starts empty; Mostrar fills it from the model's codes after activation.
    ComboBoxPlantilla = CrearCombo(Draw3D4, "ComboBoxPlantilla", 8, 80, 129, {});
    ComboBoxPlantilla->setFont(FuenteSistema(11, true));
    PonerColores(ComboBoxPlantilla, Qt::black, ColorAmarillo);

    ListBox1 = new QListWidget(Draw3D4);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(168, 80, 197, 149);
    ListBox1->setFont(FuenteSistema(11, true));
    PonerColores(ListBox1, ColorAzul, Qt::white);

    Label3 = CrearRotulo(Draw3D4, "Label3", QStringLiteral("Horario:"), 2, 105, 63, 22, FuenteArial(12));
    LabelNombre = CrearRotulo(Draw3D4, "LabelNombre", QStringLiteral("-"), 2, 127, 162, 36, FuenteArial(12), true);
    PonerColorTexto(LabelNombre, ColorGranate);
    Label2 = CrearRotulo(Draw3D4, "Label2", QStringLiteral("Turno:"), 2, 185, 39, 22, FuenteArial(12));
    LabelTurno = CrearRotulo(Draw3D4, "LabelTurno", QStringLiteral("-"), 44, 185, 101, 23, FuenteArial(12), true);
    PonerColorTexto(LabelTurno, ColorGranate);

    BitBtnContinuar = CrearBoton(Draw3D4, "BitBtnContinuar", QStringLiteral("Continuar"), 255, 234, 89, 25,
                                 Glifo::Aceptar);
    BitBtnContinuar->setFont(FuenteSistema(11, true));
    // Botón de tipo Aceptar: Intro lo pulsa.
    BitBtnContinuar->setDefault(true);

    setTabOrder(ComboBoxValCast, ComboBoxPlantilla);
    setTabOrder(ComboBoxPlantilla, ListBox1);
    setTabOrder(ListBox1, BitBtnContinuar);
    // El teclado empieza en la plantilla, que es lo que se viene a elegir:
    // en el idioma, lo que se escribía cambiaba el idioma de los textos.
    ComboBoxPlantilla->setFocus(Qt::OtherFocusReason);

    // Both combo handlers return at once while Mostrar is writing, so its updates are not taken as
    // user edits.
    connect(ComboBoxPlantilla, &QComboBox::editTextChanged, this, [this] { ComboBoxPlantillaChange(); });
    connect(ComboBoxValCast, &QComboBox::editTextChanged, this, [this] { ComboBoxValCastChange(); });
    connect(BitBtnContinuar, &QPushButton::clicked, this, [this] { BitBtnContinuarClick(); });
    Ayuda::InstalarF1(this);
}

void TPlantillas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Sólo al mostrarse: una reactivación tras una caja de mensaje no debe
    // devolver la elección a la primera plantilla. Va en cola para que el
    // posible error se muestre con el diálogo ya en pantalla.
    if (!activado_) {
        activado_ = true;
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TPlantillas::FormActivate()
{
    // Export mode rewords the labels and hides the language combo before activation, so the texts
    // are right even when Activar fails.
    if (modo_ == ModoPlantillas::Exportacion) {
        Label9->setText(QStringLiteral("EXPORTACIÓN A ITACA"));
        Label9->adjustSize();
        ComboBoxValCast->hide();
        LabelPlantillas->setText(QStringLiteral(
            "Seleccione la Plantilla Horaria que quiere aplicar para Exportar su Horario a ITACA."));
    }
    try {
        modelo_.Activar();
    } catch (const ErrorMolvaren& e) {
        // Sin tabla o sin documento el diálogo sigue, vacío.
        Mostrar();
        // The widgets are refreshed before the error box opens, so the dialog shows whatever the
        // model holds while the message is up.
        MostrarError(this, QString::fromStdString(e.what()));
        return;
    }
    Mostrar();
}

void TPlantillas::Mostrar()
{
    // The flag stays set through every widget write below, so editTextChanged from these writes is
    // ignored.
    mostrando_ = true;
    QStringList codigos;
    for (const std::string& c : modelo_.Codigos())
        codigos << DeCp1252(c);
    QStringList actuales;
    for (int i = 0; i < ComboBoxPlantilla->count(); ++i)
        actuales << ComboBoxPlantilla->itemText(i);
    // The items are rebuilt only when the codes differ. For example, codes {A, B} against items
    // {A, B} leaves the list as it is.
    if (codigos != actuales) {
        ComboBoxPlantilla->clear();
        ComboBoxPlantilla->addItems(codigos);
    }
    PonerTextoSiCambia(ComboBoxPlantilla, DeCp1252(modelo_.TextoPlantilla()));
    PonerTextoSiCambia(ComboBoxValCast, DeCp1252(textoIdioma_));

    LabelNombre->setText(DeCp1252(modelo_.RotuloNombre()));
    LabelTurno->setText(DeCp1252(modelo_.RotuloTurno()));
    ListBox1->clear();
    for (const std::string& l : modelo_.Lineas())
        ListBox1->addItem(DeCp1252(l));
    mostrando_ = false;
}

void TPlantillas::ComboBoxPlantillaChange()
{
    if (mostrando_)
        return;
    modelo_.CambiarPlantilla(ACp1252(ComboBoxPlantilla->currentText()));
    Mostrar();
}

void TPlantillas::ComboBoxValCastChange()
{
    if (mostrando_)
        return;
    // The text is kept exactly as typed for InteraccionQt to read back after exec; the model only
    // gets the language derived from it.
    textoIdioma_ = ACp1252(ComboBoxValCast->currentText());
    modelo_.CambiarIdioma(IdiomaDeTexto(textoIdioma_));
    Mostrar();
}

void TPlantillas::BitBtnContinuarClick()
{
    // La tabla DIASHORAST ya se soltó al activar: no queda nada que cerrar.
    accept();
}

void TPlantillas::FormClose()
{
    // The result is taken whichever way the dialog closes: Continuar, Intro, the close button or
    // Escape.
    resultado_ = modelo_.Resultado();
}

void TPlantillas::done(int r)
{
    // FormClose runs before QDialog::done, so resultado_ is already set when exec returns to the
    // caller.
    FormClose();
    QDialog::done(r);
}

} // namespace molvaren::ventanas
