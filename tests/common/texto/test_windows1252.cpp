#include "common/texto/Codificacion.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;

namespace {

struct CasoLetra {
    const char* utf8;
    const char* cp1252;
};

// Letras de las dos mitades de la tabla (0x80...0x9F, que no coincide con
// Latin-1, y 0xA0...0xFF, que sí) y sus bordes.
TEST(Windows1252, LetrasConNombreEnLosDosSentidos)
{
    const CasoLetra casos[] = {
        {"€", "\x80"},  {"‚", "\x82"}, {"Ž", "\x8E"}, {"‘", "\x91"}, {"™", "\x99"},
        {"Ÿ", "\x9F"},  {"\u00A0", "\xA0"}, {"«", "\xAB"}, {"ÿ", "\xFF"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

// Los cinco bytes que Windows-1252 no define van y vuelven como los
// controles C1 del mismo número, sin contar como sustituidos.
TEST(Windows1252, BytesSinDefinirVanYVuelvenComoControlesC1)
{
    const CasoLetra casos[] = {
        {"\u0081", "\x81"}, {"\u008D", "\x8D"}, {"\u008F", "\x8F"}, {"\u0090", "\x90"}, {"\u009D", "\x9D"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8) << testing::PrintToString(std::string(c.cp1252));
        size_t sustituidos = 0;
        EXPECT_EQ(Utf8ACp1252(c.utf8, &sustituidos), c.cp1252) << testing::PrintToString(std::string(c.cp1252));
        EXPECT_EQ(sustituidos, 0u);
    }
}

// Los demás controles C1 no están en la tabla aunque su número sea el de
// un byte de ella (0x80 es el euro), ni lo que pasa de 0xFF aunque se
// parezca a una letra de Windows-1252.
TEST(Windows1252, LoQueNoTieneDaInterrogacion)
{
    const char* casos[] = {"\u0080", "\u0085", "\u009F", "Ā", "ſ", "\uFFFD", "𝄞"};
    for (const char* c : casos) {
        size_t sustituidos = 0;
        EXPECT_EQ(Utf8ACp1252(c, &sustituidos), "?") << c;
        EXPECT_EQ(sustituidos, 1u) << c;
    }
}

} // namespace
