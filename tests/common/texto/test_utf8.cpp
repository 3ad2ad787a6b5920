/*
 * Parameterized checks of LeerUtf8 reading the first character at offset 0: sequences of one to
 * four bytes, sequences cut short by the end of the text, and broken ones such as a stray
 * continuation byte, an overlong form, an encoded surrogate and a value past the Unicode range.
 * The code point is compared only for valid input.
 */
#include "common/texto/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;

namespace {

struct CasoPunto {
    std::string bytes;
    char32_t codigo;   // sólo si es válido
    // Bytes reported as consumed; for a broken sequence it is how far the reader got, 2 for the
    // euro prefix followed by z.
    size_t largo;
    bool valido;
    // Set only when the text ends inside a sequence; a wrong byte makes it invalid but not cut.
    bool cortado;
};

// Lets gtest name a failing case by its bytes.
void PrintTo(const CasoPunto& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class LecturaUtf8 : public testing::TestWithParam<CasoPunto> {};

// Una secuencia que se acaba con el texto puede completarse en el trozo
// siguiente (la salida XML va por trozos); una rota, no.
TEST_P(LecturaUtf8, LeeElPrimerCaracter)
{
    const CasoPunto& c = GetParam();
    const PuntoUtf8 p = LeerUtf8(c.bytes, 0);
    EXPECT_EQ(p.valido, c.valido);
    EXPECT_EQ(p.cortado, c.cortado);
    EXPECT_EQ(p.largo, c.largo);
    if (c.valido) {
        EXPECT_EQ(p.codigo, c.codigo);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaUtf8,
                         testing::Values(CasoPunto{"A", 0x41, 1, true, false},
                                         CasoPunto{"éx", 0xE9, 2, true, false},
                                         CasoPunto{"€", 0x20AC, 3, true, false},
                                         CasoPunto{"😀", 0x1F600, 4, true, false},
                                         CasoPunto{"\xE2\x82", 0, 2, false, true},
                                         CasoPunto{"\xF0\x9F\x98", 0, 3, false, true},
                                         CasoPunto{"\xE2\x82z", 0, 2, false, false},
                                         CasoPunto{"\x80", 0, 1, false, false},
                                         CasoPunto{"\xC0\xAF", 0, 1, false, false},
                                         CasoPunto{"\xED\xA0\x80", 0, 3, false, false},
                                         CasoPunto{"\xF4\x90\x80\x80", 0, 4, false, false}));

} // namespace
