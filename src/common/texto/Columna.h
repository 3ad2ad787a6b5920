#pragma once
// Columnas de texto alineadas en la consola: el ancho se cuenta en
// caracteres, no en bytes ("ocupación" son nueve aunque ocupe diez bytes).
#include <cstddef>
#include <string>
#include <string_view>

namespace molvaren {

// `utf8` seguido de los espacios que faltan hasta `ancho` caracteres.
std::string Columna(std::string_view utf8, size_t ancho);

} // namespace molvaren
