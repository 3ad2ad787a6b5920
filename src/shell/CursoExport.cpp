/*
 * Modal dialog where the user picks the course year an export is for. The combo box feeds a red
 * label: every edit-text change is copied into LabelCurActual. Continuar and every other way of
 * closing copy that label back into cursoDestino_, which the caller reads through CursoDestino.
 * The label shows the document's course on the first showEvent, so a dialog closed before it was
 * ever shown keeps the course it was built with.
 */
#include "shell/CursoExport.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "shell/Ayuda.h"
#include "shell/Controles.h"
#include "shell/Estilo.h"
#include "shell/PanelDegradado.h"
#include "shell/TemasAyuda.h"

namespace molvaren::ventanas {

TCurExp::TCurExp(QWidget* propietario, const QString& cursoDestino)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cursoDestino_(cursoDestino)
{
    PrepararFuentes();
    setObjectName(QStringLiteral("CurExp"));
    setWindowTitle(QStringLiteral("Curso de destino"));
    setFont(FuenteSistema(11));
    // F1 en cualquier control abre la página del diálogo.
    PonerContextoAyuda(this, ContextoCurso);
    // Tamaño exterior 387 x 172: área de cliente 379 x 138.
    resize(379, 138);
    // Position and size are fixed rather than laid out; every child below uses absolute
    // coordinates on the gradient panel.
    move(378, 334);

    // The panel covers the whole client area and is the parent of every other control.
    Draw3D4 = new PanelDegradado(ColorAzulCielo, Qt::white, ColorTextoTituloInactivo, this);
    Draw3D4->setObjectName(QStringLiteral("Draw3D4"));
    Draw3D4->setGeometry(0, 0, 379, 137);

    LabelCurso = CrearRotulo(
        Draw3D4, "LabelCurso",
        QStringLiteral("Seleccione el Curso para el que quiere Exportar el Resultado del Horario."), 6, 1, 315, 33,
        FuenteArial(13), true);
    LabelCurSelected = CrearRotulo(Draw3D4, "LabelCurSelected", QStringLiteral("Curso seleccionado actualmente:"), 6,
                                   46, 233, 24, FuenteSistema(13, true), true);
    PonerColorTexto(LabelCurSelected, ColorAzul);
    LabelCurActual = CrearRotulo(Draw3D4, "LabelCurActual", QStringLiteral("-"), 270, 42, 0, 0, FuenteSistema(16, true));
    PonerColorTexto(LabelCurActual, ColorRojo);
    LabelSeleccion = CrearRotulo(Draw3D4, "LabelSeleccion",
                                 QStringLiteral("Curso para el que se efecturá la Exportación:"), 7, 72, 0, 0,
                                 FuenteSistema(11, true));
    PonerColorTexto(LabelSeleccion, ColorRojo);

    // Hasta el año que viene, contado al abrir el diálogo: el horario se
    // suele preparar para el curso que empieza.
    QStringList cursos;
    // If the current year is Y, the list runs from 2010 to Y+1, which is Y−2009 entries; for Y =
    // 2025 that is 17 entries.
    const int ultimo = QDate::currentDate().year() + 1;
    for (int anio = PrimerCurso; anio <= ultimo; ++anio)
        cursos << QString::number(anio);
    ComboBoxCurso = CrearCombo(Draw3D4, "ComboBoxCurso", 267, 69, 105, cursos);
    // Nothing is selected and the edit text is cleared before the signals are connected, so
    // clearing the text does not reach the label, and the label keeps the document's course until
    // the user types or picks one.
    ComboBoxCurso->setCurrentIndex(-1);
    ComboBoxCurso->setEditText(QString());
    ComboBoxCurso->setFont(FuenteSistema(11, true));
    PonerColores(ComboBoxCurso, Qt::black, Qt::white);

    BitBtnContinuar = CrearBoton(Draw3D4, "BitBtnContinuar", QStringLiteral("Continuar"), 153, 102, 89, 25,
                                 Glifo::Aceptar);
    BitBtnContinuar->setFont(FuenteSistema(11, true));
    // Botón de tipo Aceptar: Intro lo pulsa.
    BitBtnContinuar->setDefault(true);
    setTabOrder(ComboBoxCurso, BitBtnContinuar);

    // Every keystroke or selection rewrites the label, so any free text, even one not in the list,
    // becomes the destination course.
    connect(ComboBoxCurso, &QComboBox::editTextChanged, this, [this] { ComboBoxCursoChange(); });
    connect(BitBtnContinuar, &QPushButton::clicked, this, [this] { BitBtnContinuarClick(); });
    Ayuda::InstalarF1(this);
}

void TCurExp::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only the first show runs FormActivate; later shows after a hide keep whatever the label
    // says.
    if (!activado_) {
        activado_ = true;
        FormActivate();
    }
}

void TCurExp::PonerCursoActual(const QString& texto)
{
    LabelCurActual->setText(texto);
    // The label is resized after every change so longer typed text stays visible.
    LabelCurActual->adjustSize();
}

void TCurExp::FormActivate()
{
    PonerCursoActual(cursoDestino_);
}

void TCurExp::ComboBoxCursoChange()
{
    PonerCursoActual(ComboBoxCurso->currentText());
}

void TCurExp::BitBtnContinuarClick()
{
    // done runs FormClose afterwards and copies the same text again, so the result is identical.
    cursoDestino_ = LabelCurActual->text();
    accept();
}

void TCurExp::FormClose()
{
    // Antes de activarse el rótulo dice "-": el curso no cambia.
    if (activado_)
        cursoDestino_ = LabelCurActual->text();
}

// Every close path goes through done: accept, reject, Escape and the title-bar button. So once the
// dialog has been shown, the label text becomes the course even on cancel.
void TCurExp::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace molvaren::ventanas
