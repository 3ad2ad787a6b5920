/*
 * Tests CrearOcupaciones, which adds task rows to ASIGNOMT after the subject rows. The fixture
 * builds an ocupaciones section, puts two fixed subjects before it, and runs the professors,
 * courses-and-groups, subjects and occupations steps in that order. Tareas then drops the two
 * subject rows before comparing. The cases check task codes made from a star and the last three
 * characters, letter suffixes on clashes, rows skipped for names already used, and the full and
 * cut ITACA codes.
 */
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PruebaPaso.h"
#include "apoyo/NombreCaso.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearProfesores.h"
#include "conversion/CrearOcupaciones.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

struct Ocupacion {
    std::string codigo;
    std::string nombre;
};

struct CasoOcupaciones {
    const char* nombre;
    std::vector<Ocupacion> ocupaciones;
    Textos cod;        // de las filas de tarea, tras las asignaturas
    Textos nombres;
};

// Dos asignaturas: Matemàtiques (código 101) y Història (código 17A).
const std::string Asignaturas = "<contenidos>"
                                "<contenido codigo=\"101\" curso=\"10\" nombre_val=\"Matemàtiques\"/>"
                                "<contenido codigo=\"*17A\" curso=\"10\" nombre_val=\"Història\"/>"
                                "</contenidos>";

class CrearOcupaciones_ : public PruebaPaso, public ::testing::WithParamInterface<CasoOcupaciones> {
protected:
    // nombre_cas is the Valencian name prefixed with cas, so a test can tell which attribute was
    // read.
    void Convertir(const std::vector<Ocupacion>& ocupaciones)
    {
        std::string x = "<ocupaciones>";
        for (const Ocupacion& o : ocupaciones)
            x += "<ocupacion codigo=\"" + o.codigo + "\" nombre_val=\"" + o.nombre + "\" nombre_cas=\"cas " +
                 o.nombre + "\"/>";
        Documento(Centro(Asignaturas + x + "</ocupaciones>"));
        Ejecutar(CrearProfesores);
        Ejecutar(CrearCursosGrupos);
        Ejecutar(CrearAsignaturas);
        Ejecutar(CrearOcupaciones);
    }

    // Columna de las filas de tarea (las dos primeras son asignaturas).
    Textos Tareas(const std::string& campo)
    {
        // Assumes the two subject rows, with codes 101 and *17A, come first.
        Textos v = Columna("ASIGNOMT", campo);
        return Textos(v.begin() + 2, v.end());
    }
};

TEST_P(CrearOcupaciones_, CodigosDeTarea)
{
    const CasoOcupaciones& c = GetParam();
    Convertir(c.ocupaciones);
    EXPECT_EQ(Tareas("COD"), c.cod);
    EXPECT_EQ(Tareas("NOMBRE"), c.nombres);
    for (const auto& e : Tareas("ESTAREA"))
        EXPECT_EQ(e, "T");
    // Ni nivel ni curso en las tareas; códigos únicos en toda la tabla.
    for (const auto& d : Tareas("DENIVEL"))
        EXPECT_EQ(d, "");
    const Textos todos = Columna("ASIGNOMT", "COD");
    // A set of the same size as the column means no code repeats across subjects and tasks.
    EXPECT_EQ(std::set<std::string>(todos.begin(), todos.end()).size(), todos.size());
    // El paso suelta las dos listas que usó.
    EXPECT_EQ(Ctx().ListaCodigos.Cuenta() + Ctx().ListaNombres.Cuenta(), 0u);
}

// Codes are a star plus the last three characters. 1101, 2101 and 9101 all give *101, so the later
// ones replace the last character with the next free letter, *10A and then *10B. A repeated 17
// skips *17A because it is already a subject code. An occupation named exactly like a subject, or
// like an earlier occupation, adds no row, but the lowercase spelling does.
INSTANTIATE_TEST_SUITE_P(
    Ocupaciones, CrearOcupaciones_,
    ::testing::Values(
        CasoOcupaciones{"UnaSolaNoDaNada", {{"101", "Guàrdia"}}, {}, {}},
        CasoOcupaciones{"TresUltimos", {{"101", "Guàrdia"}, {"201", "Biblioteca"}}, {"*101", "*201"},
                        {"Gu\xE0rdia", "Biblioteca"}},
        CasoOcupaciones{"ChoqueDaLetras",
                        {{"1101", "Guàrdia"}, {"2101", "Biblioteca"}, {"9101", "Pati"}},
                        {"*101", "*10A", "*10B"},
                        {"Gu\xE0rdia", "Biblioteca", "Pati"}},
        // *17A ya es el código de una asignatura: la letra siguiente.
        CasoOcupaciones{"CodigoCortoConLetraOcupada",
                        {{"17", "Guàrdia"}, {"17", "Biblioteca"}},
                        {"*17", "*17B"},
                        {"Gu\xE0rdia", "Biblioteca"}},
        CasoOcupaciones{"NombreDeAsignaturaNoDaFila",
                        {{"501", "Matemàtiques"}, {"502", "matemàtiques"}},
                        {"*502"},
                        {"matem\xE0tiques"}},
        CasoOcupaciones{"MismoNombreUnaFila",
                        {{"601", "Guàrdia"}, {"602", "Guàrdia"}},
                        {"*601"},
                        {"Gu\xE0rdia"}},
        CasoOcupaciones{"MismoCodigoDistintoNombre",
                        {{"701", "Guàrdia"}, {"701", "Pati"}},
                        {"*701", "*70A"},
                        {"Gu\xE0rdia", "Pati"}}),
    [](const ::testing::TestParamInfo<CasoOcupaciones>& i) { return std::string(i.param.nombre); });

TEST_F(CrearOcupaciones_, CodigoDeItacaEnteroYCortadoEnCodtarea)
{
    // With fifteen characters, ABREV_ITACA keeps all of them, CODTAREA the first twelve, and COD a
    // star plus the last three, giving *MNO.
    Convertir({{"ABCDEFGHIJKLMNO", "Coordinació TIC"}, {"12", "Guàrdia"}});
    EXPECT_EQ(Tareas("ABREV_ITACA"), (Textos{"ABCDEFGHIJKLMNO", "12"}));
    EXPECT_EQ(Tareas("CODTAREA"), (Textos{"ABCDEFGHIJKL", "12"}));
    EXPECT_EQ(Tareas("COD"), (Textos{"*MNO", "*12"}));
    // Forma corta como la de las asignaturas.
    EXPECT_EQ(Tareas("CODLARGO"), (Textos{FormaCorta("Coordinaci\xF3 TIC"), "GU\xE0RDIA"}));
}

TEST_F(CrearOcupaciones_, MismoCodigoMismaClaveEnLasDos)
{
    Convertir({{"701", "Guàrdia"}, {"701", "Pati"}});
    // Both rows keep the same ITACA code even though their COD values differ.
    EXPECT_EQ(Tareas("CODTAREA"), (Textos{"701", "701"}));
    EXPECT_EQ(Tareas("ABREV_ITACA"), (Textos{"701", "701"}));
}

TEST_F(CrearOcupaciones_, CastellanoLeeNombreCas)
{
    // Castellano reads nombre_cas, which the fixture prefixes with cas.
    estado.Elecciones.IdiomaTextos = Idioma::Castellano;
    Convertir({{"101", "Guàrdia"}, {"201", "Biblioteca"}});
    EXPECT_EQ(Tareas("NOMBRE"), (Textos{"cas Gu\xE0rdia", "cas Biblioteca"}));
}

} // namespace
} // namespace molvaren::pruebas
