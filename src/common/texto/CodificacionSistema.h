#pragma once
// Paso de UTF-8 a Windows-1252 con lo que da cada sistema (iconv, o las
// funciones de Windows). Lo que no cabe pasa a "?"; la composición de acentos
// y la cuenta de "?" las hace Utf8ACp1252, igual en todos los sistemas.
#include <string>
#include <string_view>

namespace molvaren {

std::string Utf8ACp1252DelSistema(std::string_view utf8);

} // namespace molvaren
