#pragma once

namespace molvaren {

// Da a libxml2 las codificaciones que declaran los documentos y que su
// compilación no trae. Con iconv (Linux) no hace falta nada; en Windows la
// libxml2 va sin iconv y Windows-1252 la pone el programa con las funciones
// de páginas de códigos del sistema. Se puede llamar cuantas veces se
// quiera: sólo la primera hace algo.
void PrepararCodificacionesXml();

} // namespace molvaren
