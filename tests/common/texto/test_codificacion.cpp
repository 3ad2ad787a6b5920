#include "common/texto/Codificacion.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;

namespace {

struct CasoConversion {
    const char* utf8;
    const char* cp1252;
};

// Letras de nombres valencianos y castellanos, el euro y lo que Windows-1252
// no tiene (un "?" por carácter, sea de 2, 3 o 4 bytes).
const CasoConversion kLetras[] = {
    {"", ""},
    {"ASCII puro 123", "ASCII puro 123"},
    {"à", "\xE0"},
    {"è", "\xE8"},
    {"é", "\xE9"},
    {"í", "\xED"},
    {"ï", "\xEF"},
    {"ò", "\xF2"},
    {"ó", "\xF3"},
    {"ú", "\xFA"},
    {"ü", "\xFC"},
    {"ç", "\xE7"},
    {"ñ", "\xF1"},
    {"Ñ", "\xD1"},
    {"Á", "\xC1"},
    {"É", "\xC9"},
    {"Col·legi", "Col\xB7legi"},
    {"€", "\x80"},
    {"Š Œ Ÿ", "\x8A \x8C \x9F"},
    {"Nuñez Ibáñez, Àngels", "Nu\xF1" "ez Ib\xE1\xF1" "ez, \xC0ngels"},
    {"Łukasz", "?ukasz"},
    {"a中b", "a?b"},
    {"x😀y", "x?y"},
    {"ĽŠ", "?\x8A"},
};

TEST(Codificacion, Utf8ACp1252PasaCadaLetra)
{
    for (const auto& c : kLetras)
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Codificacion, Cp1252AUtf8DevuelveCadaLetra)
{
    for (const auto& c : kLetras) {
        if (std::string(c.cp1252).find('?') != std::string::npos)
            continue;
        EXPECT_EQ(Cp1252AUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

// Ninguna entrada rota debe romper el programa: cada trozo inválido es un "?".
TEST(Codificacion, Utf8InvalidoNoRompeYDaInterrogaciones)
{
    const CasoConversion casos[] = {
        {"\xFF", "?"},
        {"a\xC3", "a?"},            // cortado al final
        {"\xE2\x82", "?"},          // euro cortado: un solo carácter
        {"\xE2\x82z", "?z"},
        {"\xC3(", "?("},
        {"\x80\x80", "??"},         // continuaciones sueltas
        {"\xC0\xAF", "??"},         // forma larga prohibida
        {"\xED\xA0\x80", "?"},      // sustituto UTF-16 codificado
        {"\xF4\x90\x80\x80", "?"},  // más allá de U+10FFFF
        {"ok\xF0\x9F\x98", "ok?"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Utf8ACp1252(c.utf8), c.cp1252) << testing::PrintToString(std::string(c.utf8));
}

// Los 256 bytes van y vuelven, también los cinco que Windows-1252 no define.
TEST(Codificacion, TodosLosBytesVanYVuelven)
{
    for (int b = 1; b < 256; ++b) {
        const std::string original(1, static_cast<char>(b));
        const std::string utf8 = Cp1252AUtf8(original);
        EXPECT_EQ(Utf8ACp1252(utf8), original) << "byte " << b;
    }
    EXPECT_EQ(Cp1252AUtf8("\x81"), "");
}

TEST(Codificacion, TextoLargoConMuchasSustituciones)
{
    std::string utf8, esperado;
    for (int i = 0; i < 5000; ++i) {
        utf8 += "é中";
        esperado += "\xE9?";
    }
    EXPECT_EQ(Utf8ACp1252(utf8), esperado);
}

} // namespace

namespace {

struct CasoCompuesto {
    const char* nombre;
    const char* utf8;
    const char* cp1252;
    size_t sustituidos;
};

void PrintTo(const CasoCompuesto& c, std::ostream* os) { *os << c.nombre; }

class AcentoCombinado : public testing::TestWithParam<CasoCompuesto> {};

} // namespace

// Algunos sistemas guardan "é" como "e" + U+0301: se compone antes de pasar a
// Windows-1252, y sólo lo que de verdad no cabe pasa a "?" (y se cuenta).
TEST_P(AcentoCombinado, SeComponeAntesDeConvertir)
{
    size_t sustituidos = 0;
    EXPECT_EQ(Utf8ACp1252(GetParam().utf8, &sustituidos), GetParam().cp1252);
    EXPECT_EQ(sustituidos, GetParam().sustituidos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AcentoCombinado,
    testing::Values(CasoCompuesto{"agudo", "José", "Jos\xE9", 0},
                    CasoCompuesto{"grave_y_dieresis", "València Lü", "Val\xE8ncia L\xFC", 0},
                    CasoCompuesto{"tilde_y_cedilla", "Nuñez França", "Nu\xF1" "ez Fran\xE7" "a", 0},
                    CasoCompuesto{"caron_de_windows_1252", "Šž", "\x8A\x9E", 0},
                    CasoCompuesto{"mayusculas", "ÁNGEL É", "\xC1NGEL \xC9", 0},
                    // "ą" no existe en Windows-1252: el acento suelto pasa a "?".
                    CasoCompuesto{"sin_letra_compuesta", "ą", "a?", 1},
                    CasoCompuesto{"acento_al_principio", "́a", "?a", 1},
                    CasoCompuesto{"dos_acentos", "é́", "\xE9?", 1},
                    CasoCompuesto{"que_no_caben_se_cuentan", "Łukasz 中", "?ukasz ?", 2},
                    CasoCompuesto{"bytes_sin_definir_no_cuentan", "", "\x81", 0}));
