/*
 * Builds modal message boxes with Spanish button captions. Information, error and report-offering
 * boxes share one private helper; the yes/no question builds its own box. Each box gets a fixed
 * object name: CajaMensaje, CajaError or CajaPregunta.
 */
#include "shell/CajasMensaje.h"

#include <QMessageBox>
#include <QPushButton>

namespace molvaren::ventanas {

namespace {

// Devuelve verdadero si se pulsó el botón `otro` (si lo hay).
bool Aviso(QWidget* padre, const QString& texto, QMessageBox::Icon icono, const QString& nombre,
           const QString& detalle = {}, const QString& otro = {})
{
    QMessageBox caja(padre);
    caja.setObjectName(nombre);
    caja.setWindowTitle(TituloAplicacion);
    caja.setIcon(icono);
    caja.setText(texto);
    if (!detalle.isEmpty())
        caja.setDetailedText(detalle);
    QPushButton* aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.setDefaultButton(aceptar);
    // Enter and Escape both land on Aceptar, so closing the box never counts as pressing the extra
    // button.
    caja.setEscapeButton(aceptar);
    QPushButton* boton = otro.isEmpty() ? nullptr : caja.addButton(otro, QMessageBox::ActionRole);
    caja.exec();
    // Without an extra button, boton is null and the result is false whatever was clicked.
    return boton && caja.clickedButton() == boton;
}

} // namespace

void MostrarMensaje(QWidget* padre, const QString& texto, const QString& detalle)
{
    Aviso(padre, texto, QMessageBox::NoIcon, QStringLiteral("CajaMensaje"), detalle);
}

bool MostrarMensajeConInforme(QWidget* padre, const QString& texto, const QString& detalle)
{
    return Aviso(padre, texto, QMessageBox::NoIcon, QStringLiteral("CajaMensaje"), detalle,
                 QStringLiteral("Ver informe"));
}

void MostrarError(QWidget* padre, const QString& texto)
{
    Aviso(padre, texto, QMessageBox::Critical, QStringLiteral("CajaError"));
}

bool Preguntar(QWidget* padre, const QString& texto, bool siPorOmision)
{
    QMessageBox caja(padre);
    caja.setObjectName(QStringLiteral("CajaPregunta"));
    caja.setWindowTitle(QStringLiteral("Confirmación"));
    caja.setIcon(QMessageBox::Question);
    caja.setText(texto);
    QPushButton* si = caja.addButton(QStringLiteral("&Si"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    caja.setDefaultButton(siPorOmision ? si : no);
    // Escape answers No; Intro presses whichever button siPorOmision chose.
    caja.setEscapeButton(no);
    caja.exec();
    // Any answer except the Si button, including Escape or closing the window, returns false.
    return caja.clickedButton() == si;
}

} // namespace molvaren::ventanas
