#include "common/texto/Windows1252.h"

#include <array>

namespace molvaren {

namespace {

// Los bytes 0x80...0xFF; por debajo, ASCII. Los cinco bytes que la página no
// define (0x81, 0x8D, 0x8F, 0x90, 0x9D) van y vuelven como U+0081..., igual
// que en Windows: un documento o una tabla que los lleve se lee y se vuelve
// a escribir sin perder nada, y el texto y el XML dan lo mismo.
constexpr std::array<char16_t, 128> kAlto = [] {
    std::array<char16_t, 128> t{};
    constexpr char16_t k80a9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,   // 0x98
    };
    for (int i = 0; i < 32; ++i)
        t[i] = k80a9F[i];
    // De 0xA0 a 0xFF coincide con Latin-1.
    for (int i = 32; i < 128; ++i)
        t[i] = static_cast<char16_t>(0x80 + i);
    return t;
}();

} // namespace

char32_t Windows1252AUnicode(unsigned char byte)
{
    return byte < 0x80 ? byte : kAlto[byte - 0x80];
}

bool UnicodeAWindows1252(char32_t codigo, unsigned char& byte)
{
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) {
        byte = static_cast<unsigned char>(codigo);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == codigo) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    return false;
}

} // namespace molvaren
