#pragma once
// Paso entre UTF-8 (XML, consola, ventanas) y Windows-1252 (texto interno y
// tablas dBase), con la tabla de Windows1252.h, igual en todos los sistemas.
// Un carácter que Windows-1252 no tiene pasa a "?", como hace la conversión
// de Windows.
#include <cstddef>
#include <string>
#include <string_view>

namespace molvaren {

// Antes de convertir compone las letras escritas con un acento combinado
// ("e" + U+0301 pasa a "é"), como las guardan algunos sistemas, cuando
// Windows-1252 tiene la letra compuesta. Si se da `sustituidos`, le suma los
// caracteres que han pasado a "?".
std::string Utf8ACp1252(std::string_view utf8, size_t* sustituidos = nullptr);
std::string Cp1252AUtf8(std::string_view cp1252);

} // namespace molvaren
