#include "common/texto/Columna.h"

namespace molvaren {

std::string Columna(std::string_view utf8, size_t ancho)
{
    size_t caracteres = 0;
    for (const char c : utf8) {
        // Los bytes de continuación (10xxxxxx) no empiezan carácter.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++caracteres;
    }
    std::string texto(utf8);
    if (caracteres < ancho)
        texto.append(ancho - caracteres, ' ');
    return texto;
}

} // namespace molvaren
