#include <ostream>
#include <string>
#include <vector>

#include "AsignacionesPrueba.h"
#include "apoyo/NombreCaso.h"
#include "conversion/CargarHorariosGrupo.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// Entrada de la plantilla P1 para 1A y M en el aula R1.
EntradaGrupo De(const std::string& docente, const std::string& aula = "R1")
{
    return {"P1", "1A", "M", docente, aula};
}

struct CasoHorario {
    const char* nombre;
    std::vector<EntradaGrupo> entradas;
    Textos filas;   // "CASIG CGRUP CPROF CAULA HORAS", tras contestar No
};

class CargarHorariosGrupo_ : public AsignacionesPrueba, public ::testing::WithParamInterface<CasoHorario> {};

TEST_P(CargarHorariosGrupo_, FilasQueQuedan)
{
    const CasoHorario& c = GetParam();
    Preparar(c.entradas);
    ui.respuestas = {false};
    Ejecutar(CargarHorariosGrupo);
    EXPECT_EQ(Filas(), c.filas);
    EXPECT_TRUE(Ctx().SoloPlantillaElegida);
    ASSERT_EQ(ui.preguntas.size(), 1u);
    EXPECT_EQ(ui.preguntas[0], PreguntaPlantillas);
}

INSTANTIATE_TEST_SUITE_P(
    Horarios, CargarHorariosGrupo_,
    ::testing::Values(
        // La fila de la oferta se queda con el primer profesor; el segundo
        // tiene fila propia. Lo que el horario no usa se borra.
        CasoHorario{"TresDeAYDosDeB", {De("111"), De("111"), De("111"), De("222"), De("222")},
                    {"M 1A A R1 3", "M 1A B R1 2"}},
        CasoHorario{"OrdenBAABA", {De("222"), De("111"), De("111"), De("222"), De("111")},
                    {"M 1A B R1 2", "M 1A A R1 3"}},
        // El tercer profesor vuelve a su fila pasando por delante de la del
        // segundo; y el segundo, a la suya.
        CasoHorario{"TresProfesoresVuelvenASuFila",
                    {De("111"), De("222"), De("333"), De("333"), De("222"), De("333")},
                    {"M 1A A R1 1", "M 1A B R1 2", "M 1A C R1 3"}},
        CasoHorario{"OtraPlantillaNoCuenta", {De("111"), {"P2", "1A", "M", "111", "R1"}, De("111")},
                    {"M 1A A R1 2"}},
        CasoHorario{"SoloDeOtraPlantilla", {{"P2", "1A", "M", "111", "R1"}, {"P2", "1B", "H", "222", "R1"}}, {}},
        CasoHorario{"PlantillaConOtrasMayusculas", {{"p1", "1A", "M", "111", "R1"}, De("222")},
                    {"M 1A B R1 1"}},
        // Una sola entrada cuenta como ninguna: no queda nada.
        CasoHorario{"UnaSolaEntrada", {De("111")}, {}},
        // El aula de la primera entrada cuya aula se conoce, y ya no cambia.
        CasoHorario{"AulaDesconocidaDespuesConocida", {De("111", "ZZ"), De("111", "R1"), De("111", "R2")},
                    {"M 1A A R1 3"}},
        // Un aula vacía no es el aula sin código de ITACA.
        CasoHorario{"AulaVacia", {De("111", " "), De("111", " ")}, {"M 1A A  2"}},
        CasoHorario{"DocenteDesconocidoPrimero", {De("999"), De("111"), De("111")},
                    {"M 1A  R1 1", "M 1A A R1 2"}},
        // Las entradas sin profesor conocido se juntan en una fila.
        CasoHorario{"SinDocenteSeJuntan", {De("111"), De("999"), De(" "), De("111")},
                    {"M 1A A R1 2", "M 1A  R1 2"}},
        CasoHorario{"ContenidoNoOfrecido", {{"P1", "1A", "Q", "111", "R1"}, De("111")}, {"M 1A A R1 1"}},
        CasoHorario{"DosGruposDosContenidos",
                    {De("111"), {"P1", "1B", "H", "222", "R2"}, {"P1", "1B", "H", "222", "R2"}},
                    {"M 1A A R1 1", "H 1B B R2 2"}}),
    [](const ::testing::TestParamInfo<CasoHorario>& i) { return std::string(i.param.nombre); });

TEST_F(CargarHorariosGrupo_, FilaDeOtroProfesorCopiaElGrupo)
{
    Preparar({De("111"), De("222")});
    Ejecutar(CargarHorariosGrupo);
    ASSERT_EQ(Filas(), (Textos{"M 1A A R1 1", "M 1A B R1 1"}));
    Tabla& t = tablas->Abrir("ASIGT");
    t.Primero();
    t.Siguiente();
    for (const auto& [campo, valor] : std::vector<std::pair<std::string, std::string>>{
             {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}, {"SESIONES", "1111"},
             {"CTAREA", "*479"}, {"CLAVE", "1A"}, {"CLAVECURSO", "10"}, {"ASIG_ITACA", "M"}, {"NCONEX", ""}})
        EXPECT_EQ(t.LeerTexto(campo), valor) << campo;
}

TEST_F(CargarHorariosGrupo_, SiDejaLaOfertaPorOmision)
{
    Preparar({De("111"), De("111")});
    const Textos antes = Filas();
    ui.respuestas = {true};
    Ejecutar(CargarHorariosGrupo);
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(antes, (Textos{"M 1A   4", "M 1B   4", "H 1A   4", "H 1B   4"}));
    EXPECT_FALSE(Ctx().SoloPlantillaElegida);
    EXPECT_EQ(ui.preguntas, (Textos{PreguntaPlantillas}));
    EXPECT_TRUE(Ctx().registro.preguntadoPlantillas);
    EXPECT_TRUE(Ctx().registro.respuestaTodasPlantillas);
    EXPECT_FALSE(Ctx().registro.horarioGrupoCargado);
}

TEST_F(CargarHorariosGrupo_, SinHorarioNoPregunta)
{
    Preparar({});
    Ctx().SoloPlantillaElegida = true;   // de una ejecución anterior
    Ejecutar(CargarHorariosGrupo);
    EXPECT_TRUE(ui.preguntas.empty());
    EXPECT_FALSE(Ctx().SoloPlantillaElegida);
    EXPECT_EQ(Filas().size(), 4u);
}

TEST_F(CargarHorariosGrupo_, CuentaLasEntradasPasadasPorAlto)
{
    Ctx().registro.conDetalle = true;
    Preparar({{"P2", "1A", "M", "111", "R1"}, {"P1", "1A", "Q", "111", "R1"}, De("999", "ZZ"), De("111")});
    Ejecutar(CargarHorariosGrupo);
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Grupo, MotivoOmision::OtraPlantilla), 1u);
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Grupo, MotivoOmision::NoOfrecido), 1u);
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Grupo, MotivoOmision::DocenteNoEncontrado), 1u);
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Grupo, MotivoOmision::AulaNoEncontrada), 1u);
    ASSERT_EQ(Ctx().registro.detalle.size(), 4u);
    EXPECT_EQ(Ctx().registro.detalle[0].posicion, 1u);
    EXPECT_EQ(Ctx().registro.detalle[0].codigo, "P2");
    EXPECT_EQ(Ctx().registro.detalle[1].codigo, "1A/10/Q");
    EXPECT_EQ(Ctx().registro.detalle[2].posicion, 3u);
    EXPECT_EQ(Ctx().registro.detalle[2].codigo, "999");
    EXPECT_EQ(Ctx().registro.detalle[3].codigo, "ZZ");
    EXPECT_EQ(Ctx().registro.entradasGrupoContadas, 2u);
    EXPECT_EQ(Ctx().registro.filasOtrosDocentes, 1u);
    EXPECT_EQ(Ctx().registro.filasSinUsar, 3u);
    // Contarlas no cambia lo que queda.
    EXPECT_EQ(Filas(), (Textos{"M 1A   1", "M 1A A R1 1"}));
}

} // namespace
} // namespace molvaren::pruebas
