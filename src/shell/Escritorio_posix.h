#pragma once
// Lo que la ayuda y el informe usan del escritorio fuera de Windows: qué
// programa abre qué, y abrir un fichero con él.
#include <QString>
#include <QStringList>
#include <optional>

namespace molvaren::ventanas {

// Salida de una orden corta, o vacía si no terminó bien.
QString PreguntarOrden(const QString& programa, const QStringList& argumentos);

// Abre un fichero con el programa que el escritorio tenga para él. `que`:
// cómo lo nombra el mensaje si no se puede ("la ayuda", "el informe").
std::optional<QString> AbrirConEscritorio(const QString& ruta, const QString& que);

// ¿Hay con qué ver una página HTML?
bool HayNavegador();

} // namespace molvaren::ventanas
