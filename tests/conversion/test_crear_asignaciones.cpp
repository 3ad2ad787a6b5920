#include <ostream>
#include <string>
#include <vector>

#include "PruebaPaso.h"
#include "apoyo/NombreCaso.h"
#include "conversion/CrearAsignaciones.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearOcupaciones.h"
#include "conversion/CrearProfesores.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// Cursos 10 y 11; grupos 1A y 1B de 10, 2A de 11 y X sin curso.
const std::string Centro_ =
    "<ensenanzas><ensenanza ensenanza=\"3\" abreviatura=\"ESO\"/><ensenanza ensenanza=\"5\" abreviatura=\"BACH\"/>"
    "</ensenanzas><cursos>"
    "<curso codigo=\"10\" abreviatura=\"1ESO\" padre=\" \" ensenanza=\"3\"/>"
    "<curso codigo=\"11\" abreviatura=\"2ESO\" padre=\" \" ensenanza=\"3\"/></cursos>"
    "<grupos><grupo codigo=\"1A\" turno=\"M\" ensenanza=\"3\"/><grupo codigo=\"2A\" turno=\"V\" ensenanza=\"3\"/>"
    "<grupo codigo=\"1B\" turno=\"M\" ensenanza=\"3\"/><grupo codigo=\"X\" turno=\"M\" ensenanza=\"3\"/></grupos>"
    "<cursos_grupo><curso_grupo grupo=\"1A\" curso=\"10\"/><curso_grupo grupo=\"2A\" curso=\"11\"/>"
    "<curso_grupo grupo=\"1B\" curso=\"10\"/></cursos_grupo>";

std::string Contenido(const std::string& codigo, const std::string& curso, const std::string& val,
                      const std::string& cas)
{
    return "<contenido codigo=\"" + codigo + "\" curso=\"" + curso + "\" nombre_val=\"" + val + "\" nombre_cas=\"" +
           cas + "\"/>";
}

class CrearAsignaciones_ : public PruebaPaso {
protected:
    void Convertir(const std::string& contenidos, const std::string& ocupaciones = "")
    {
        Documento(Centro(Centro_ + "<contenidos>" + contenidos + "</contenidos>" + ocupaciones));
        Ejecutar(CrearProfesores);
        Ejecutar(CrearCursosGrupos);
        Ejecutar(CrearAsignaturas);
        Ejecutar(CrearOcupaciones);
        Ejecutar(CrearAsignaciones);
    }
};

TEST_F(CrearAsignaciones_, CadaContenidoACadaGrupoDeSuCurso)
{
    Convertir(Contenido("M1", "10", "Matemàtiques", "Matemáticas") + Contenido("H2", "11", "Història", "Historia") +
              Contenido("F9", "99", "Física", "Física"));
    // Contenido a contenido; dentro, en el orden de GRUPOST (1A antes que 1B).
    EXPECT_EQ(Columna("ASIGT", "CASIG"), (Textos{"M1", "M1", "H2"}));
    EXPECT_EQ(Columna("ASIGT", "CGRUP"), (Textos{"1A", "1B", "2A"}));
    EXPECT_EQ(Columna("ASIGT", "CLAVE"), (Textos{"1A", "1B", "2A"}));
    EXPECT_EQ(Columna("ASIGT", "CLAVECURSO"), (Textos{"10", "10", "11"}));
    EXPECT_EQ(Columna("ASIGT", "ASIG_ITACA"), (Textos{"M1", "M1", "H2"}));
    EXPECT_EQ(Columna("ASIGT", "TURNO"), (Textos{"M", "M", "V"}));
    EXPECT_EQ(Columna("ASIGT", "NIVEL"), (Textos{"ESO", "ESO", "ESO"}));
    EXPECT_EQ(Columna("ASIGT", "CURSO"), (Textos{"1", "1", "2"}));
    EXPECT_EQ(Columna("ASIGT", "GRUPO"), (Textos{"A", "B", "A"}));
    // La carga por omisión: cuatro horas sueltas, sin profesor ni aula.
    EXPECT_EQ(Columna("ASIGT", "HORAS"), (Textos{"4", "4", "4"}));
    EXPECT_EQ(Columna("ASIGT", "SESIONES"), (Textos{"1111", "1111", "1111"}));
    EXPECT_EQ(Columna("ASIGT", "CTAREA"), (Textos{"*479", "*479", "*479"}));
    EXPECT_EQ(Columna("ASIGT", "CPROF"), (Textos{"", "", ""}));
    EXPECT_EQ(Columna("ASIGT", "CAULA"), (Textos{"", "", ""}));
    EXPECT_EQ(Columna("ASIGT", "NCONEX"), (Textos{"", "", ""}));
}

TEST_F(CrearAsignaciones_, UnSoloContenidoNoDaFilas)
{
    Convertir(Contenido("M1", "10", "Matemàtiques", "Matemáticas"));
    EXPECT_TRUE(Columna("ASIGT", "CASIG").empty());
}

// Un curso vacío no nombra ningún curso, aunque haya grupos sin curso.
TEST_F(CrearAsignaciones_, CursoVacioNoLlegaAGruposSinCurso)
{
    Convertir(Contenido("M1", " ", "Matemàtiques", "Matemáticas") + Contenido("H2", "11", "Història", "Historia"));
    EXPECT_EQ(Columna("ASIGT", "CGRUP"), (Textos{"2A"}));
}

struct CasoIdioma {
    const char* nombre;
    Idioma idioma;
    Textos casig;
};

class BusquedaPorNombre : public CrearAsignaciones_, public ::testing::WithParamInterface<CasoIdioma> {};

// Un código de más de veinte caracteres no se encuentra por ABREV_ITACA (se
// guardó cortado): se busca por el nombre en el idioma elegido, que aquí es
// el de la primera asignatura. Dos contenidos, el mismo CASIG.
TEST_P(BusquedaPorNombre, SegunElIdioma)
{
    const CasoIdioma& c = GetParam();
    estado.Elecciones.IdiomaTextos = c.idioma;
    const std::string largo = "ABCDEFGHIJKLMNOPQRSTUVW";
    Convertir(Contenido("M1", "11", "Matemàtiques", "Matemáticas") + Contenido(largo, "11", "Matemàtiques", "Matemáticas"));
    EXPECT_EQ(Columna("ASIGT", "CASIG"), c.casig);
    if (c.casig.size() == 2) {
        EXPECT_EQ(Columna("ASIGT", "ASIG_ITACA"), (Textos{"M1", "ABCDEFGHIJKLMNOPQRST"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Asignaciones, BusquedaPorNombre,
                         ::testing::Values(CasoIdioma{"Castellano", Idioma::Castellano, {"M1", "M1"}},
                                           CasoIdioma{"Valenciano", Idioma::Valenciano, {"M1", "M1"}},
                                           CasoIdioma{"OtroTexto", Idioma::Otro, {"M1"}}),
                         [](const ::testing::TestParamInfo<CasoIdioma>& i) { return std::string(i.param.nombre); });

struct CasoSinCodigo {
    const char* nombre;
    std::string contenidos;
    Textos casig;
    Textos asigItaca;
};

class ContenidoSinCodigo : public CrearAsignaciones_, public ::testing::WithParamInterface<CasoSinCodigo> {};

// Un contenido sin código encuentra por su código vacío la fila en blanco que
// se escribió para él: su COD vacío no es un código, y la asignatura se busca
// por el nombre, que otro contenido lleva con código (venga antes o después).
TEST_P(ContenidoSinCodigo, SeBuscaPorElNombre)
{
    const CasoSinCodigo& c = GetParam();
    estado.Elecciones.IdiomaTextos = Idioma::Valenciano;
    Convertir(c.contenidos);
    EXPECT_EQ(Columna("ASIGT", "CASIG"), c.casig);
    EXPECT_EQ(Columna("ASIGT", "ASIG_ITACA"), c.asigItaca);
}

const std::string SinAtributoCodigo = "<contenido curso=\"11\" nombre_val=\"FiQ\" nombre_cas=\"FyQ\"/>";

INSTANTIATE_TEST_SUITE_P(
    Asignaciones, ContenidoSinCodigo,
    ::testing::Values(
        CasoSinCodigo{"CodigoVacioDespues", Contenido("FQ", "11", "FiQ", "FyQ") + Contenido("", "11", "FiQ", "FyQ"),
                      {"FQ", "FQ"}, {"FQ", ""}},
        CasoSinCodigo{"CodigoVacioAntes", Contenido("", "11", "FiQ", "FyQ") + Contenido("FQ", "11", "FiQ", "FyQ"),
                      {"FQ", "FQ"}, {"", "FQ"}},
        CasoSinCodigo{"SinAtributoAntes", SinAtributoCodigo + Contenido("FQ", "11", "FiQ", "FyQ"), {"FQ", "FQ"},
                      {"", "FQ"}},
        // Nadie lleva ese nombre con código: el contenido no da filas.
        CasoSinCodigo{"NombreSinCodigo", Contenido("", "11", "FiQ", "FyQ") + Contenido("M1", "11", "Mat", "Mat"),
                      {"M1"}, {"M1"}}),
    [](const ::testing::TestParamInfo<CasoSinCodigo>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
