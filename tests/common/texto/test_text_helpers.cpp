/*
 * Table-driven checks of the text helpers: trims that count only the space as blank, a trim that
 * drops every code up to 32, clipping the left or right n characters with out-of-range n, word
 * initials, and upper-casing and case-blind comparison of single-byte text. Each test loops over a
 * local array of cases and puts the failing input beside the mismatch, so adding a case only means
 * adding a row.
 */
#include "common/texto/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;

namespace {

// One input and the string a single helper must return for it, shared by the tests that check one
// function each.
struct CasoTexto {
    std::string entrada;
    std::string esperado;
};

TEST(TextHelpers, Recortes)
{
    // Sólo el espacio es blanco: tabuladores y controles se quedan.
    const struct {
        // One row per input holding the expected TrimLeft, TrimRight and TrimBoth results, all
        // three checked together in the loop below.
        std::string entrada, izquierda, derecha, ambos;
    } casos[] = {
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\tx ", "\tx ", "\tx", "\tx"},
        {" x\t", "x\t", " x\t", "x\t"},
        {" \xC1 ", "\xC1 ", " \xC1", "\xC1"},
    };
    for (const auto& c : casos) {
        // Brackets around the input in the failure message make leading and trailing blanks
        // visible.
        EXPECT_EQ(TrimLeft(c.entrada), c.izquierda) << "[" << c.entrada << "]";
        EXPECT_EQ(TrimRight(c.entrada), c.derecha) << "[" << c.entrada << "]";
        EXPECT_EQ(TrimBoth(c.entrada), c.ambos) << "[" << c.entrada << "]";
    }
}

TEST(TextHelpers, TrimControlQuitaCodigosHasta32)
{
    // The rows fix the boundary: tab, CR, LF and 0x01 are removed from both ends, while 127 and
    // the high bytes stay, and a string made only of tabs comes out empty.
    const CasoTexto casos[] = {
        {" \t\r\nM1\x01 ", "M1"},
        {"\x1F" "a b\x7F", "a b\x7F"},   // 127 no es control para este recorte
        {"\xA0x\xA0", "\xA0x\xA0"},      // el espacio duro de Windows-1252 se queda
        {"\t\t", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TrimControl(c.entrada), c.esperado);
}

TEST(TextHelpers, PartesIzquierdaYDerecha)
{
    // A count below 1 gives an empty result and a count at or past the length gives the whole
    // text, so neither function fails on a short string, an empty one or a negative count.
    const struct {
        std::string texto;
        int n;
        std::string izquierda, derecha;
    } casos[] = {
        {"ABC", 1, "A", "C"},
        {"ABC", 3, "ABC", "ABC"},
        {"ABC", 5, "ABC", "ABC"},
        {"ABC", 0, "", ""},
        {"ABC", -2, "", ""},
        {"", 2, "", ""},
        {"", 0, "", ""},
        {"1ESO", 1, "1", "O"},
        {"A", 1, "A", "A"},
        {"AB", 0, "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeftPart(c.texto, c.n), c.izquierda) << c.texto << " " << c.n;
        EXPECT_EQ(RightPart(c.texto, c.n), c.derecha) << c.texto << " " << c.n;
    }
}

TEST(TextHelpers, WordInitials)
{
    // The expected strings define the selection by example: a doubled space gives a space as an
    // initial, a trailing space gives nothing, and a lowercase letter can still count, as in the
    // last row.
    const CasoTexto casos[] = {
        {"Lengua Castellana y Literatura", "CL"},
        {"Ciencias de la Naturaleza", "N"},
        {"Refuerzo de Matematicas 2", "M2"},
        {"Musica II", "I"},
        {"Tecnologia", ""},
        {"", ""},
        {"A  B", " B"},
        {"Llengua i Literatura \xC0rab", "L\xC0"},
        {"X ", ""},             // la última posición no se mira nunca
        {"ab cdef", "c"},       // cuatro detrás del blanco: k no es < L-4
    };
    for (const auto& c : casos)
        EXPECT_EQ(WordInitials(c.entrada), c.esperado) << "[" << c.entrada << "]";
}

TEST(TextHelpers, MayusculasAsciiNoTocaAcentos)
{
    // Only ASCII letters change here; the high bytes in these rows pass through untouched, even
    // beside letters that do change.
    const CasoTexto casos[] = {
        {"abc xyz", "ABC XYZ"},
        {"\xE0\xE9\xF1\xE7", "\xE0\xE9\xF1\xE7"},
        {"ma\xF1" "ana", "MA\xF1" "ANA"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MayusculasAscii(c.entrada), c.esperado);
}

TEST(TextHelpers, MayusculasAnsiEnWindows1252)
{
    // Lowercase letters map to their uppercase partners, including pairs in 0x80...0x9F whose
    // distance is not 0x20; punctuation, letters with no uppercase form and bytes already
    // uppercase stay as they are.
    const CasoTexto casos[] = {
        {"abc", "ABC"},
        {"\xE0\xE8\xE9\xED\xEF\xF2\xF3\xFA\xFC", "\xC0\xC8\xC9\xCD\xCF\xD2\xD3\xDA\xDC"},  // àèéíïòóúü
        {"\xE7\xF1", "\xC7\xD1"},                 // ç ñ
        {"col\xB7legi", "COL\xB7LEGI"},           // el punto volado se queda
        {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"}, // š œ ž ÿ
        {"\xF7ߵ", "\xF7ߵ"},         // ÷, ß y µ no cambian
        {"\xC1\xD1", "\xC1\xD1"},
        {"\x80 1\xAA", "\x80 1\xAA"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MayusculasAnsi(c.entrada), c.esperado) << c.entrada;
}

TEST(TextHelpers, IgualesSinMayusculas)
{
    // Equality folds case through the same Windows-1252 pairs, including the one that crosses into
    // 0x80...0x9F, but keeps accents; strings of different length differ and two empty strings are
    // equal.
    const struct {
        std::string a, b;
        bool iguales;
    } casos[] = {
        {"abc", "ABC", true},
        {"Mu\xF1oz", "MU\xD1OZ", true},            // ñ / Ñ
        {"\xC0ngels", "\xE0NGELS", true},          // À / à
        {"Fran\xE7" "ois", "FRAN\xC7OIS", true},   // ç / Ç
        {"\xFF", "\x9F", true},                    // ÿ / Ÿ
        {"\xE9", "E", false},                      // el acento cuenta
        {"ab", "abc", false},
        {"", "", true},
        {"\xF7", "\xD7", false},                   // ÷ y × no son pareja
    };
    for (const auto& c : casos)
        EXPECT_EQ(IgualesSinMayusculas(c.a, c.b), c.iguales) << c.a << " / " << c.b;
}

} // namespace
