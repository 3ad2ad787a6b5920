#pragma once
// De UTF-16 (lo que dan las funciones anchas de Windows) a UTF-8, el texto de
// dentro del programa. Código corriente, sin llamadas al sistema, para que
// se pruebe igual en todos.
#include <string>
#include <string_view>

namespace molvaren {

// Un sustituto sin pareja pasa a U+FFFD, como hace el propio Windows.
std::string Utf16AUtf8(std::u16string_view utf16);

} // namespace molvaren
