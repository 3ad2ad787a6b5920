// Tabla en memoria: lo que la conversión espera del motor de tablas.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "common/tablas/Tabla.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {
namespace {

// Six-field layout shared by most tests. It has two 10-wide character keys, an 80-wide name used
// for the truncation cases, and one float, one integer and one logical field, so reads and text
// forms can be checked for each type. The fourth member of every entry here is 0.
Disposicion CamposPrueba()
{
    return {{"CLAVE", TipoCampo::Caracter, 10, 0}, {"CPROF", TipoCampo::Caracter, 10, 0},
            {"NOMBRE", TipoCampo::Caracter, 80, 0}, {"HORAS", TipoCampo::Flotante, 8, 0},
            {"ORDEN", TipoCampo::Entero, 4, 0},     {"ESTAREA", TipoCampo::Logico, 1, 0}};
}

// Tabla con filas (CLAVE, CPROF) dadas en orden de alta.
Tabla TablaCon(const std::vector<std::pair<std::string, std::string>>& filas)
{
    // Each row goes through Anadir, two PonerTexto calls and Grabar, so record numbers follow the
    // order of the vector starting at 1. All other fields of each row stay unset.
    Tabla t("ASIGT", CamposPrueba());
    for (const auto& [clave, prof] : filas) {
        t.Anadir();
        t.PonerTexto("CLAVE", clave);
        t.PonerTexto("CPROF", prof);
        t.Grabar();
    }
    return t;
}

// nombre becomes the gtest case name through the lambda in the instantiation, puesto is the text
// written and leido is what must be read back.
struct CasoTexto {
    const char* nombre;
    std::string puesto;
    std::string leido;
};

class TextoGuardado : public ::testing::TestWithParam<CasoTexto> {};

// Writes NOMBRE (width 80), saves, returns to the first row and reads it back. The cases expect
// the text cut to 80 bytes first and then stripped of trailing blanks, while leading blanks and
// high bytes are kept as written.
TEST_P(TextoGuardado, SeCortaAlAnchoYSeLeeSinBlancosFinales)
{
    Tabla t("PROFT", CamposPrueba());
    t.Anadir();
    t.PonerTexto("NOMBRE", GetParam().puesto);
    t.Grabar();
    t.Primero();
    EXPECT_EQ(t.LeerTexto("NOMBRE"), GetParam().leido);
}

// Worked example: in the case corte_que_deja_blancos_al_final, 79 'A' plus "  Z" is 82 bytes.
// Cutting at 80 keeps the 79 letters and one blank, and stripping that trailing blank leaves just
// the 79 letters.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoGuardado,
    ::testing::Values(CasoTexto{"noventa_quedan_ochenta", std::string(80, 'A') + std::string(10, 'B'),
                                std::string(80, 'A')},
                      CasoTexto{"corto", "AB", "AB"}, CasoTexto{"vacio", "", ""}, CasoTexto{"solo_blancos", "   ", ""},
                      CasoTexto{"blancos_iniciales_se_quedan", "  X  ", "  X"},
                      CasoTexto{"corte_que_deja_blancos_al_final", std::string(79, 'A') + "  Z", std::string(79, 'A')},
                      CasoTexto{"acentos_windows_1252", "VALENCI\xC1 \xD1", "VALENCI\xC1 \xD1"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// A saved row with nothing set reads as empty text in character fields and as std::nullopt, not
// zero or false, from the numeric and logical readers. LeerTexto on those same non-character
// fields also gives empty text, so "no value" and "empty text" share one text form.
TEST(Tabla, CamposNuncaPuestosSeLeenVaciosOSinValor)
{
    Tabla t("ASIGT", CamposPrueba());
    t.Anadir();
    t.Grabar();
    t.Primero();
    EXPECT_EQ(t.LeerTexto("NOMBRE"), "");
    EXPECT_EQ(t.LeerEntero("ORDEN"), std::nullopt);
    EXPECT_EQ(t.LeerFlotante("HORAS"), std::nullopt);
    EXPECT_EQ(t.LeerLogico("ESTAREA"), std::nullopt);
    EXPECT_EQ(t.LeerTexto("ORDEN"), "");
    EXPECT_EQ(t.LeerTexto("HORAS"), "");
    EXPECT_EQ(t.LeerTexto("ESTAREA"), "");
}

// poner performs the writes on the row being added; campo is then read with LeerTexto and compared
// with texto.
struct CasoForma {
    const char* nombre;
    std::function<void(Tabla&)> poner;
    const char* campo;
    std::string texto;
};

class FormaDeTexto : public ::testing::TestWithParam<CasoForma> {};

// There is no Primero after Grabar: the test expects the row just saved to stay current.
TEST_P(FormaDeTexto, LeerTextoDeCamposNoDeCaracter)
{
    Tabla t("ASIGT", CamposPrueba());
    t.Anadir();
    GetParam().poner(t);
    t.Grabar();
    EXPECT_EQ(t.LeerTexto(GetParam().campo), GetParam().texto);
}

// Expected text forms are as follows. Integers are plain decimal with a sign, and floats use the
// shortest form with no trailing ".0" and no exponent, so 1e21 gives 22 digits. Logicals are "T"
// or "F", text put into an integer field is trimmed and parsed, and an integer put into a
// character field is stored as its digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormaDeTexto,
    ::testing::Values(CasoForma{"entero", [](Tabla& tb) { tb.PonerEntero("ORDEN", 42); }, "ORDEN", "42"},
                      CasoForma{"entero_negativo", [](Tabla& tb) { tb.PonerEntero("ORDEN", -7); }, "ORDEN", "-7"},
                      CasoForma{"entero_cero", [](Tabla& tb) { tb.PonerEntero("ORDEN", 0); }, "ORDEN", "0"},
                      CasoForma{"real_sin_decimales", [](Tabla& tb) { tb.PonerFlotante("HORAS", 4.0); }, "HORAS", "4"},
                      CasoForma{"real_corto", [](Tabla& tb) { tb.PonerFlotante("HORAS", 0.1); }, "HORAS", "0.1"},
                      CasoForma{"real_negativo", [](Tabla& tb) { tb.PonerFlotante("HORAS", -2.5); }, "HORAS", "-2.5"},
                      CasoForma{"real_grande_sin_exponente", [](Tabla& tb) { tb.PonerFlotante("HORAS", 1e21); },
                                "HORAS", "1000000000000000000000"},
                      CasoForma{"logico_verdadero", [](Tabla& tb) { tb.PonerLogico("ESTAREA", true); }, "ESTAREA", "T"},
                      CasoForma{"logico_falso", [](Tabla& tb) { tb.PonerLogico("ESTAREA", false); }, "ESTAREA", "F"},
                      CasoForma{"entero_desde_texto", [](Tabla& tb) { tb.PonerTexto("ORDEN", " 12 "); }, "ORDEN", "12"},
                      CasoForma{"texto_vacio_deja_entero_sin_valor",
                                [](Tabla& tb) {
                                    // The value 3 is set first so the case shows that empty text
                                    // clears an existing integer rather than being ignored.
                                    tb.PonerEntero("ORDEN", 3);
                                    tb.PonerTexto("ORDEN", "");
                                },
                                "ORDEN", ""},
                      CasoForma{"entero_en_campo_de_texto", [](Tabla& tb) { tb.PonerEntero("CLAVE", 123); }, "CLAVE",
                                "123"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Numeric readers convert across field types: 3.0 in the float field reads as integer 3, and "15"
// in a character field reads as 15 and 15.0. 2147483647, the largest signed 32-bit value,
// round-trips through the integer field.
TEST(Tabla, LecturaNumericaDeValoresPuestos)
{
    Tabla t("ASIGT", CamposPrueba());
    t.Anadir();
    t.PonerFlotante("HORAS", 3.0);
    t.PonerEntero("ORDEN", 2147483647);
    t.PonerLogico("ESTAREA", true);
    t.PonerTexto("CLAVE", "15");
    t.Grabar();
    EXPECT_EQ(t.LeerFlotante("HORAS"), 3.0);
    EXPECT_EQ(t.LeerEntero("HORAS"), 3);
    EXPECT_EQ(t.LeerEntero("ORDEN"), 2147483647);
    EXPECT_EQ(t.LeerLogico("ESTAREA"), true);
    EXPECT_EQ(t.LeerEntero("CLAVE"), 15);
    EXPECT_EQ(t.LeerFlotante("CLAVE"), 15.0);
}

// accion runs against a table holding one saved row that is current, and it must throw
// ErrorMolvaren.
struct CasoError {
    const char* nombre;
    std::function<void(Tabla&)> accion;
};

class ErroresDeUso : public ::testing::TestWithParam<CasoError> {};

TEST_P(ErroresDeUso, LanzanErrorMolvaren)
{
    // TablaCon plus Primero leaves the table on row 1 with no edit pending, so poner_sin_editar
    // fails for lack of Editar or Anadir, not for lack of a current row.
    Tabla t = TablaCon({{"A", "P1"}});
    t.Primero();
    EXPECT_THROW(GetParam().accion(t), ErrorMolvaren);
}

// Misuse that must throw: an unknown field in a read or search, writing without an edit, fewer
// values than search fields, integers outside 32 bits, non-numeric text written to or read from an
// integer, and deleting with no current row.
INSTANTIATE_TEST_SUITE_P(
    Casos, ErroresDeUso,
    ::testing::Values(CasoError{"campo_que_no_existe", [](Tabla& tb) { (void)tb.LeerTexto("NOEXISTE"); }},
                      CasoError{"poner_sin_editar", [](Tabla& tb) { tb.PonerTexto("CLAVE", "X"); }},
                      CasoError{"localizar_con_menos_valores",
                                [](Tabla& tb) { (void)tb.Localizar("CLAVE;CPROF", std::vector<std::string>{"A"}); }},
                      CasoError{"localizar_campo_que_no_existe", [](Tabla& tb) { (void)tb.Localizar("NADA", "A"); }},
                      CasoError{"entero_fuera_de_32_bits",
                                [](Tabla& tb) {
                                    // Editar opens the row first so the failure comes only from
                                    // the value range, not from a missing edit mode.
                                    tb.Editar();
                                    tb.PonerEntero("ORDEN", 2147483648LL);
                                }},
                      CasoError{"entero_minimo_es_la_marca_de_vacio",
                                [](Tabla& tb) {
                                    // This is the lowest 32-bit value and it fits the type; the
                                    // case name calls it the empty marker, and writing it must
                                    // throw.
                                    tb.Editar();
                                    tb.PonerEntero("ORDEN", -2147483648LL);
                                }},
                      CasoError{"texto_no_numerico_en_entero",
                                [](Tabla& tb) {
                                    tb.Editar();
                                    tb.PonerTexto("ORDEN", "doce");
                                }},
                      CasoError{"texto_no_numerico_leido_como_entero", [](Tabla& tb) { (void)tb.LeerEntero("CLAVE"); }},
                      CasoError{"borrar_sin_fila_actual",
                                [](Tabla& tb) {
                                    // The first Borrar removes the only row and leaves the table
                                    // at its end, so the second one has no current row and must
                                    // throw.
                                    tb.Borrar();
                                    tb.Borrar();
                                }}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Un número que no cabe en su campo N o F es un error; nunca se corta
// ("12345" en N(3) no puede quedar en "123").
struct CasoNumeroAncho {
    const char* nombre;
    // poner writes into N3 or F52 of a fresh row that has not yet been saved.
    std::function<void(Tabla&)> poner;
    const char* cabe;   // nullptr: debe fallar; si no, lo que se lee
};

class NumeroEnTexto : public ::testing::TestWithParam<CasoNumeroAncho> {};

TEST_P(NumeroEnTexto, NoSeCortaNunca)
{
    // N3 is numeric with width 3 and no decimals; F52 has width 5 with 2 decimals. When cabe is
    // null the write itself must throw and the row is never saved. Otherwise one of the two fields
    // is empty, so concatenating their text gives the other one alone.
    Tabla t("SOLUC", {{"N3", TipoCampo::Numerico, 3, 0}, {"F52", TipoCampo::FlotanteF, 5, 2}});
    t.Anadir();
    if (GetParam().cabe == nullptr) {
        EXPECT_THROW(GetParam().poner(t), ErrorMolvaren);
        return;
    }
    GetParam().poner(t);
    t.Grabar();
    t.Primero();
    EXPECT_EQ(t.LeerTexto("N3") + t.LeerTexto("F52"), GetParam().cabe);
}

// Worked numbers: -123 needs four characters with its sign, so N3 rejects it. 1234.5 with two
// decimals is "1234.50", seven characters, too wide for F52. 12.5 becomes "12.50", exactly five.
// 1.25 in N3 would lose its decimals, so it throws instead of being stored.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroEnTexto,
    ::testing::Values(CasoNumeroAncho{"texto_de_cinco_cifras", [](Tabla& tb) { tb.PonerTexto("N3", "12345"); }, nullptr},
                      CasoNumeroAncho{"entero_de_cinco_cifras", [](Tabla& tb) { tb.PonerEntero("N3", 12345); }, nullptr},
                      CasoNumeroAncho{"negativo_de_tres_cifras", [](Tabla& tb) { tb.PonerEntero("N3", -123); }, nullptr},
                      CasoNumeroAncho{"real_con_decimales_que_no_caben",
                                      [](Tabla& tb) { tb.PonerFlotante("F52", 1234.5); }, nullptr},
                      CasoNumeroAncho{"real_en_campo_sin_decimales", [](Tabla& tb) { tb.PonerFlotante("N3", 1.25); },
                                      nullptr},
                      CasoNumeroAncho{"tres_cifras_caben", [](Tabla& tb) { tb.PonerTexto("N3", " 123 "); }, "123"},
                      CasoNumeroAncho{"real_que_cabe", [](Tabla& tb) { tb.PonerFlotante("F52", 12.5); }, "12.50"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// --- Localizar -------------------------------------------------------------

struct CasoBusqueda {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> filas;
    // campos is a ";"-separated field list; valores holds one value per field in the same order.
    std::string campos;
    std::vector<std::string> valores;
    int registro;   // 0: no se encuentra
};

class Busqueda : public ::testing::TestWithParam<CasoBusqueda> {};

// Each case searches a freshly built table with Localizar. When a row is found, NumRegistro must
// be the 1-based number of the first matching row.
TEST_P(Busqueda, PrimeraFilaQueCoincideExactamente)
{
    const auto& c = GetParam();
    Tabla t = TablaCon(c.filas);
    const bool hallada = t.Localizar(c.campos, c.valores);
    EXPECT_EQ(hallada, c.registro != 0);
    if (hallada) {
        EXPECT_EQ(t.NumRegistro(), c.registro);
    }
}

// Field names ignore case and surrounding blanks. Values compare exactly, including case and
// leading blanks, against the stored text after cutting and trailing-blank stripping. So a
// 14-letter key in a 10-wide field only matches its first ten letters, and a value ending in a
// blank never matches.
INSTANTIATE_TEST_SUITE_P(
    Casos, Busqueda,
    ::testing::Values(
        CasoBusqueda{"un_campo", {{"A", "P1"}, {"B", "P2"}}, "CLAVE", {"B"}, 2},
        CasoBusqueda{"dos_campos", {{"A", "P1"}, {"A", "P2"}}, "CLAVE;CPROF", {"A", "P2"}, 2},
        CasoBusqueda{"dos_campos_con_blancos_en_la_lista", {{"A", "P1"}, {"A", "P2"}}, " clave ; cprof ", {"A", "P2"}, 2},
        CasoBusqueda{"distingue_mayusculas", {{"A", "P1"}}, "CLAVE;CPROF", {"A", "p1"}, 0},
        CasoBusqueda{"dos_coincidencias_gana_la_primera", {{"X", "P"}, {"A", "P"}, {"A", "P"}}, "CLAVE", {"A"}, 2},
        CasoBusqueda{"valor_corto_en_campo_ancho", {{"AB", "P"}}, "CLAVE", {"AB"}, 1},
        CasoBusqueda{"no_encuentra_por_el_texto_entero_si_se_corto", {{"ABCDEFGHIJKLMN", "P"}}, "CLAVE",
                     {"ABCDEFGHIJKLMN"}, 0},
        CasoBusqueda{"encuentra_por_lo_guardado_si_se_corto", {{"ABCDEFGHIJKLMN", "P"}}, "CLAVE", {"ABCDEFGHIJ"}, 1},
        CasoBusqueda{"clave_vacia_encuentra_campo_en_blanco", {{"A", "P"}, {"A", ""}}, "CLAVE;CPROF", {"A", ""}, 2},
        CasoBusqueda{"blancos_finales_en_la_clave_no_coinciden", {{"AB", "P"}}, "CLAVE", {"AB "}, 0},
        CasoBusqueda{"blancos_iniciales_cuentan", {{" AB", "P"}, {"AB", "P"}}, "CLAVE", {"AB"}, 2},
        CasoBusqueda{"tabla_vacia", {}, "CLAVE", {"A"}, 0}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// A failed search keeps the row found earlier: the table stays on record 2 and its data can still
// be read.
TEST(Tabla, BusquedaFallidaNoMueveLaFilaActual)
{
    Tabla t = TablaCon({{"A", "P1"}, {"B", "P2"}, {"C", "P3"}});
    ASSERT_TRUE(t.Localizar("CLAVE", "B"));
    EXPECT_FALSE(t.Localizar("CLAVE;CPROF", std::vector<std::string>{"B", "P9"}));
    EXPECT_EQ(t.NumRegistro(), 2);
    EXPECT_EQ(t.LeerTexto("CPROF"), "P2");
}

// Integer and float fields match through the same text form LeerTexto gives, so integer 20 is
// found with "20" and float 3.0 with "3".
TEST(Tabla, LocalizarPorCampoNoDeCaracterUsaSuFormaDeTexto)
{
    Tabla t("ASIGT", CamposPrueba());
    for (int i = 1; i <= 3; ++i) {
        t.Anadir();
        t.PonerEntero("ORDEN", i * 10);
        // i is an int converted to double for PonerFlotante.
        t.PonerFlotante("HORAS", i);
        t.Grabar();
    }
    ASSERT_TRUE(t.Localizar("ORDEN", "20"));
    EXPECT_EQ(t.NumRegistro(), 2);
    ASSERT_TRUE(t.Localizar("HORAS", "3"));
    EXPECT_EQ(t.NumRegistro(), 3);
}

// After Anadir and PonerTexto without Grabar, NumRegistro already reports 2 for the pending row.
// The following search finds that row under the same number, and the row count becomes 2.
TEST(Tabla, AltaPendienteSeGrabaAlMoverseOBuscar)
{
    Tabla t = TablaCon({{"A", "P1"}});
    t.Anadir();
    t.PonerTexto("CLAVE", "NUEVA");
    EXPECT_EQ(t.NumRegistro(), 2);
    ASSERT_TRUE(t.Localizar("CLAVE", "NUEVA"));
    EXPECT_EQ(t.NumRegistro(), 2);
    EXPECT_EQ(t.NumFilas(), 2u);
}

// The edit must update a CLAVE index built before it. After Grabar the old key no longer finds the
// row, and the new key finds it under its unchanged number.
TEST(Tabla, EdicionCambiaLaClaveIndexada)
{
    Tabla t = TablaCon({{"A", "P1"}, {"B", "P2"}});
    ASSERT_TRUE(t.Localizar("CLAVE", "A"));   // el índice ya existe
    t.Editar();
    t.PonerTexto("CLAVE", "Z");
    t.Grabar();
    EXPECT_FALSE(t.Localizar("CLAVE", "A"));
    ASSERT_TRUE(t.Localizar("CLAVE", "Z"));
    EXPECT_EQ(t.NumRegistro(), 1);
}

// Between Editar and Grabar, reads return the pending value, not the saved one.
TEST(Tabla, LeerDuranteLaEdicionDaElValorNuevo)
{
    Tabla t = TablaCon({{"A", "P1"}});
    t.Primero();
    t.Editar();
    t.PonerTexto("CPROF", "P9");
    EXPECT_EQ(t.LeerTexto("CPROF"), "P9");
}

// --- Borrar, empaquetar, números de registro --------------------------------

TEST(Tabla, BorrarPasaALaSiguienteYLosNumerosCuentanLasBorradas)
{
    // Borrar itself moves to the next row, so the loop calls Siguiente only when nothing was
    // deleted. During the pass, records keep their numbers 1 to 4. Deleted rows go on counting
    // until Empaquetar, so the next new row gets number 5.
    Tabla t = TablaCon({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    // Pasada de borrado como la de los horarios: borra B y C.
    std::vector<std::string> vistos;
    t.Primero();
    while (!t.Fin()) {
        const std::string clave = t.LeerTexto("CLAVE");
        vistos.push_back(clave + "@" + std::to_string(t.NumRegistro()));
        if (clave == "B" || clave == "C")
            t.Borrar();
        else
            t.Siguiente();
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"A@1", "B@2", "C@3", "D@4"}));
    EXPECT_EQ(t.NumFilas(), 2u);
    EXPECT_FALSE(t.Localizar("CLAVE", "B"));
    ASSERT_TRUE(t.Localizar("CLAVE", "D"));
    EXPECT_EQ(t.NumRegistro(), 4);

    // Una fila nueva recibe el número siguiente al último del fichero.
    t.Anadir();
    t.PonerTexto("CLAVE", "E");
    t.Grabar();
    EXPECT_EQ(t.NumRegistro(), 5);

    // Packing drops deleted rows and renumbers the survivors in order: A, D and E become 1, 2 and
    // 3.
    t.Empaquetar();
    EXPECT_EQ(t.NumFilas(), 3u);
    ASSERT_TRUE(t.Localizar("CLAVE", "E"));
    EXPECT_EQ(t.NumRegistro(), 3);
    ASSERT_TRUE(t.Localizar("CLAVE", "D"));
    EXPECT_EQ(t.NumRegistro(), 2);
}

// Deleting the last row leaves Fin true. Deleting the only remaining row leaves an empty table,
// where Primero is already at the end.
TEST(Tabla, BorrarLaUltimaDejaElFinal)
{
    Tabla t = TablaCon({{"A", "1"}, {"B", "2"}});
    ASSERT_TRUE(t.Localizar("CLAVE", "B"));
    t.Borrar();
    EXPECT_TRUE(t.Fin());
    t.Primero();
    EXPECT_EQ(t.LeerTexto("CLAVE"), "A");
    t.Borrar();
    EXPECT_TRUE(t.Fin());
    t.Primero();
    EXPECT_TRUE(t.Fin());
    EXPECT_EQ(t.NumFilas(), 0u);
}

// After A is deleted the current row is B (record 2). Packing renumbers B to 1 but keeps it
// current.
TEST(Tabla, EmpaquetarConservaLaFilaActual)
{
    Tabla t = TablaCon({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    t.Primero();
    t.Borrar();   // actual: B
    t.Empaquetar();
    EXPECT_EQ(t.LeerTexto("CLAVE"), "B");
    EXPECT_EQ(t.NumRegistro(), 1);
}

// Índices frente a una búsqueda lineal, con altas, ediciones, borrados y
// empaquetados mezclados al azar.
TEST(Tabla, IndicesCoincidenConBusquedaLinealTrasCambiosAlAzar)
{
    // The fixed seed makes the sequence, and any failing step printed, repeat on every run. Keys
    // take 5 values and professors 4 (empty one time in four), so duplicates are frequent and
    // indexes hold groups of rows.
    std::mt19937 azar(12345);
    const auto clave = [&] { return std::string(1, static_cast<char>('A' + azar() % 5)); };
    const auto prof = [&] { return azar() % 4 == 0 ? std::string() : "P" + std::to_string(azar() % 3); };

    Tabla t("ASIGT", CamposPrueba());
    // Mirrors the table by position: entry i is record i+1. Deleted rows stay with borrada set
    // until packing, just as they keep their numbers in the table.
    struct Modelo {
        std::string clave, prof;
        bool borrada = false;
    };
    std::vector<Modelo> modelo;

    // op 0–3 adds a row, 4–5 edits the first row with a random key, 6–7 deletes the first row with
    // a random professor, and 8 packs one time in ten. A failed Localizar falls through to the
    // next branch, so op 4 or 5 may still delete. Each Localizar can also move the current row.
    for (int paso = 0; paso < 3000; ++paso) {
        const auto op = static_cast<unsigned>(azar() % 10);
        if (op < 4) {
            t.Anadir();
            Modelo m{clave(), prof()};
            t.PonerTexto("CLAVE", m.clave);
            t.PonerTexto("CPROF", m.prof);
            t.Grabar();
            modelo.push_back(m);
        } else if (op < 6 && t.Localizar("CLAVE", clave())) {
            // NumRegistro is 1-based and counts deleted rows, so subtracting one indexes the model
            // directly.
            const size_t i = static_cast<size_t>(t.NumRegistro() - 1);
            t.Editar();
            modelo[i].prof = prof();
            t.PonerTexto("CPROF", modelo[i].prof);
            // Half of the edits also change the key, which forces the CLAVE-keyed lookup to move
            // the row.
            if (azar() % 2) {
                modelo[i].clave = clave();
                t.PonerTexto("CLAVE", modelo[i].clave);
            }
            t.Grabar();
        } else if (op < 8 && t.Localizar("CPROF", prof())) {
            modelo[static_cast<size_t>(t.NumRegistro() - 1)].borrada = true;
            t.Borrar();
        } else if (op == 8 && azar() % 10 == 0) {
            t.Empaquetar();
            // Removing the deleted entries keeps model positions equal to the renumbered records
            // after packing.
            std::erase_if(modelo, [](const Modelo& m) { return m.borrada; });
        }

        // Comprobación de las dos búsquedas que usan los horarios.
        const std::string c = clave(), p = prof();
        // Linear reference for the two-field search: the 1-based number of the first live row with
        // both values, or 0.
        int esperado = 0;
        for (size_t i = 0; i < modelo.size(); ++i)
            if (!modelo[i].borrada && modelo[i].clave == c && modelo[i].prof == p) {
                esperado = static_cast<int>(i + 1);
                break;
            }
        const bool hallada = t.Localizar("CLAVE;CPROF", std::vector<std::string>{c, p});
        ASSERT_EQ(hallada ? t.NumRegistro() : 0, esperado) << "paso " << paso;
        // Y las que la siguen con la misma clave, una a una.
        for (int desde = esperado; desde != 0;) {
            int siguiente = 0;
            for (size_t i = static_cast<size_t>(desde); i < modelo.size(); ++i)
                if (!modelo[i].borrada && modelo[i].clave == c && modelo[i].prof == p) {
                    siguiente = static_cast<int>(i + 1);
                    break;
                }
            ASSERT_EQ(t.LocalizarDespues("CLAVE;CPROF", {c, p}), siguiente != 0) << "paso " << paso;
            ASSERT_EQ(t.NumRegistro(), siguiente != 0 ? siguiente : desde) << "paso " << paso;
            desde = siguiente;
        }
        // The one-field CPROF search is checked against the model the same way after every step.
        int esperadoUno = 0;
        for (size_t i = 0; i < modelo.size(); ++i)
            if (!modelo[i].borrada && modelo[i].prof == p) {
                esperadoUno = static_cast<int>(i + 1);
                break;
            }
        ASSERT_EQ(t.Localizar("CPROF", p) ? t.NumRegistro() : 0, esperadoUno) << "paso " << paso;
    }
    // At the end, the live rows in the model must equal NumFilas.
    size_t vivas = 0;
    for (const auto& m : modelo)
        vivas += m.borrada ? 0 : 1;
    EXPECT_EQ(t.NumFilas(), vivas);
}

// Primero and a failed search on an empty table leave it unmodified; an Anadir followed by Grabar
// marks it modified.
TEST(Tabla, ModificadaSoloTrasCambios)
{
    Tabla t("ASIGT", CamposPrueba());
    EXPECT_FALSE(t.Modificada());
    t.Primero();
    (void)t.Localizar("CLAVE", "X");
    EXPECT_FALSE(t.Modificada());
    t.Anadir();
    t.Grabar();
    EXPECT_TRUE(t.Modificada());
}

} // namespace
} // namespace molvaren

namespace molvaren {
namespace {

// Las filas se guardan codificadas en un bloque; cada edición escribe la
// fila de nuevo al final, y de vez en cuando el bloque se rehace. Nada de eso
// debe cambiar valores, filas borradas ni números de registro.
TEST(Tabla, MuchasEdicionesConservanValoresYNumeros)
{
    // A is 200 wide and holds 150 characters plus a number. N holds the row's own index, so N+1
    // must always equal its record number.
    Tabla t("T", {{"A", TipoCampo::Caracter, 200}, {"N", TipoCampo::Entero, 4}});
    for (int i = 0; i < 100; ++i) {
        t.Anadir();
        t.PonerTexto("A", std::string(150, 'x') + std::to_string(i));
        t.PonerEntero("N", i);
        t.Grabar();
    }
    // The row with N 10 (record 11) is deleted before the edits. Every later pass skips it while
    // the other rows keep their numbers.
    ASSERT_TRUE(t.Localizar("N", "10"));
    t.Borrar();
    // 30 passes each edit all 99 live rows. The prefix letter changes with every pass, so every
    // edit changes the stored text.
    for (int vuelta = 0; vuelta < 30; ++vuelta)
        for (t.Primero(); !t.Fin(); t.Siguiente()) {
            t.Editar();
            t.PonerTexto("A", std::string(150, static_cast<char>('a' + vuelta % 26)) + t.LeerTexto("N"));
            t.Grabar();
        }
    EXPECT_EQ(t.NumFilas(), 99u);
    int vistas = 0;
    for (t.Primero(); !t.Fin(); t.Siguiente(), ++vistas) {
        const int n = static_cast<int>(*t.LeerEntero("N"));
        // The last pass is vuelta 29, so the expected prefix is 'a' + 3, that is 'd', followed by
        // N read back as text.
        EXPECT_EQ(t.LeerTexto("A"), std::string(150, static_cast<char>('a' + 29 % 26)) + std::to_string(n));
        EXPECT_EQ(t.NumRegistro(), n + 1);   // la borrada sigue contando
    }
    EXPECT_EQ(vistas, 99);
    // The 'd' prefix plus "57" finds the row with N 57 through a search on the 200-wide field.
    ASSERT_TRUE(t.Localizar("A", std::string(150, 'd') + "57"));
    EXPECT_EQ(t.LeerEntero("N"), 57);
    // Packing removes record 11, so the row with N 57 moves from record 58 to 57.
    t.Empaquetar();
    ASSERT_TRUE(t.Localizar("N", "57"));
    EXPECT_EQ(t.NumRegistro(), 57);
}

} // namespace
} // namespace molvaren

namespace molvaren {
namespace {

// Una tabla de varios megas frente a un modelo: filas repartidas en varios
// trozos, ediciones que alargan y acortan filas (y hacen rehacer el bloque),
// textos de alrededor de 128 bytes (el largo que cambia la codificación),
// columnas con más valores distintos de los que caben en su diccionario, claves con muchas filas repetidas, claves de
// número real y lógico, más combinaciones de búsqueda que índices se guardan,
// borrados y empaquetados. Cada búsqueda debe dar la primera fila viva del
// modelo, y cada celda lo que se puso.
TEST(Tabla, TablaGrandeCoincideConUnModelo)
{
    // The fixed seed makes this large run, and any failing step it reports, repeatable.
    std::mt19937 azar(2026);
    const auto uno = [&](unsigned n) { return static_cast<unsigned>(azar() % n); };
    // Horas con su forma de texto.
    const std::vector<std::pair<double, std::string>> horas = {
        {1, "1"}, {2.5, "2.5"}, {300, "300"}, {0.1, "0.1"}, {4, "4"}, {-3, "-3"}};

    // horas is an index into the horas table, not the value itself.
    struct Fila {
        std::string clave, prof, nombre;
        size_t horas = 0;
        bool tarea = false;
        bool borrada = false;
    };
    std::vector<Fila> modelo;
    Tabla t("ASIGT", {{"CLAVE", TipoCampo::Caracter, 10, 0},
                      {"CPROF", TipoCampo::Caracter, 10, 0},
                      {"NOMBRE", TipoCampo::Caracter, 250, 0},
                      {"HORAS", TipoCampo::Flotante, 8, 0},
                      {"ESTAREA", TipoCampo::Logico, 1, 0}});

    // 40 possible keys. prof gives about 500 values, and the empty value one time in three.
    const auto clave = [&] { return "G" + std::to_string(uno(40)); };
    // Muchas filas sin profesor: un grupo grande en el índice de CPROF.
    const auto prof = [&] { return uno(3) == 0 ? std::string() : "P" + std::to_string(uno(500)); };
    const auto nombre = [&] {
        // One name in four is 120 to 135 long, the rest under 60. All fit in 250, so the final
        // substr never actually cuts.
        const unsigned largo = uno(4) == 0 ? 120 + uno(16) : uno(60);
        return std::string(largo, static_cast<char>('a' + uno(26)));
    };
    const auto poner = [&](const Fila& f) {
        t.PonerTexto("CLAVE", f.clave);
        t.PonerTexto("CPROF", f.prof);
        t.PonerTexto("NOMBRE", f.nombre);
        t.PonerFlotante("HORAS", horas[f.horas].first);
        t.PonerLogico("ESTAREA", f.tarea);
    };
    // Linear reference: the 1-based number of the first live model row meeting the predicate, or
    // 0.
    const auto primeraDelModelo = [&](const std::function<bool(const Fila&)>& cumple) {
        for (size_t i = 0; i < modelo.size(); ++i)
            if (!modelo[i].borrada && cumple(modelo[i]))
                return static_cast<int>(i + 1);
        return 0;
    };

    for (int paso = 0; paso < 40000; ++paso) {
        const unsigned op = uno(100);
        // Until the model holds 50 rows every step adds one, so edits and deletes have rows to
        // work on. After that the split is 45% add, 40% edit, 12% delete, and op 97 packs one time
        // in twenty.
        if (op < 45 || modelo.size() < 50) {
            Fila f{clave(), prof(), nombre(), uno(static_cast<unsigned>(horas.size())), uno(2) == 0};
            t.Anadir();
            poner(f);
            t.Grabar();
            modelo.push_back(f);
        } else if (op < 85) {
            // Edición de una fila al azar: unas veces la clave, otras sólo
            // el nombre (la fila crece o mengua) o las horas.
            const std::string c = clave();
            // This continue, like the one after the delete search, also skips this step's search
            // checks.
            if (!t.Localizar("CLAVE", c))
                continue;
            // This reference into the model stays valid because nothing is pushed before its last
            // use.
            Fila& f = modelo[static_cast<size_t>(t.NumRegistro() - 1)];
            t.Editar();
            switch (uno(4)) {
            case 0:
                f.clave = clave();
                t.PonerTexto("CLAVE", f.clave);
                break;
            case 1:
                f.prof = prof();
                t.PonerTexto("CPROF", f.prof);
                break;
            case 2:
                f.nombre = nombre();
                t.PonerTexto("NOMBRE", f.nombre);
                break;
            // This branch changes the hours and also flips ESTAREA, so one edit touches both a
            // float and a logical field.
            default:
                f.horas = uno(static_cast<unsigned>(horas.size()));
                t.PonerFlotante("HORAS", horas[f.horas].first);
                f.tarea = !f.tarea;
                t.PonerLogico("ESTAREA", f.tarea);
                break;
            }
            t.Grabar();
        } else if (op < 97) {
            if (!t.Localizar("CPROF", prof()))
                continue;
            modelo[static_cast<size_t>(t.NumRegistro() - 1)].borrada = true;
            t.Borrar();
        } else if (op == 97 && uno(20) == 0) {
            t.Empaquetar();
            std::erase_if(modelo, [](const Fila& f) { return f.borrada; });
        }

        // Búsquedas por cuatro combinaciones (sólo se guardan dos índices).
        if (paso % 7 == 0) {
            const std::string c = clave(), p = prof();
            const size_t h = uno(static_cast<unsigned>(horas.size()));
            const bool tarea = uno(2) == 0;
            ASSERT_EQ(t.Localizar("CLAVE;CPROF", {c, p}) ? t.NumRegistro() : 0,
                      primeraDelModelo([&](const Fila& f) { return f.clave == c && f.prof == p; }))
                << "paso " << paso;
            ASSERT_EQ(t.Localizar("CPROF", p) ? t.NumRegistro() : 0,
                      primeraDelModelo([&](const Fila& f) { return f.prof == p; }))
                << "paso " << paso;
            ASSERT_EQ(t.Localizar("HORAS;CLAVE", {horas[h].second, c}) ? t.NumRegistro() : 0,
                      primeraDelModelo([&](const Fila& f) { return f.horas == h && f.clave == c; }))
                << "paso " << paso;
            ASSERT_EQ(t.Localizar("ESTAREA", tarea ? "T" : "F") ? t.NumRegistro() : 0,
                      primeraDelModelo([&](const Fila& f) { return f.tarea == tarea; }))
                << "paso " << paso;
        }
    }

    // Todas las celdas, en orden.
    size_t vivas = 0;
    // Primero then Siguiente must visit the live rows in model order, with matching record numbers
    // and the deleted rows skipped.
    t.Primero();
    for (size_t i = 0; i < modelo.size(); ++i) {
        if (modelo[i].borrada)
            continue;
        ++vivas;
        ASSERT_FALSE(t.Fin());
        ASSERT_EQ(t.NumRegistro(), static_cast<int>(i + 1));
        const Fila& f = modelo[i];
        EXPECT_EQ(t.LeerTexto("CLAVE"), f.clave);
        EXPECT_EQ(t.LeerTexto("CPROF"), f.prof);
        EXPECT_EQ(t.LeerTexto("NOMBRE"), f.nombre.substr(0, 250));
        EXPECT_EQ(t.LeerFlotante("HORAS"), horas[f.horas].first);
        EXPECT_EQ(t.LeerLogico("ESTAREA"), f.tarea);
        t.Siguiente();
    }
    EXPECT_TRUE(t.Fin());
    EXPECT_EQ(t.NumFilas(), vivas);
    // More than 5000 live rows confirms the run really built a large table.
    EXPECT_GT(vivas, 5000u);
}

} // namespace
} // namespace molvaren
