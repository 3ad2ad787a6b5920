// Ficheros .DBF: escritura de nivel 7 byte a byte y lectura tolerante de
// tablas escritas por otros programas, con ficheros hechos a mano.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>

#include "apoyo/FallosInyectados.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

using prueba::CarpetaTemporal;
using prueba::EscribirFichero;
using prueba::LeerFichero;

// --- Construcción de ficheros a mano ----------------------------------------

struct CampoHecho {
    // The name is copied into the descriptor with no length check, so it must fit its slot: 11
    // bytes for the 32-byte form and 32 bytes for level 7.
    std::string nombre;
    char tipo;
    int ancho;
    int decimales = 0;
    // Written only in the 32-byte descriptor, at offset 18. The level 7 form has no place for it.
    unsigned char banderas = 0;   // Visual FoxPro
};

// Gives the low n bytes of v, least significant first. For example, Le(0x0102, 2) is "\x02\x01".
// Higher bytes are dropped.
std::string Le(uint64_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i, v >>= 8)
        s.push_back(static_cast<char>(v & 0xFF));
    return s;
}

// The same bytes as Le, in reverse order. For example, Be(0x80000001, 4) gives 0x80, 0x00, 0x00,
// 0x01.
std::string Be(uint64_t v, int n)
{
    std::string s = Le(v, n);
    return std::string(s.rbegin(), s.rend());
}

// Pads s on the right with blanks up to n characters. s must not be longer than n.
std::string Izq(const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); }

// Only the low three bits are compared. So 0x04 and 0x8C (0x8C & 7 = 4) both count as level 7,
// while 0x8B (& 7 = 3) does not.
bool EsNivel7(unsigned char version) { return (version & 0x07) == 0x04; }
// Only versions 0x30, 0x31 and 0x32 get the extra block after the field terminator.
bool EsVfp(unsigned char version) { return version >= 0x30 && version <= 0x32; }

// Fichero completo. filas: bytes de cada fila con su marca de borrado.
// filasCabecera < 0: las que haya.
std::string FicheroHecho(unsigned char version, const std::vector<CampoHecho>& campos,
                         const std::vector<std::string>& filas, bool fin1A = true, long filasCabecera = -1)
{
    const bool n7 = EsNivel7(version);
    // The row size starts at 1 for the deletion-mark byte that begins every row. For example,
    // CamposClasicos gives 1+10+3+6+1+8 = 29.
    int tamFila = 1;
    for (const auto& c : campos)
        tamFila += c.ancho;
    std::string desc;
    for (const auto& c : campos) {
        if (n7) {
            // Level 7 uses 48-byte descriptors: the name at 0, the type at 32, the width at 33 and
            // the decimals at 34.
            std::string d(48, '\0');
            d.replace(0, c.nombre.size(), c.nombre);
            d[32] = c.tipo;
            d[33] = static_cast<char>(c.ancho);
            d[34] = static_cast<char>(c.decimales);
            desc += d;
        } else {
            // The older form uses 32-byte descriptors: the name at 0, the type at 11, the low byte
            // of the width at 16, then byte 17 and the flags at 18.
            std::string d(32, '\0');
            d.replace(0, c.nombre.size(), c.nombre);
            d[11] = c.tipo;
            d[16] = static_cast<char>(c.ancho & 0xFF);
            // Textos de más de 255: la parte alta va en el byte de decimales.
            d[17] = static_cast<char>(c.tipo == 'C' ? c.ancho >> 8 : c.decimales);
            d[18] = static_cast<char>(c.banderas);
            desc += d;
        }
    }
    // The 0x0D byte ends the descriptor list. The sin_fin_de_campos case overwrites it.
    desc.push_back('\x0D');
    if (EsVfp(version))
        desc += std::string(263, '\0');
    // The fixed header is 68 bytes for level 7 and 32 bytes otherwise. The bytes not set below
    // stay zero.
    std::string cab(n7 ? 68 : 32, '\0');
    cab[0] = static_cast<char>(version);
    // Bytes 1 to 3 get the same fixed value in every file made here.
    cab.replace(1, 3, "\x7C\x01\x0F");
    // For example, a level 7 file with two fields has a header of 68 + 2×48 + 1 = 165 bytes.
    const size_t tamCab = cab.size() + desc.size();
    // The row count goes in 4 bytes at offset 4. A filasCabecera of 0 or more replaces the real
    // count, so a file can claim rows it does not hold.
    cab.replace(4, 4, Le(filasCabecera < 0 ? filas.size() : static_cast<uint64_t>(filasCabecera), 4));
    // The header size and the row size are 2 bytes each, little-endian, at offsets 8 and 10.
    cab.replace(8, 2, Le(tamCab, 2));
    cab.replace(10, 2, Le(static_cast<uint64_t>(tamFila), 2));
    if (n7)
        cab.replace(32, 8, "DBWINUS0");
    std::string r = cab + desc;
    for (const auto& f : filas)
        r += f;
    if (fin1A)
        r.push_back('\x1A');
    return r;
}

// --- Lectura de cada versión y tipo de campo --------------------------------

struct CasoLectura {
    const char* nombre;
    unsigned char version;
    std::vector<CampoHecho> campos;
    std::vector<std::string> filas;
    // Only the first esperado[i].size() fields of each row are compared. This lets a case leave
    // trailing fields, such as _NullFlags, unchecked.
    std::vector<std::vector<std::string>> esperado;   // LeerTexto de cada fila viva
    // When this is empty the record numbers are not checked. When it is not, it holds one entry
    // per live row.
    std::vector<int> registros = {};                       // NumRegistro de cada fila viva
};

class LecturaTolerante : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LecturaTolerante, LeeLosValoresDeCadaFilaViva)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    const auto f = dir / "SOLUC.DBF";
    EscribirFichero(f, FicheroHecho(c.version, c.campos, c.filas));
    // The file is named SOLUC.DBF and read as SOLUC in all three tests of this suite.
    Tabla t = LeerDbf(f, "SOLUC");
    ASSERT_EQ(t.NumFilas(), c.esperado.size());
    size_t i = 0;
    for (t.Primero(); !t.Fin(); t.Siguiente(), ++i) {
        for (size_t k = 0; k < c.esperado[i].size(); ++k) {
            EXPECT_EQ(t.LeerTexto(t.Campos()[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
        }
        if (!c.registros.empty()) {
            EXPECT_EQ(t.NumRegistro(), c.registros[i]);
        }
    }
    // A table that has only been read must report no changes.
    EXPECT_FALSE(t.Modificada());
}

// Fila a fila (SOLUC) se lee exactamente lo mismo, borradas saltadas.
TEST_P(LecturaTolerante, FilaAFilaLoMismo)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    const auto f = dir / "SOLUC.DBF";
    EscribirFichero(f, FicheroHecho(c.version, c.campos, c.filas));
    LectorDbf l(f, "SOLUC");
    size_t i = 0;
    for (l.Primero(); !l.Fin(); l.Siguiente(), ++i) {
        // This guard stops the row-by-row reader from indexing esperado past its end if it gives
        // more rows than expected.
        ASSERT_LT(i, c.esperado.size());
        const VistaRegistro& t = l.Fila();
        for (size_t k = 0; k < c.esperado[i].size(); ++k) {
            EXPECT_EQ(t.LeerTexto(l.Campos()[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
        }
        if (!c.registros.empty()) {
            EXPECT_EQ(l.NumRegistro(), c.registros[i]);
        }
    }
    EXPECT_EQ(i, c.esperado.size());
    // Once the reader has passed its last row, its current row must read as empty text.
    EXPECT_EQ(l.Fila().LeerTexto(l.Campos()[0].nombre), "");
}

// Escrita de nuevo (en nivel 7), se relee igual: valores y números de
// registro. Un texto de más de 255 caracteres no cabe en nivel 7.
TEST_P(LecturaTolerante, ReescritaSeLeeIgual)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    EscribirFichero(dir / "SOLUC.DBF", FicheroHecho(c.version, c.campos, c.filas));
    const Tabla t = LeerDbf(dir / "SOLUC.DBF", "SOLUC");
    // Level 7 stores the width in one byte (offset 33). So any field wider than 255 must make the
    // write throw, and nothing is read back.
    if (std::any_of(t.Campos().begin(), t.Campos().end(), [](const DefCampo& d) { return d.ancho > 255; })) {
        EXPECT_THROW(EscribirDbf(t, dir / "NUEVA.DBF"), ErrorMolvaren);
        return;
    }
    EscribirDbf(t, dir / "NUEVA.DBF");
    // The copy is read back as NUEVA. Record numbers must match the original's, so deleted rows
    // still count in the numbering after the rewrite.
    Tabla r = LeerDbf(dir / "NUEVA.DBF", "NUEVA");
    ASSERT_EQ(r.NumFilas(), c.esperado.size());
    size_t i = 0;
    for (r.Primero(); !r.Fin(); r.Siguiente(), ++i) {
        for (size_t k = 0; k < c.esperado[i].size(); ++k) {
            EXPECT_EQ(r.LeerTexto(r.Campos()[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
        }
        if (!c.registros.empty()) {
            EXPECT_EQ(r.NumRegistro(), c.registros[i]);
        }
    }
}

// The five classic types, 29 bytes per row with the mark. Several cases and
// LeerDbf.NumerosEnTextoSeLeenComoNumeros share these fields.
const std::vector<CampoHecho> CamposClasicos = {
    {"ASIG", 'C', 10}, {"DIA", 'N', 3}, {"HORA", 'F', 6, 2}, {"FIJA", 'L', 1}, {"FECHA", 'D', 8}};

// Every row string starts with its mark: ' ' for live and '*' for deleted. Versions 0x83 and 0x8B
// are read with the same fields as 0x03. A logical value of '?' or ' ' reads as empty, and a
// zero-filled level 7 value reads as empty too.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaTolerante,
    ::testing::Values(
        CasoLectura{"dbase3_c_n_f_l_d",
                    0x03,
                    CamposClasicos,
                    {" " + Izq("Val\xE8ncia", 10) + "  1" + "  3.50" + "T" + "20240131",
                     " " + Izq("MAT", 10) + " 12" + "    7." + "F" + Izq("", 8)},
                    {{"Val\xE8ncia", "1", "3.50", "T", "20240131"}, {"MAT", "12", "7.", "F", ""}}},
        CasoLectura{"dbase3_con_memo_0x83", 0x83, CamposClasicos, {" " + Izq("X", 10) + "  0" + "  0.00" + "?" + Izq("", 8)},
                    {{"X", "0", "0.00", "", ""}}},
        CasoLectura{"dbase4_0x8B_logico_en_blanco", 0x8B, CamposClasicos, {" " + Izq("Y", 10) + "  2" + "  1.00" + " " + "19991231"},
                    {{"Y", "2", "1.00", "", "19991231"}}},
        CasoLectura{"borradas_se_saltan_y_los_numeros_las_cuentan",
                    0x03,
                    {{"ASIG", 'C', 3}},
                    {" AAA", "*BBB", " CCC", "*DDD"},
                    {{"AAA"}, {"CCC"}},
                    {1, 3}},
        // Antes se leía como 44 caracteres y el campo siguiente salía de en
        // medio del primero.
        CasoLectura{"dbase3_texto_de_300_caracteres", 0x03, {{"NOMBRE", 'C', 300}, {"COD", 'C', 2}},
                    {" " + std::string(299, 'x') + "y" + "AB"}, {{std::string(299, 'x') + "y", "AB"}}},
        CasoLectura{"texto_relleno_con_ceros", 0x03, {{"ASIG", 'C', 5}}, {std::string(" AB\0\0\0", 6)}, {{"AB"}}},
        CasoLectura{"nivel7_i_o_l_arroba_mas",
                    0x04,
                    {{"SESION_ORDEN", 'I', 4}, {"HORAS", 'O', 8}, {"ESTAREA", 'L', 1}, {"CUANDO", '@', 8},
                     {"NUM", '+', 4}},
                    {" " + Be(0x80000005, 4) + Be(0xC004000000000000ull, 8) + "T" +
                         // 2024-01-31 10:20:30 en milisegundos de BDE
                         Be(std::bit_cast<uint64_t>(63842379630000.0), 8) + Be(0x80000001, 4),
                     " " + std::string(4, '\0') + std::string(8, '\0') + " " + std::string(8, '\0') +
                         Be(0x80000002, 4),
                     " " + Be(0x7FFFFFFF, 4) + Be(0x400FFFFFFFFFFFFFull, 8) + "F" + std::string(8, '\0') +
                         Be(0x80000003, 4)},
                    {{"5", "2.5", "T", "2024-01-31 10:20:30", "1"}, {"", "", "", "", "2"}, {"-1", "-1", "F", "", "3"}}},
        CasoLectura{"nivel7_con_memo_0x8C", 0x8C, {{"ABREV", 'C', 4}, {"N", 'I', 4}},
                    {" AB  " + Be(0x80000000, 4)}, {{"AB", "0"}}},
        CasoLectura{"visual_foxpro_0x30_i_b_y_t",
                    0x30,
                    {{"ASIG", 'C', 4}, {"DIA", 'I', 4}, {"HORAS", 'B', 8}, {"PRECIO", 'Y', 8}, {"CUANDO", 'T', 8}},
                    {" MAT " + Le(static_cast<uint32_t>(-3), 4) + Le(std::bit_cast<uint64_t>(1.5), 8) +
                     Le(125000, 8) + Le(2460341, 4) + Le(37230000, 4)}, // 2024-01-31 10:20:30
                    {{"MAT", "-3", "1.5", "12.5", "2024-01-31 10:20:30"}}},
        CasoLectura{"visual_foxpro_0x31_autoincremento", 0x31, {{"ID", 'I', 4, 0, 0x0C}, {"ASIG", 'C', 2}},
                    {" " + Le(7, 4) + "AB"}, {{"7", "AB"}}},
        CasoLectura{"visual_foxpro_0x32_nulos",
                    0x32,
                    {{"DIA", 'I', 4, 0, 0x02}, {"ASIG", 'V', 5, 0, 0x02}, {"_NullFlags", '0', 1, 0, 0x05}},
                    {" " + Le(4, 4) + std::string("MAT\0\x03", 5) + std::string(1, '\x02'), " " + Le(0, 4) + "LENGU" + std::string(1, '\x01'),
                     " " + Le(9, 4) + "     " + std::string(1, '\x04')},
                    {{"4", "MAT"}, {"", "LENGU"}, {"9", ""}}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(LeerDbf, NumerosEnTextoSeLeenComoNumeros)
{
    CarpetaTemporal dir;
    EscribirFichero(dir / "SOLUC.DBF", FicheroHecho(0x03, CamposClasicos, {" " + Izq("X", 10) + "  4" + "  2.00" + "T" + Izq("", 8)}));
    Tabla t = LeerDbf(dir / "SOLUC.DBF", "SOLUC");
    t.Primero();
    // Numbers stored as text in N and F fields can be read as integers or floats. Reading "2.00"
    // as an integer gives 2, while LeerTexto keeps "2.00" as stored.
    EXPECT_EQ(t.LeerEntero("DIA"), 4);
    EXPECT_EQ(t.LeerFlotante("HORA"), 2.0);
    EXPECT_EQ(t.LeerEntero("HORA"), 2);
    EXPECT_EQ(t.LeerTexto("HORA"), "2.00");
    EXPECT_EQ(t.LeerLogico("FIJA"), true);
    // Field lookup ignores case: the field is stored as "ASIG".
    EXPECT_TRUE(t.TieneCampo("asig"));
}

TEST(LeerDbf, SinMarcaDeFinSeAcepta)
{
    CarpetaTemporal dir;
    // With fin1A false the file ends right after the last row, with no 0x1A.
    EscribirFichero(dir / "T.DBF", FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY", " ZW"}, false));
    Tabla t = LeerDbf(dir / "T.DBF", "T");
    EXPECT_EQ(t.NumFilas(), 2u);
}

// --- Ficheros que no son tablas o están cortados ----------------------------

struct CasoMalo {
    const char* nombre;
    std::string bytes;
    // A substring the error message must contain.
    const char* palabra;   // "cortado" o "no es"
};

std::string TablaBuena()
{
    // This table has a 165-byte header (68 + 2×48 + 1) and 15-byte rows, so 196 bytes with the
    // 0x1A. A prefix of 20 bytes stops inside the header, and a prefix of 100 stops inside the
    // descriptors.
    return FicheroHecho(0x04, {{"ABREV", 'C', 10}, {"N", 'I', 4}},
                        {" A         " + Be(0x80000001, 4), " B         " + Be(0x80000002, 4)});
}

class FicheroMalo : public ::testing::TestWithParam<CasoMalo> {};

TEST_P(FicheroMalo, ErrorClaroQueNombraElFichero)
{
    CarpetaTemporal dir;
    const auto f = dir / "PROFT.DBF";
    EscribirFichero(f, GetParam().bytes);
    try {
        (void)LeerDbf(f, "PROFT");
        FAIL() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        const std::string m = e.what();
        // The message must quote the path the way RutaUtf8 writes it, not only the table name.
        EXPECT_NE(m.find(RutaUtf8(f)), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().palabra), std::string::npos) << m;
    }
}

// In faltan_filas the header claims 3 rows where 2 are present. In fila_a_medias the last 5 bytes
// are dropped, which is the 0x1A plus 4 bytes of the last row. A width of 7 for an 'I' field must
// be rejected.
INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroMalo,
    ::testing::Values(
        CasoMalo{"vacio", "", "no es"}, CasoMalo{"texto", "hola, esto no es una tabla\n", "no es"},
        CasoMalo{"cabecera_cortada", TablaBuena().substr(0, 20), "cortado"},
        CasoMalo{"descriptores_cortados", TablaBuena().substr(0, 100), "cortado"},
        CasoMalo{"faltan_filas",
                 FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY", " ZW"}, false, 3), "cortado"},
        CasoMalo{"fila_a_medias", TablaBuena().substr(0, TablaBuena().size() - 5), "cortado"},
        CasoMalo{"sin_fin_de_campos",
                 [] {
                     // A 32-byte header plus one 32-byte descriptor puts the 0x0D terminator at
                     // offset 64.
                     std::string b = FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY"});
                     b[64] = 'B';   // el 0x0D pasa a ser parte de un nombre
                     return b;
                 }(),
                 "no es"},
        CasoMalo{"campos_mas_largos_que_la_fila",
                 [] {
                     // Byte 10 is the low byte of the row size, which is 3 here (the mark plus 2).
                     std::string b = FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY"});
                     b[10] = 2;   // la fila dice 2 bytes y el campo pide 2 más la marca
                     return b;
                 }(),
                 "no es"},
        CasoMalo{"campos_que_no_llenan_la_fila",
                 [] {
                     // La fila mide 5 y los campos suman 3: cada campo se
                     // leería de otro sitio.
                     std::string b = FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY  ", " ZW  "});
                     // The row size is raised to match the 5-byte rows given, while the descriptor
                     // still says the field is 2 wide.
                     b[10] = 5;
                     return b;
                 }(),
                 "no es"},
        CasoMalo{"campo_repetido", FicheroHecho(0x03, {{"ASIG", 'C', 2}, {"asig", 'C', 2}}, {" ABCD"}), "no es"},
        CasoMalo{"entero_de_ancho_raro", FicheroHecho(0x04, {{"N", 'I', 7}}, {" 1234567"}), "no es"},
        CasoMalo{"cabecera_de_tamano_cero",
                 [] {
                     std::string b = FicheroHecho(0x03, {{"A", 'C', 2}}, {" XY"});
                     // Bytes 8 and 9 hold the header size. Zero is smaller than the fixed header
                     // itself.
                     b[8] = b[9] = 0;
                     return b;
                 }(),
                 "no es"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_P(FicheroMalo, FilaAFilaTambien)
{
    CarpetaTemporal dir;
    const auto f = dir / "SOLUC.DBF";
    EscribirFichero(f, GetParam().bytes);
    try {
        // The error may come from the constructor or while moving through the rows. Both are
        // inside the try block. Only the word is checked here, not the path.
        LectorDbf l(f, "SOLUC");
        for (l.Primero(); !l.Fin(); l.Siguiente()) {
        }
        FAIL() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().palabra), std::string::npos) << e.what();
    }
}

// Muchas filas, a bloques: las borradas justo en los bordes de un bloque no
// se pierden ni se cuelan, y se puede volver a empezar.
TEST(LectorDbf, MuchasFilasABloques)
{
    CarpetaTemporal dir;
    std::vector<std::string> filas;
    std::vector<int64_t> vivas;
    for (int i = 1; i <= 10000; ++i) {
        // Besides the first and last rows, the deleted rows sit on both sides of 4096 and at 8192,
        // to test block edges.
        const bool borrada = i == 1 || i == 4096 || i == 4097 || i == 8192 || i == 10000;
        filas.push_back((borrada ? "*" : " ") + Izq(std::to_string(i), 6));
        if (!borrada)
            vivas.push_back(i);
    }
    EscribirFichero(dir / "SOLUC.DBF", FicheroHecho(0x03, {{"N", 'C', 6}}, filas));
    LectorDbf l(dir / "SOLUC.DBF", "SOLUC");
    // The same reader is used twice, so Primero must start again from the first row after a full
    // pass.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        std::vector<int64_t> leidas;
        for (l.Primero(); !l.Fin(); l.Siguiente()) {
            // Each row's text is its own record number, so a skipped, repeated or misplaced row
            // shows up as a mismatch.
            EXPECT_EQ(l.Fila().LeerTexto("N"), std::to_string(l.NumRegistro()));
            leidas.push_back(l.NumRegistro());
        }
        EXPECT_EQ(leidas, vivas);
    }
}

// Un fallo del disco en cualquier lectura (abrir, cabecera, cada bloque de
// filas) es un error: nunca una tabla que parece acabar antes.
TEST(LectorDbf, UnFalloAlLeerNoAcortaLaTabla)
{
    CarpetaTemporal dir;
    std::vector<std::string> filas;
    for (int i = 1; i <= 10000; ++i)
        filas.push_back(" " + Izq(std::to_string(i), 6));
    EscribirFichero(dir / "SOLUC.DBF", FicheroHecho(0x03, {{"N", 'C', 6}}, filas));
    // Las dos lecturas: fila a fila, a bloques, y de una vez.
    const std::vector<std::function<size_t()>> lecturas = {
        [&] {
            LectorDbf l(dir / "SOLUC.DBF", "SOLUC");
            size_t n = 0;
            for (l.Primero(); !l.Fin(); l.Siguiente())
                ++n;
            return n;
        },
        [&] { return LeerDbf(dir / "SOLUC.DBF", "SOLUC").NumFilas(); },
    };
    for (size_t i = 0; i < lecturas.size(); ++i) {
        // The run armed with 0 must still read all 10000 rows. The count it leaves is the number
        // of operations to make fail one at a time.
        FallosInyectados::Armar(0);
        ASSERT_EQ(lecturas[i](), 10000u);
        const size_t operaciones = FallosInyectados::Contadas();
        FallosInyectados::Desarmar();
        // At least two operations are needed, so the loop covers more than opening the file.
        ASSERT_GE(operaciones, 2u);
        for (size_t k = 1; k <= operaciones; ++k) {
            FallosInyectados::Armar(k);
            // Each operation from 1 to the count is armed in turn, and the read must throw instead
            // of returning fewer rows.
            EXPECT_THROW((void)lecturas[i](), ErrorMolvaren) << "lectura " << i << ", operación " << k;
            FallosInyectados::Desarmar();
        }
    }
}

// Cualquier trozo inicial de una tabla buena: o se lee (si sólo falta el 0x1A)
// o da ErrorMolvaren; nunca se lee fuera del fichero (lo vigilan los
// sanitizadores).
TEST(LeerDbf, TodoTrozoInicialSeLeeOFallaLimpio)
{
    CarpetaTemporal dir;
    const std::string buena = TablaBuena();
    for (size_t n = 0; n < buena.size(); ++n) {
        EscribirFichero(dir / "T.DBF", buena.substr(0, n));
        // Only the prefix one byte short of the full file, which lacks only the 0x1A, must be
        // read. Every shorter prefix, including the empty one, must throw.
        if (n == buena.size() - 1)
            EXPECT_NO_THROW((void)LeerDbf(dir / "T.DBF", "T"));
        else
            EXPECT_THROW((void)LeerDbf(dir / "T.DBF", "T"), ErrorMolvaren) << "longitud " << n;
    }
}

TEST(LeerDbf, CabecerasEstropeadasAlAzarNuncaRompen)
{
    CarpetaTemporal dir;
    // The fixed seed 7 gives the same 400 damaged files on every run.
    std::mt19937 azar(7);
    const std::string buena = FicheroHecho(0x30, {{"A", 'C', 3}, {"N", 'I', 4, 0, 0x02}, {"_NULLFLAGS", '0', 1, 0, 5}},
                                           {" ABC" + Le(1, 4) + '\0', " DEF" + Le(2, 4) + '\x01'});
    // Cada cabecera estropeada se lee entera o se rechaza con un error del
    // programa; nunca otra excepción. Salen de las dos clases.
    size_t leidas = 0, rechazadas = 0;
    for (int i = 0; i < 400; ++i) {
        std::string b = buena;
        // Between 1 and 4 bytes are overwritten inside the first 48 bytes. That covers the 32-byte
        // header and the start of the first descriptor.
        for (unsigned k = 0; k < 1 + azar() % 4; ++k)
            b[azar() % 48] = static_cast<char>(azar() % 256);
        EscribirFichero(dir / "T.DBF", b);
        try {
            Tabla t = LeerDbf(dir / "T.DBF", "T");
            // Every field of every row is read as well, so damage that gets past the header still
            // reaches the value decoding.
            for (t.Primero(); !t.Fin(); t.Siguiente())
                for (const auto& c : t.Campos())
                    (void)t.LeerTexto(c.nombre);
            ++leidas;
        } catch (const ErrorMolvaren&) {
            ++rechazadas;
        } catch (const std::exception& e) {
            // Any exception other than ErrorMolvaren is reported, and the loop goes on. Because of
            // that, the counters below can fall short of 400.
            ADD_FAILURE() << "caso " << i << ": " << e.what();
        }
    }
    EXPECT_EQ(leidas + rechazadas, 400u);
    // Both counters must be above zero, which shows that this seed reaches both outcomes.
    EXPECT_GT(leidas, 0u);
    EXPECT_GT(rechazadas, 0u);
}

// --- Escritura de nivel 7 ---------------------------------------------------

TEST(EscribirDbf, CabeceraDeNivel7)
{
    CarpetaTemporal dir;
    Tabla t("DIASHORAST", DisposicionDe("DIASHORAST"));
    t.Anadir();
    t.PonerTexto("DIHO", "L1");
    t.PonerEntero("SESION_ORDEN", 1);
    t.Grabar();
    EscribirDbf(t, dir / "DIASHORAST.DBF");
    const std::string b = LeerFichero(dir / "DIASHORAST.DBF");
    const size_t nCampos = t.Campos().size();
    // The expected header size is 68 + 48 per field + 1 for the 0x0D. The file must be exactly the
    // header, one row and the 0x1A.
    const size_t tamCab = 68 + 48 * nCampos + 1;
    size_t tamFila = 1;
    for (const auto& c : t.Campos())
        tamFila += static_cast<size_t>(c.ancho);
    ASSERT_EQ(b.size(), tamCab + tamFila + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x04);
    EXPECT_EQ(b.substr(4, 4), Le(1, 4));
    EXPECT_EQ(b.substr(8, 2), Le(tamCab, 2));
    EXPECT_EQ(b.substr(10, 2), Le(tamFila, 2));
    // Byte 28 must be zero for a table written without an .MDX file.
    EXPECT_EQ(static_cast<unsigned char>(b[28]), 0x00);   // sin .MDX
    EXPECT_EQ(b.substr(32, 9), std::string("DBWINUS0\0", 9));
    // The last descriptor must be SESION_ORDEN, type 'I', width 4, with its name zero-terminated
    // inside the slot.
    const size_t ultimo = 68 + 48 * (nCampos - 1);
    EXPECT_EQ(b.substr(ultimo, 13), std::string("SESION_ORDEN\0", 13));
    EXPECT_EQ(b[ultimo + 32], 'I');
    EXPECT_EQ(b[ultimo + 33], 4);
    EXPECT_EQ(b[tamCab - 1], '\x0D');
    EXPECT_EQ(b[tamCab], ' ');
    // DIHO is expected to be the first field, 10 bytes wide, padded with blanks after "L1".
    EXPECT_EQ(b.substr(tamCab + 1, 10), "L1        ");
    // The last 4 bytes of the row hold SESION_ORDEN = 1, stored as big-endian 0x80000001.
    EXPECT_EQ(b.substr(tamCab + tamFila - 4, 4), Be(0x80000001, 4));
    EXPECT_EQ(b.back(), '\x1A');
}

struct CasoCodificacion {
    const char* nombre;
    std::function<void(Tabla&)> poner;   // sobre la fila en alta
    // The offset counts the mark byte: N starts at 1, R at 1+4 = 5, L at 5+8 = 13 and C at 14.
    size_t desde;                         // posición del campo en la fila
    std::string bytes;
};

Disposicion CamposCodificacion()
{
    return {{"N", TipoCampo::Entero, 4, 0}, {"R", TipoCampo::Flotante, 8, 0}, {"L", TipoCampo::Logico, 1, 0},
            {"C", TipoCampo::Caracter, 4, 0}};
}

class Codificacion7 : public ::testing::TestWithParam<CasoCodificacion> {};

TEST_P(Codificacion7, BytesDelCampoYVuelta)
{
    CarpetaTemporal dir;
    Tabla t("T", CamposCodificacion());
    t.Anadir();
    GetParam().poner(t);
    t.Grabar();
    EscribirDbf(t, dir / "T.DBF");
    const std::string b = LeerFichero(dir / "T.DBF");
    // The first row starts after a header of 68 + 4×48 + 1 = 261 bytes.
    const size_t fila = 68 + 48 * 4 + 1;
    EXPECT_EQ(b.substr(fila + GetParam().desde, GetParam().bytes.size()), GetParam().bytes);

    // Lo leído es lo puesto.
    Tabla r = LeerDbf(dir / "T.DBF", "T");
    r.Primero();
    // Read values are compared with what the written table itself reports, so a field left unset
    // must read back the same way.
    for (const char* campo : {"N", "R", "L", "C"})
        EXPECT_EQ(r.LeerTexto(campo), t.LeerTexto(campo)) << campo;
}

// Integers are stored big-endian with the top bit flipped: 1 becomes 0x80000001 and -1 becomes
// 0x7FFFFFFF. Doubles flip the sign bit when positive and all bits when negative: 1.0, which is
// 0x3FF0000000000000, becomes 0xBFF0000000000000. Unset values are all zero bytes. Text is padded
// with blanks or cut at the width of 4.
INSTANTIATE_TEST_SUITE_P(
    Casos, Codificacion7,
    ::testing::Values(
        CasoCodificacion{"entero_uno", [](Tabla& tb) { tb.PonerEntero("N", 1); }, 1, Be(0x80000001, 4)},
        CasoCodificacion{"entero_cero", [](Tabla& tb) { tb.PonerEntero("N", 0); }, 1, Be(0x80000000, 4)},
        CasoCodificacion{"entero_menos_uno", [](Tabla& tb) { tb.PonerEntero("N", -1); }, 1, Be(0x7FFFFFFF, 4)},
        CasoCodificacion{"entero_maximo", [](Tabla& tb) { tb.PonerEntero("N", 2147483647); }, 1, Be(0xFFFFFFFF, 4)},
        CasoCodificacion{"entero_minimo_admitido", [](Tabla& tb) { tb.PonerEntero("N", -2147483647); }, 1,
                         Be(0x00000001, 4)},
        CasoCodificacion{"entero_sin_valor", [](Tabla&) {}, 1, std::string(4, '\0')},
        CasoCodificacion{"real_uno", [](Tabla& tb) { tb.PonerFlotante("R", 1.0); }, 5, Be(0xBFF0000000000000ull, 8)},
        CasoCodificacion{"real_cero", [](Tabla& tb) { tb.PonerFlotante("R", 0.0); }, 5, Be(0x8000000000000000ull, 8)},
        CasoCodificacion{"real_menos_uno", [](Tabla& tb) { tb.PonerFlotante("R", -1.0); }, 5,
                         Be(0x400FFFFFFFFFFFFFull, 8)},
        CasoCodificacion{"real_sin_valor", [](Tabla&) {}, 5, std::string(8, '\0')},
        CasoCodificacion{"logico_verdadero", [](Tabla& tb) { tb.PonerLogico("L", true); }, 13, "T"},
        CasoCodificacion{"logico_falso", [](Tabla& tb) { tb.PonerLogico("L", false); }, 13, "F"},
        CasoCodificacion{"logico_sin_valor", [](Tabla&) {}, 13, " "},
        CasoCodificacion{"texto_relleno_de_blancos", [](Tabla& tb) { tb.PonerTexto("C", "\xC1"); }, 14, "\xC1   "},
        CasoCodificacion{"texto_cortado", [](Tabla& tb) { tb.PonerTexto("C", "ABCDEFG"); }, 14, "ABCD"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(EscribirDbf, IdaYVueltaConservaFilasBorradasYSusNumeros)
{
    CarpetaTemporal dir;
    Tabla t("ASIGT", DisposicionDe("ASIGT"));
    for (const char* c : {"A", "B", "C"}) {
        t.Anadir();
        t.PonerTexto("CASIG", c);
        t.PonerFlotante("HORAS", 4);
        t.Grabar();
    }
    ASSERT_TRUE(t.Localizar("CASIG", "B"));
    // Deleting B in memory must still write its row, marked as deleted, so C keeps record number
    // 3.
    t.Borrar();
    EscribirDbf(t, dir / "ASIGT.DBF");

    Tabla r = LeerDbf(dir / "ASIGT.DBF", "ASIGT");
    // NumFilas counts only live rows: 3 written minus 1 deleted.
    EXPECT_EQ(r.NumFilas(), 2u);
    ASSERT_TRUE(r.Localizar("CASIG", "C"));
    EXPECT_EQ(r.NumRegistro(), 3);
    EXPECT_EQ(r.LeerFlotante("HORAS"), 4.0);
    // Names, types and widths of every field must survive the round trip.
    EXPECT_EQ(r.Campos().size(), t.Campos().size());
    for (size_t i = 0; i < r.Campos().size(); ++i) {
        EXPECT_EQ(r.Campos()[i].nombre, t.Campos()[i].nombre);
        EXPECT_EQ(r.Campos()[i].tipo, t.Campos()[i].tipo);
        EXPECT_EQ(r.Campos()[i].ancho, t.Campos()[i].ancho);
    }
}

// La tabla se escribe a trozos de unos 64 KB (489 filas de ASIGT): las
// filas justo antes y después de cada corte, la marca de fin y el tamaño
// deben ser los de una escritura de una vez, con cero, uno o varios trozos.
TEST(EscribirDbf, TablaGrandeATrozosSeReleeEntera)
{
    CarpetaTemporal dir;
    // The row counts bracket one and two multiples of 489, plus the cases of 0, 1 and several
    // chunks.
    for (int filas : {0, 1, 488, 489, 490, 978, 979, 2500}) {
        Tabla t("ASIGT", DisposicionDe("ASIGT"));
        for (int i = 0; i < filas; ++i) {
            t.Anadir();
            t.PonerTexto("CASIG", "A" + std::to_string(i));
            t.PonerFlotante("HORAS", i % 7);
            t.Grabar();
        }
        const std::filesystem::path fichero = dir / "ASIGT.DBF";
        EscribirDbf(t, fichero);
        const std::string bytes = LeerFichero(fichero);
        // The header size and row size are taken from the written file itself, little-endian, at
        // bytes 8 and 10.
        const size_t cabecera = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
        const size_t largoFila = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
        // The file must be exactly the header, every row and the 0x1A, with nothing extra or
        // missing at a chunk boundary.
        ASSERT_EQ(bytes.size(), cabecera + largoFila * static_cast<size_t>(filas) + 1) << filas;
        EXPECT_EQ(bytes.back(), '\x1A') << filas;

        Tabla r = LeerDbf(fichero, "ASIGT");
        ASSERT_EQ(r.NumFilas(), static_cast<size_t>(filas));
        int i = 0;
        for (r.Primero(); !r.Fin(); r.Siguiente(), ++i) {
            ASSERT_EQ(r.LeerTexto("CASIG"), "A" + std::to_string(i)) << filas;
            ASSERT_EQ(r.LeerFlotante("HORAS"), i % 7) << filas;
        }
        EXPECT_EQ(i, filas);
    }
}

TEST(EscribirDbf, NoDejaTemporalesYSustituyeElFichero)
{
    CarpetaTemporal dir;
    EscribirFichero(dir / "T.DBF", "viejo");
    Tabla t("T", CamposCodificacion());
    EscribirDbf(t, dir / "T.DBF");
    // The file that was there before must be replaced, and only T.DBF may remain in the folder,
    // with no leftover temporary file.
    EXPECT_EQ(prueba::Ficheros(dir.Ruta()), std::vector<std::string>{"T.DBF"});
    EXPECT_EQ(LeerDbf(dir / "T.DBF", "T").NumFilas(), 0u);
}

TEST(EscribirDbf, NombreDeCampoQueNoCabeEsUnError)
{
    CarpetaTemporal dir;
    // A 32-character name fills every byte before the type at offset 32 of a level 7 descriptor.
    Tabla t("T", {{std::string(32, 'X'), TipoCampo::Caracter, 2, 0}});
    EXPECT_THROW(EscribirDbf(t, dir / "T.DBF"), ErrorMolvaren);
    // A failed write must leave no file at all, whether final or temporary.
    EXPECT_TRUE(prueba::Ficheros(dir.Ruta()).empty());
}

// --- Filas de nivel 7 guardadas tal cual ------------------------------------

struct CasoTalCual {
    const char* nombre;
    std::vector<CampoHecho> campos;
    std::vector<std::string> filas;
    std::vector<std::vector<std::string>> esperado;   // LeerTexto de cada fila viva
    // When this is true, every byte after the header of the rewrite, the 0x1A included, must equal
    // the original. When it is false, only the values are compared.
    bool igual = true;   // la reescritura tiene las mismas filas byte a byte
};

class Nivel7TalCual : public ::testing::TestWithParam<CasoTalCual> {};

// Lo que no es la forma en que el programa escribe (ceros en vez de
// blancos, minúsculas, filas borradas) se lee igual que de otro nivel.
TEST_P(Nivel7TalCual, SeLeeIgualDeUnaVezYFilaAFila)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    EscribirFichero(dir / "T.DBF", FicheroHecho(0x04, c.campos, c.filas));
    Tabla t = LeerDbf(dir / "T.DBF", "T");
    LectorDbf l(dir / "T.DBF", "T");
    size_t i = 0;
    // Both readers advance together, so any row where they disagree shows up at that row.
    for (t.Primero(); !t.Fin(); t.Siguiente(), l.Siguiente(), ++i) {
        ASSERT_LT(i, c.esperado.size());
        ASSERT_FALSE(l.Fin());
        for (size_t k = 0; k < c.campos.size(); ++k) {
            EXPECT_EQ(t.LeerTexto(c.campos[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
            EXPECT_EQ(l.Fila().LeerTexto(c.campos[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
        }
    }
    EXPECT_EQ(i, c.esperado.size());
    EXPECT_TRUE(l.Fin());
}

// Leída y escrita sin tocarla, cada fila (también las borradas) sale con
// sus mismos bytes; si el fichero no tiene la forma de la tabla en memoria,
// sale en esa forma con los mismos valores.
TEST_P(Nivel7TalCual, ReescritaSinCambios)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    const std::string original = FicheroHecho(0x04, c.campos, c.filas);
    EscribirFichero(dir / "T.DBF", original);
    EscribirDbf(LeerDbf(dir / "T.DBF", "T"), dir / "NUEVA.DBF");
    const std::string nueva = LeerFichero(dir / "NUEVA.DBF");
    // The rows are compared from the end of a level 7 header, whose size depends only on the
    // number of fields.
    const size_t cabecera = 68 + 48 * c.campos.size() + 1;
    if (c.igual) {
        EXPECT_EQ(nueva.substr(cabecera), original.substr(cabecera));
        return;
    }
    Tabla r = LeerDbf(dir / "NUEVA.DBF", "NUEVA");
    size_t i = 0;
    for (r.Primero(); !r.Fin(); r.Siguiente(), ++i)
        for (size_t k = 0; k < c.campos.size(); ++k)
            EXPECT_EQ(r.LeerTexto(c.campos[k].nombre), c.esperado[i][k]) << "fila " << i << " campo " << k;
    EXPECT_EQ(i, c.esperado.size());
}

// Leading zeros stay in the text ("0012") while blanks are trimmed. Logical y and n read as T and
// F. In filas_borradas only the live row BB is expected, but the two deleted rows must still come
// out byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Casos, Nivel7TalCual,
    ::testing::Values(
        CasoTalCual{"numeros_con_ceros_y_blancos", {{"N", 'N', 4}, {"F", 'F', 6, 2}},
                    {" 0012  3.50", "   12003.50", " 12  3.50  ", std::string(" \0\0\0\0 \0\0\0\0\0", 11)},
                    {{"0012", "3.50"}, {"12", "003.50"}, {"12", "3.50"}, {"", ""}}},
        CasoTalCual{"texto_relleno_con_ceros", {{"ASIG", 'C', 5}}, {std::string(" AB\0\0\0", 6), " CD   "},
                    {{"AB"}, {"CD"}}},
        CasoTalCual{"logicos_en_minuscula_y_sin_valor", {{"L", 'L', 1}}, {" y", " n", " ?", "  "},
                    {{"T"}, {"F"}, {""}, {""}}},
        CasoTalCual{"fecha_con_blancos", {{"D", 'D', 8}}, {" 20240131", "  2024013", "         "},
                    {{"20240131"}, {"2024013"}, {""}}},
        CasoTalCual{"filas_borradas_con_sus_bytes", {{"ASIG", 'C', 3}, {"N", 'I', 4}},
                    {std::string("*A\0\0", 4) + std::string(4, '\0'), " BB " + Be(0x80000002, 4),
                     "*" + std::string("CCC") + Be(0x7FFFFFFF, 4)},
                    {{"BB", "2"}}},
        // No tienen la forma de la tabla en memoria: se pasan a ella.
        CasoTalCual{"logico_de_dos_bytes", {{"L", 'L', 2}, {"C", 'C', 2}}, {"  TAB", " F CD"}, {{"T", "AB"}, {"F", "CD"}},
                    false},
        CasoTalCual{"moneda_de_otro_nivel", {{"PRECIO", 'Y', 8}, {"C", 'C', 1}}, {" " + Le(125000, 8) + "X"},
                    {{"12.5", "X"}}, false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Editada una fila, las demás siguen con sus bytes y sólo ella sale en la
// forma del programa.
TEST(EscribirDbf, EditarUnaFilaNoTocaLasDemas)
{
    CarpetaTemporal dir;
    const std::vector<std::string> filas = {" 0001" + std::string("A\0", 2), " 0002" + std::string("B\0", 2),
                                            " 0003" + std::string("C\0", 2)};
    // Every row is 1 + 4 + 2 = 7 bytes, and the 'C' values end in a zero byte, not a blank.
    const std::string original = FicheroHecho(0x04, {{"N", 'N', 4}, {"C", 'C', 2}}, filas);
    EscribirFichero(dir / "T.DBF", original);
    Tabla t = LeerDbf(dir / "T.DBF", "T");
    ASSERT_TRUE(t.Localizar("N", "0002"));
    t.Editar();
    t.PonerEntero("N", 7);
    // Only the row with N = "0002" is edited, and only its N field is set.
    t.Grabar();
    EscribirDbf(t, dir / "T.DBF");
    const std::string nueva = LeerFichero(dir / "T.DBF");
    // The level 7 header for two fields is 68 + 96 + 1 = 165 bytes.
    const size_t cabecera = 68 + 48 * 2 + 1;
    EXPECT_EQ(nueva.substr(cabecera, 7), filas[0]);
    // The edited row must have a blank mark, N as "   7" aligned to the right, and C still "B\0"
    // as it was read.
    EXPECT_EQ(nueva.substr(cabecera + 7, 7), std::string("    7B\0", 7));
    EXPECT_EQ(nueva.substr(cabecera + 14, 7), filas[2]);
}

} // namespace
} // namespace molvaren
