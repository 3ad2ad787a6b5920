/*
 * Decodes one UTF-8 character at a byte offset into a PuntoUtf8 and encodes a code point into one
 * to four bytes. LeerUtf8 takes the expected length from the lead byte, gathers continuation
 * bytes, and marks the result valid only when both length and second-byte range check out.
 */
#include "common/texto/Utf8.h"

namespace molvaren {

namespace {

bool EsContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

PuntoUtf8 LeerUtf8(std::string_view texto, size_t i)
{
    // Requires i < texto.size(), because p[0] is read unconditionally; quedan is the number of
    // bytes from i to the end.
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data()) + i;
    const size_t quedan = texto.size() - i;
    const unsigned char b = p[0];
    PuntoUtf8 punto;
    if (b < 0x80) {
        punto.codigo = b;
        punto.valido = true;
        return punto;
    }
    // El segundo byte acota las formas largas, los sustitutos de UTF-16 y
    // lo que pasa de U+10FFFF.
    size_t largo = 1;
    unsigned char min2 = 0x80, max2 = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        largo = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        largo = 3;
        if (b == 0xE0)
            min2 = 0xA0;
        if (b == 0xED)
            max2 = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        largo = 4;
        if (b == 0xF0)
            min2 = 0x90;
        if (b == 0xF4)
            max2 = 0x8F;
    }
    size_t tomados = 1;
    // Continuation bytes are consumed up to the expected length even in a bad sequence, so it
    // reports as one unit. Leads 0x80 to 0xC1 and 0xF5 or above keep largo at 1.
    while (tomados < largo && tomados < quedan && EsContinuacion(p[tomados]))
        ++tomados;
    punto.largo = tomados;
    if (largo == 1)
        return punto;
    if (tomados < largo) {
        // Set only when the text ended, not when a non-continuation byte cut the sequence short.
        punto.cortado = tomados == quedan;
        return punto;
    }
    if (p[1] < min2 || p[1] > max2)
        return punto;
    // For example, E2 82 AC gives 0x2, then (0x2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
    // 0x20AC.
    char32_t codigo = b & (largo == 2 ? 0x1Fu : largo == 3 ? 0x0Fu : 0x07u);
    for (size_t k = 1; k < largo; ++k)
        codigo = (codigo << 6) | (p[k] & 0x3Fu);
    punto.codigo = codigo;
    punto.valido = true;
    return punto;
}

size_t EscribirUtf8(char* d, char32_t c)
{
    if (c < 0x80) {
        d[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        d[0] = static_cast<char>(0xC0 | (c >> 6));
        d[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        d[0] = static_cast<char>(0xE0 | (c >> 12));
        d[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        d[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    d[0] = static_cast<char>(0xF0 | (c >> 18));
    d[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    d[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void EscribirUtf8(std::string& salida, char32_t c)
{
    char bytes[4];
    salida.append(bytes, EscribirUtf8(bytes, c));
}

} // namespace molvaren
