// Lo que se escribe en la consola de Windows pasa de UTF-8 a UTF-16 con las
// letras enteras, aunque lleguen partidas entre dos escrituras del flujo.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "cli/BufferConsola.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

struct CasoConsola {
    const char* nombre;
    std::vector<std::string> escrituras;   // UTF-8, una a una con flush
    std::u16string esperado;
};

class BufferDeLaConsola : public ::testing::TestWithParam<CasoConsola> {};

TEST_P(BufferDeLaConsola, EntregaUtf16Entero)
{
    std::u16string visto;
    {
        cli::BufferConsola buffer([&visto](std::u16string_view t) {
            visto += t;
            return true;
        });
        std::ostream flujo(&buffer);
        for (const std::string& e : GetParam().escrituras) {
            flujo << e;
            flujo.flush();
        }
        EXPECT_TRUE(flujo);
    }
    EXPECT_EQ(visto, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BufferDeLaConsola,
    ::testing::Values(
        CasoConsola{"Acentos", {"José ha leído «ocupación»\n"},
                    u"Jos\u00E9 ha le\u00EDdo \u00ABocupaci\u00F3n\u00BB\n"},
        CasoConsola{"LetraPartidaEnDos", {"Jos\xC3", "\xA9"}, u"Jos\u00E9"},
        CasoConsola{"TresBytesEnTres", {"\xE2", "\x82", "\xAC" "5"}, u"\u20AC" "5"},
        CasoConsola{"FueraDelPlanoBasico", {"\xF0\x9F", "\x93\x85"}, u"\U0001F4C5"},
        CasoConsola{"ByteSuelto", {"a\xFF" "b\x80"}, u"a\uFFFDb\uFFFD"},
        CasoConsola{"SecuenciaCortada", {"\xC3" "a"}, u"\uFFFD" "a"},
        CasoConsola{"FormaLarga", {"\xC0\xAF" "x"}, u"\uFFFD\uFFFDx"},
        CasoConsola{"SeAcabaAMedias", {"fin\xE2\x82"}, u"fin\uFFFD"}),
    ::testing::PrintToStringParamName());

// Un informe largo sale entero y sin esperar al final.
TEST(BufferDeLaConsola, InformeLargoPorTrozos)
{
    std::u16string visto;
    int entregas = 0;
    cli::BufferConsola buffer([&](std::u16string_view t) {
        visto += t;
        ++entregas;
        return true;
    });
    std::ostream flujo(&buffer);
    for (int i = 0; i < 2000; ++i)
        flujo << "María ";
    EXPECT_GT(entregas, 1);
    flujo.flush();
    std::u16string esperado;
    for (int i = 0; i < 2000; ++i)
        esperado += u"Mar\u00EDa ";
    EXPECT_EQ(visto, esperado);
}

// Si la consola no acepta el texto, el flujo queda en error y la orden lo
// dice en su estado de salida.
TEST(BufferDeLaConsola, ConsolaQueFallaDejaElFlujoEnError)
{
    cli::BufferConsola buffer([](std::u16string_view) { return false; });
    std::ostream flujo(&buffer);
    flujo << "José\n";
    flujo.flush();
    EXPECT_FALSE(flujo);
}

} // namespace
} // namespace molvaren::pruebas
