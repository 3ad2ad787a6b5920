/*
 * Parameterised test of CrearAulas run on its own. Each case builds an aulas section, converts it
 * and compares the AULAT ABREV column, plus ABREV_ITACA when the case gives it. In every case,
 * each ABREV must fit in ten characters and be unique ignoring case.
 */
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "conversion/CrearAulas.h"
#include "PruebaPaso.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

struct Aula {
    std::string codigo;
    std::string nombre;
};

struct CasoAulas {
    const char* nombre;
    std::vector<Aula> aulas;
    Textos abrev;
    Textos abrevItaca;
};

class CrearAulas_ : public PruebaPaso, public ::testing::WithParamInterface<CasoAulas> {};

TEST_P(CrearAulas_, CodigosUnicos)
{
    const CasoAulas& c = GetParam();
    std::string x = "<aulas>";
    for (const Aula& a : c.aulas)
        x += "<aula codigo=\"" + a.codigo + "\" nombre=\"" + a.nombre + "\"/>";
    Documento(Centro(x + "</aulas>"));
    Ejecutar(CrearAulas);
    const Textos abrev = Columna("AULAT", "ABREV");
    EXPECT_EQ(abrev, c.abrev);
    // An empty expected ABREV_ITACA skips this check, but a vector of blanks, as in
    // SinCodigoPorNombre, is still compared.
    if (!c.abrevItaca.empty()) {
        EXPECT_EQ(Columna("AULAT", "ABREV_ITACA"), c.abrevItaca);
    }
    // The list ignores case, so A12 and a12 count as the same code.
    ListaSinMayusculas vistas;
    for (const auto& a : abrev) {
        EXPECT_LE(a.size(), 10u) << a;
        EXPECT_FALSE(vistas.Contiene(a)) << "repetida: " << a;
        vistas.Anadir(a);
    }
}

// A single aula gives no rows. A repeated code gets a number appended, and a blank code takes one
// from the name. Codes over ten characters keep their first eight plus the first free number, both
// on each repeat and when that number is already a code.
INSTANTIATE_TEST_SUITE_P(
    Aulas, CrearAulas_,
    ::testing::Values(
        CasoAulas{"UnaSola", {{"A12", "Aula 12"}}, {}, {}},
        CasoAulas{"DosIguales", {{"A12", "Aula 12"}, {"A12", "Otra"}}, {"A12", "A121"}, {"A12", "A12"}},
        CasoAulas{"SinCodigoPorNombre", {{" ", "Aula 1"}, {"", "Aula 2"}}, {"Aula", "Aula1"}, {"", ""}},
        CasoAulas{"NombreCorto", {{" ", "Gim"}, {"B1", "x"}}, {"Gim", "B1"}, {}},
        CasoAulas{"DoceCaracteres",
                  {{"LABORATORIO1", "Lab 1"}, {"LABORATORIO2", "Lab 2"}},
                  {"LABORATO1", "LABORATO2"},
                  {"LABORATORIO1", "LABORATORIO2"}},
        CasoAulas{"DiezOcupado", {{"ABCDEFGHIJ", "x"}, {"ABCDEFGHIJ", "y"}}, {"ABCDEFGHIJ", "ABCDEFGH1"}, {}},
        CasoAulas{"SinMayusculas", {{"A12", "x"}, {"a12", "y"}}, {"A12", "a121"}, {}},
        CasoAulas{"AcentuadasSinMayusculas", {{"MÚSICA", "x"}, {"música", "y"}}, {"M\xDASICA", "m\xFAsica" "1"}, {}},
        // Once caracteres: ocho y el primer número libre, también la segunda
        // vez (la lista guarda el código acortado, no el de ITACA).
        CasoAulas{"OnceRepetido",
                  {{"ABCDEFGHIJK", "x"}, {"ABCDEFGHIJK", "y"}},
                  {"ABCDEFGH1", "ABCDEFGH2"},
                  {}},
        // Los números de las acortadas no pisan códigos ya dados.
        CasoAulas{"AcortadaConNumeroOcupado",
                  {{"LABORATO1", "x"}, {"LABORATORIO1", "y"}},
                  {"LABORATO1", "LABORATO2"},
                  {}}),
    [](const ::testing::TestParamInfo<CasoAulas>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
