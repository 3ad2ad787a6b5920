#pragma once
#include <string>
#include <string_view>

namespace molvaren {

// Compone en `salida` las letras escritas con un acento combinado
// ("e" + U+0301 pasa a "é") cuando Windows-1252 tiene la letra compuesta;
// falso (y salida sin tocar) si no había ninguna que componer.
bool ComponerAcentos(std::string_view utf8, std::string& salida);

} // namespace molvaren
