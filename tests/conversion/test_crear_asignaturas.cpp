/*
 * Runs CrearAsignaturas over a centro document with three fixed courses and a given contenidos
 * section, then checks the ASIGNOMT rows and the context lists it fills. Each test goes through
 * the fixture's Convertir, which runs CrearProfesores and CrearCursosGrupos before the subject
 * step. The cases cover several things: one row per distinct code, with DENIVEL and DECURSO kept
 * only while every appearance agrees; the language of the name; the CODLARGO short form; and how
 * codes longer than ten characters are shortened and kept unique.
 */
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearProfesores.h"
#include "PruebaPaso.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// Cursos 10 y 11 de ESO (primero y segundo), 20 de Bachillerato.
const std::string Cursos =
    "<ensenanzas><ensenanza ensenanza=\"3\" abreviatura=\"ESO\"/><ensenanza ensenanza=\"5\" abreviatura=\"BACH\"/>"
    "</ensenanzas><cursos>"
    "<curso codigo=\"10\" abreviatura=\"1ESO\" padre=\" \" ensenanza=\"3\"/>"
    "<curso codigo=\"11\" abreviatura=\"2ESO\" padre=\" \" ensenanza=\"3\"/>"
    "<curso codigo=\"20\" abreviatura=\"1BACH\" padre=\" \" ensenanza=\"5\"/></cursos>";

// Builds one contenido element. The Castellano name has a default because most tests only read the
// Valencian one.
std::string Contenido(const std::string& codigo, const std::string& curso, const std::string& val,
                      const std::string& cas = "Castellano")
{
    return "<contenido codigo=\"" + codigo + "\" curso=\"" + curso + "\" nombre_val=\"" + val + "\" nombre_cas=\"" +
           cas + "\"/>";
}

class CrearAsignaturas_ : public PruebaPaso {
protected:
    // The earlier steps run first so that the course rows, which supply the subjects' level and
    // course, already exist when CrearAsignaturas runs.
    void Convertir(const std::string& contenidos)
    {
        Documento(Centro(Cursos + "<contenidos>" + contenidos + "</contenidos>"));
        Ejecutar(CrearProfesores);
        Ejecutar(CrearCursosGrupos);
        Ejecutar(CrearAsignaturas);
    }
};

// A section with a single contenido counts as empty, so no row is written and all three lists stay
// at zero.
TEST_F(CrearAsignaturas_, UnSoloContenidoNoEscribeNadaNiLlenaListas)
{
    Convertir(Contenido("M1", "10", "Matemàtiques"));
    EXPECT_TRUE(Columna("ASIGNOMT", "COD").empty());
    EXPECT_EQ(Ctx().ListaCodigos.Cuenta() + Ctx().ListaNombres.Cuenta() + Ctx().ListaClavesITACA.Cuenta(), 0u);
}

TEST_F(CrearAsignaturas_, FilaPorCodigoConNivelYCursoSiCoinciden)
{
    // Eight contents with four codes give four rows in first-seen order. M1 is in courses 10 and
    // 11, both ESO, so DENIVEL is ESO but DECURSO is blank. H1 spans ESO and BACH, so both are
    // blank. F1 first names the unknown course 99, which leaves both blank even after course 10
    // appears. E1 repeats course 10, so it keeps ESO and 1, the first character of 1ESO.
    Convertir(Contenido("M1", "10", "Matemàtiques") + Contenido("M1", "11", "Matemàtiques II") +
              Contenido("H1", "10", "Història") + Contenido("H1", "20", "Història") +
              Contenido("F1", "99", "Física") + Contenido("F1", "10", "Física") +
              Contenido("E1", "10", "Economia") + Contenido("E1", "10", "Economia"));
    EXPECT_EQ(Columna("ASIGNOMT", "COD"), (Textos{"M1", "H1", "F1", "E1"}));
    EXPECT_EQ(Columna("ASIGNOMT", "ABREV_ITACA"), (Textos{"M1", "H1", "F1", "E1"}));
    // Mismo nivel y distinto curso; niveles distintos; curso desconocido
    // (vacío para siempre); todo igual.
    EXPECT_EQ(Columna("ASIGNOMT", "DENIVEL"), (Textos{"ESO", "", "", "ESO"}));
    EXPECT_EQ(Columna("ASIGNOMT", "DECURSO"), (Textos{"", "1", "", "1"}));
    // El nombre de la primera aparición; la segunda sólo llega a la lista.
    EXPECT_EQ(Columna("ASIGNOMT", "NOMBRE")[0], "Matem\xE0tiques");
    EXPECT_TRUE(Ctx().ListaNombres.Contiene("Matem\xE0tiques II"));
    // Five distinct names reach the list, because the repeated Història and Economia count once.
    EXPECT_EQ(Ctx().ListaNombres.Cuenta(), 5u);
    EXPECT_EQ(Columna("ASIGNOMT", "CODTAREA"), (Textos{"", "", "", ""}));
    // Reads the table directly to check the stored logical value, which must be a present false
    // rather than an empty optional.
    Tabla& t = tablas->Abrir("ASIGNOMT");
    t.Primero();
    EXPECT_EQ(t.LeerLogico("ESTAREA"), std::optional<bool>(false));
}

struct CasoIdioma {
    const char* nombre;
    Idioma idioma;
    std::string esperado;
};

class IdiomaDeNombres : public CrearAsignaturas_, public ::testing::WithParamInterface<CasoIdioma> {};

// The language choice is set before converting. The second content is there only so the section is
// not treated as empty.
TEST_P(IdiomaDeNombres, TextoExactoDelCombo)
{
    estado.Elecciones.IdiomaTextos = GetParam().idioma;
    Convertir(Contenido("A", "10", "Valencià", "Castellano") + Contenido("B", "10", "x", "y"));
    EXPECT_EQ(Columna("ASIGNOMT", "NOMBRE")[0], GetParam().esperado);
}

// Idioma::Otro takes the Castellano name, just as Castellano does.
INSTANTIATE_TEST_SUITE_P(
    Asignaturas, IdiomaDeNombres,
    ::testing::Values(CasoIdioma{"Valenciano", Idioma::Valenciano, "Valenci\xE0"},
                      CasoIdioma{"Castellano", Idioma::Castellano, "Castellano"},
                      CasoIdioma{"EscritoAMano", Idioma::Otro, "Castellano"}),
    [](const ::testing::TestParamInfo<CasoIdioma>& i) { return std::string(i.param.nombre); });

struct CasoFormaCorta {
    const char* nombre;
    std::string nombreUtf8;
    std::string corta;
};

class FormaCorta : public CrearAsignaturas_, public ::testing::WithParamInterface<CasoFormaCorta> {};

TEST_P(FormaCorta, Codlargo)
{
    Convertir(Contenido("A", "10", GetParam().nombreUtf8) + Contenido("B", "10", "x"));
    EXPECT_EQ(Columna("ASIGNOMT", "CODLARGO")[0], GetParam().corta);
}

// An eleven-letter single word is cut to ten letters and uppercased, while accented lowercase
// letters stay as they are. The long multi-word name becomes LVL, with nothing taken from the
// lowercase word i. An empty name stays empty.
INSTANTIATE_TEST_SUITE_P(
    Asignaturas, FormaCorta,
    ::testing::Values(CasoFormaCorta{"OnceLetras", "abcdefghijk", "ABCDEFGHIJ"},
                      CasoFormaCorta{"Corto", "Física", "F\xEDSICA"},
                      CasoFormaCorta{"DoceConIniciales", "Llengua Valenciana i Literatura", "LVL"},
                      CasoFormaCorta{"AcentuadaMinusculaQueda", "àlgebra", "\xE0LGEBRA"},
                      CasoFormaCorta{"Vacio", "", ""}),
    [](const ::testing::TestParamInfo<CasoFormaCorta>& i) { return std::string(i.param.nombre); });

// A twelve-character code becomes its first eight and last two characters in COD, while
// ABREV_ITACA keeps it whole. The second appearance, in course 11, still finds the row, so DECURSO
// is blanked.
TEST_F(CrearAsignaturas_, CodigoLargoSeAcorta)
{
    Convertir(Contenido("ABCDEFGHIJKL", "10", "Uno") + Contenido("ABCDEFGHIJKL", "11", "Uno"));
    EXPECT_EQ(Columna("ASIGNOMT", "COD"), (Textos{"ABCDEFGHKL"}));
    EXPECT_EQ(Columna("ASIGNOMT", "ABREV_ITACA"), (Textos{"ABCDEFGHIJKL"}));
    EXPECT_EQ(Columna("ASIGNOMT", "DECURSO"), (Textos{""}));
}

// With twenty-three characters, COD is again the first eight plus the last two and no second row
// is added. DECURSO keeps the course 10 value, because the second appearance does not reach the
// first row.
TEST_F(CrearAsignaturas_, CodigoDeMasDeVeinteNoSeEncuentraDespues)
{
    const std::string largo = "ABCDEFGHIJKLMNOPQRSTUVW";
    Convertir(Contenido(largo, "10", "Uno") + Contenido(largo, "11", "Uno"));
    EXPECT_EQ(Columna("ASIGNOMT", "COD"), (Textos{"ABCDEFGHVW"}));
    EXPECT_EQ(Columna("ASIGNOMT", "DECURSO"), (Textos{"1"}));
}

// Claves distintas que se acortan igual: ninguna asignatura se pierde y
// cada una tiene su código.
TEST_F(CrearAsignaturas_, CodigoAcortadoOcupadoRecibeOtroLibre)
{
    // ABCDEFGHxxKL shortens to ABCDEFGHKL. The real ten-character key ABCDEFGHKL then finds that
    // code taken and gets its first eight plus 1. ABCDEFGHyyKL also shortens to the taken form and
    // gets 2. ABCDEFGH1, a distinct key equal to a code already given, gets 3.
    Convertir(Contenido("ABCDEFGHxxKL", "10", "Uno") + Contenido("ABCDEFGHKL", "10", "Dos") +
              Contenido("ABCDEFGHyyKL", "10", "Tres") + Contenido("ABCDEFGHyyKL", "11", "Tres") +
              Contenido("ABCDEFGH1", "10", "Cuatro"));
    const Textos cod = Columna("ASIGNOMT", "COD");
    EXPECT_EQ(cod, (Textos{"ABCDEFGHKL", "ABCDEFGH1", "ABCDEFGH2", "ABCDEFGH3"}));
    EXPECT_EQ(Columna("ASIGNOMT", "ABREV_ITACA"),
              (Textos{"ABCDEFGHxxKL", "ABCDEFGHKL", "ABCDEFGHyyKL", "ABCDEFGH1"}));
    // La segunda aparición encuentra su propia fila.
    EXPECT_EQ(Columna("ASIGNOMT", "DECURSO"), (Textos{"1", "1", "", "1"}));
    // Every code handed out is recorded in ListaCodigos, and the full key, not the shortened one,
    // is recorded in ListaClavesITACA.
    for (const auto& c : cod)
        EXPECT_TRUE(Ctx().ListaCodigos.Contiene(c)) << c;
    EXPECT_TRUE(Ctx().ListaClavesITACA.Contiene("ABCDEFGHyyKL"));
}

} // namespace
} // namespace molvaren::pruebas
