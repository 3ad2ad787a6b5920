#pragma once
// Abre la ayuda por un tema (contexto 0: tabla de contenido). En Windows,
// el fichero .chm con la Ayuda HTML. En los demás sistemas, la página del
// tema en HTML (carpeta ayuda/ junto al .chm) con el abridor del escritorio,
// y si no la hay, el .chm con el visor que el escritorio tenga. Devuelve el
// mensaje para el usuario si no se pudo abrir.
#include <QString>
#include <optional>

namespace molvaren::ventanas {

std::optional<QString> AbrirAyudaSistema(const QString& fichero, int contexto);

} // namespace molvaren::ventanas
