#pragma once
// Abre el informe HTML de una exportación con lo que el sistema tenga para
// las páginas web: el navegador del escritorio fuera de Windows, el programa
// predeterminado en Windows. Devuelve el mensaje para el usuario si no se
// pudo abrir.
#include <QString>
#include <optional>

namespace molvaren::ventanas {

std::optional<QString> AbrirInformeSistema(const QString& fichero);

} // namespace molvaren::ventanas
