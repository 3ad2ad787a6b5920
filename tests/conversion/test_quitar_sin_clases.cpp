/*
 * Parameterized test of the QuitarSinClases step. Each case fills GRUPOST with its groups, PROFT
 * with teachers A, B and C, and ASIGT with (group, teacher) rows. It then sets
 * SoloPlantillaElegida and the scripted answers and runs the step. The test checks how many
 * questions were asked and that each was PreguntaSinClases, which ABREV values remain in GRUPOST
 * and PROFT, and that ASIGT keeps as many rows as the case wrote.
 */
#include <ostream>
#include <string>
#include <vector>

#include "AsignacionesPrueba.h"
#include "apoyo/NombreCaso.h"
#include "conversion/QuitarSinClases.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// One case: the tables to build, the user's scripted answers and what must remain after the step.
struct CasoQuitar {
    const char* nombre;
    bool soloPlantillaElegida;
    Textos grupos;                                     // ABREV de GRUPOST
    std::vector<std::pair<std::string, std::string>> asigt;   // (CGRUP, CPROF); tareas sin grupo
    std::vector<bool> respuestas;
    size_t preguntas;
    Textos gruposQuedan;
    Textos profesoresQuedan;
};

// Profesores A, B y C; las filas de ASIGT dicen quién tiene clases.
class QuitarSinClases_ : public PruebaPaso, public ::testing::WithParamInterface<CasoQuitar> {};

TEST_P(QuitarSinClases_, GruposYProfesores)
{
    const CasoQuitar& c = GetParam();
    Tabla& grupost = tablas->Recrear("GRUPOST");
    for (const auto& g : c.grupos) {
        grupost.Anadir();
        grupost.PonerTexto("ABREV", g);
        grupost.Grabar();
    }
    Tabla& proft = tablas->Recrear("PROFT");
    for (const char* p : {"A", "B", "C"}) {
        proft.Anadir();
        proft.PonerTexto("ABREV", p);
        proft.Grabar();
    }
    Tabla& asigt = tablas->Recrear("ASIGT");
    for (const auto& [grupo, profesor] : c.asigt) {
        asigt.Anadir();
        asigt.PonerTexto("CGRUP", grupo);
        asigt.PonerTexto("CPROF", profesor);
        asigt.Grabar();
    }
    Ctx().SoloPlantillaElegida = c.soloPlantillaElegida;
    // Answers are consumed in order; in DosGruposUnaPregunta the two groups without classes, 1A
    // and 1C, give a single question, answered true.
    ui.respuestas.assign(c.respuestas.begin(), c.respuestas.end());

    Ejecutar(QuitarSinClases);
    EXPECT_EQ(ui.preguntas.size(), c.preguntas);
    for (const auto& p : ui.preguntas)
        EXPECT_EQ(p, PreguntaSinClases);
    EXPECT_EQ(Columna("GRUPOST", "ABREV"), c.gruposQuedan);
    EXPECT_EQ(Columna("PROFT", "ABREV"), c.profesoresQuedan);
    EXPECT_EQ(Columna("ASIGT", "CGRUP").size(), c.asigt.size());   // ASIGT sólo se lee
}

INSTANTIATE_TEST_SUITE_P(
    Quitar, QuitarSinClases_,
    ::testing::Values(
        CasoQuitar{"TodasLasPlantillasNoPregunta", false, {"1A", "1B"}, {{"1A", "A"}}, {true}, 0, {"1A", "1B"},
                   {"A", "B", "C"}},
        CasoQuitar{"GrupoSinClasesNo", true, {"1A", "1B"}, {{"1A", "A"}}, {false}, 1, {"1A", "1B"}, {"A", "B", "C"}},
        CasoQuitar{"GrupoSinClasesSi", true, {"1A", "1B"}, {{"1A", "A"}}, {true}, 1, {"1A"}, {"A"}},
        CasoQuitar{"TodosLosGruposConClasesNoPregunta", true, {"1A", "1B"}, {{"1A", "A"}, {"1B", "B"}}, {false}, 0,
                   {"1A", "1B"}, {"A", "B"}},
        // Sólo con una ocupación (fila sin grupo): el profesor se queda.
        CasoQuitar{"ProfesorSoloConOcupacion", true, {"1A"}, {{"1A", "A"}, {"", "C"}}, {}, 0, {"1A"}, {"A", "C"}},
        CasoQuitar{"DosGruposUnaPregunta", true, {"1A", "1B", "1C"}, {{"1B", "B"}}, {true, false}, 1, {"1B"},
                   {"B"}}),
    [](const ::testing::TestParamInfo<CasoQuitar>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
