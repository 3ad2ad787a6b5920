#pragma once
// UTF-8 bien formado pasado a UTF-16 little endian, sin marca de orden: para
// escribir documentos de prueba que declaran UTF-16. Sólo el plano básico
// (hasta tres bytes por carácter), que es lo que usan las pruebas.
#include <string>
#include <string_view>

namespace molvaren::pruebas {

inline std::string Utf16Le(std::string_view utf8)
{
    std::string r;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const size_t largo = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
        unsigned codigo = largo == 1 ? b : largo == 2 ? (b & 0x1Fu) : (b & 0x0Fu);
        for (size_t k = 1; k < largo; ++k)
            codigo = (codigo << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        r += static_cast<char>(codigo & 0xFF);
        r += static_cast<char>(codigo >> 8);
        i += largo;
    }
    return r;
}

} // namespace molvaren::pruebas
