#pragma once
// Cajas de mensaje con los textos de la edición española: "Aceptar", "&Si",
// "&No". Los estáticos de QMessageBox saldrían en inglés.
#include <QString>

class QWidget;

namespace molvaren::ventanas {

inline const QString TituloAplicacion = QStringLiteral("Molvaren");

// `detalle`, si lo hay, detrás de "Mostrar los detalles".
void MostrarMensaje(QWidget* padre, const QString& texto, const QString& detalle = {});
// La misma caja con un botón más, "Ver informe": verdadero si se pulsó.
bool MostrarMensajeConInforme(QWidget* padre, const QString& texto, const QString& detalle);
void MostrarError(QWidget* padre, const QString& texto);
// Verdadero si responde "&Si". siPorOmision: el botón que da Intro.
bool Preguntar(QWidget* padre, const QString& texto, bool siPorOmision = true);

} // namespace molvaren::ventanas
