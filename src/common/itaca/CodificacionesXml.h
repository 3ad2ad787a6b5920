#pragma once

namespace molvaren {

// Da a libxml2 la Windows-1252 del programa (Windows1252.h), la misma en todos
// los sistemas: así un documento se lee y se escribe igual en Linux que en
// Windows, y como el texto de las tablas. Se puede llamar cuantas veces se
// quiera: sólo la primera hace algo.
void PrepararCodificacionesXml();

} // namespace molvaren
