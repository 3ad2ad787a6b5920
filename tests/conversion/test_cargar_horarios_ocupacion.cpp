#include <ostream>
#include <string>
#include <vector>

#include "AsignacionesPrueba.h"
#include "apoyo/NombreCaso.h"
#include "conversion/CargarHorariosGrupo.h"
#include "conversion/CargarHorariosOcupacion.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

struct CasoPatron {
    const char* nombre;
    int64_t horas;
    const char* sesiones;
};

class Patron : public ::testing::TestWithParam<CasoPatron> {};

TEST_P(Patron, DeLasHoras)
{
    EXPECT_EQ(PatronSesiones(GetParam().horas), GetParam().sesiones);
}

INSTANTIATE_TEST_SUITE_P(
    Sesiones, Patron,
    ::testing::Values(CasoPatron{"h1", 1, "1"}, CasoPatron{"h4", 4, "1111"}, CasoPatron{"h5", 5, "11111"},
                      CasoPatron{"h14", 14, "11111111111111"}, CasoPatron{"h15", 15, "21111111111111"},
                      CasoPatron{"h18", 18, "51111111111111"}, CasoPatron{"h22", 22, "91111111111111"},
                      CasoPatron{"h23", 23, "92111111111111"}, CasoPatron{"h24", 24, "93111111111111"},
                      CasoPatron{"h28", 28, "22222222222222"}, CasoPatron{"h30", 30, "42222222222222"},
                      CasoPatron{"h40", 40, "97222222222222"}),
    [](const ::testing::TestParamInfo<CasoPatron>& i) { return std::string(i.param.nombre); });

EntradaGrupo De(const std::string& docente)
{
    return {"P1", "1A", "M", docente, "R1"};
}

class CargarHorariosOcupacion_ : public AsignacionesPrueba {
protected:
    // Horario de grupos cargado (respuesta No) o no (Sí) y después el de
    // las ocupaciones.
    void Cargar(const std::vector<EntradaGrupo>& grupos, const std::vector<EntradaOcupacion>& ocupaciones,
                bool todasPlantillas = false, const std::string& contenidosExtra = "")
    {
        Preparar(grupos, ocupaciones, contenidosExtra);
        ui.respuestas = {todasPlantillas};
        Ejecutar(CargarHorariosGrupo);
        Ejecutar(CargarHorariosOcupacion);
    }

    // Filas de ASIGT como "CASIG CPROF HORAS SESIONES CTAREA ASIG_ITACA".
    Textos Filas()
    {
        Tabla& t = tablas->Abrir("ASIGT");
        Textos v;
        for (t.Primero(); !t.Fin(); t.Siguiente())
            v.push_back(t.LeerTexto("CASIG") + " " + t.LeerTexto("CPROF") + " " + t.LeerTexto("HORAS") + " " +
                        t.LeerTexto("SESIONES") + " " + t.LeerTexto("CTAREA") + " " + t.LeerTexto("ASIG_ITACA"));
        return v;
    }
};

TEST_F(CargarHorariosOcupacion_, SinEntradasNoTocaLosPatrones)
{
    Cargar({De("111"), De("111"), De("111"), De("111"), De("111")}, {});
    EXPECT_EQ(Filas(), (Textos{"M A 5 1111 *479 M"}));
}

TEST_F(CargarHorariosOcupacion_, UnaSolaEntradaCuentaYRehaceTodos)
{
    Cargar({De("111"), De("111"), De("111"), De("111"), De("111")}, {{"P1", "901", "111"}});
    EXPECT_EQ(Filas(), (Textos{"M A 5 11111 *479 M", "*901 A 1 1 *901 901"}));
}

TEST_F(CargarHorariosOcupacion_, UnaFilaPorProfesorYOcupacion)
{
    Cargar({De("111"), De("222")},
           {{"P1", "901", "111"}, {"P1", "901", "222"}, {"P1", "901", "111"}, {"P1", "902", "111"},
            {"P1", "901", "111"}});
    EXPECT_EQ(Filas(), (Textos{"M A 1 1 *479 M", "M B 1 1 *479 M", "*901 A 3 111 *901 901", "*901 B 1 1 *901 901",
                               "*902 A 1 1 *902 902"}));
    EXPECT_EQ(Ctx().registro.filasTarea, 3u);
}

TEST_F(CargarHorariosOcupacion_, SoloLaPlantillaElegidaSiSeCargoSoloElla)
{
    const std::vector<EntradaOcupacion> ocupaciones{{"P1", "901", "111"}, {"P2", "901", "111"}, {"P3", "901", "111"}};
    Cargar({De("111"), De("111")}, ocupaciones);
    EXPECT_EQ(Filas().back(), "*901 A 1 1 *901 901");
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Ocupacion, MotivoOmision::OtraPlantilla), 2u);
}

TEST_F(CargarHorariosOcupacion_, TodasLasPlantillasSiSeContestoSi)
{
    Cargar({De("111"), De("111")}, {{"P1", "901", "111"}, {"P2", "901", "111"}, {"P3", "901", "111"}}, true);
    EXPECT_EQ(Filas().back(), "*901 A 3 111 *901 901");
    // La oferta por omisión, de cuatro horas, también rehace su patrón.
    EXPECT_EQ(Filas().front(), "M  4 1111 *479 M");
}

// Las entradas de un profesor que no está se juntan en una fila sin CPROF;
// una ocupación que no está deja CASIG y CTAREA vacíos, pero cuenta.
TEST_F(CargarHorariosOcupacion_, NoEncontradosCuentanIgual)
{
    Ctx().registro.conDetalle = true;
    Cargar({De("111"), De("111")}, {{"P1", "901", "999"}, {"P1", "901", " "}, {"P1", "777", "111"}});
    EXPECT_EQ(Filas(), (Textos{"M A 2 11 *479 M", "*901  2 11 *901 901", " A 1 1  777"}));
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Ocupacion, MotivoOmision::DocenteNoEncontrado), 2u);
    EXPECT_EQ(Ctx().registro.Omitidas(SeccionHorario::Ocupacion, MotivoOmision::OcupacionNoEncontrada), 1u);
    ASSERT_EQ(Ctx().registro.detalle.size(), 3u);
    EXPECT_EQ(Ctx().registro.detalle[2].posicion, 3u);
    EXPECT_EQ(Ctx().registro.detalle[2].codigo, "777");
}

// Una asignatura con el mismo código de ITACA que la ocupación no es la
// tarea: la fila lleva el código de la tarea.
TEST_F(CargarHorariosOcupacion_, OcupacionConCodigoDeAsignatura)
{
    Cargar({}, {{"P1", "901", "111"}, {"P1", "901", "111"}}, false,
           "<contenido codigo=\"901\" curso=\"20\" nombre_val=\"Teatre\"/>");
    EXPECT_EQ(Filas().back(), "*901 A 2 11 *901 901");
}

// El patrón sale del valor de HORAS, redondeado hacia arriba; menos de una
// hora pasa a ser una.
TEST_F(CargarHorariosOcupacion_, HorasConDecimalesYMenosDeUna)
{
    Preparar({}, {{"P1", "901", "111"}});
    Tabla& t = tablas->Abrir("ASIGT");
    t.Primero();
    t.Editar();
    t.PonerFlotante("HORAS", 2.5);
    t.Grabar();
    t.Siguiente();
    t.Editar();
    t.PonerFlotante("HORAS", 0);
    t.Grabar();
    Ejecutar(CargarHorariosGrupo);
    Ejecutar(CargarHorariosOcupacion);
    const Textos filas = Filas();
    EXPECT_EQ(filas[0], "M  2.5 111 *479 M");
    EXPECT_EQ(filas[1], "M  1 1 *479 M");
    EXPECT_EQ(filas[2], "H  4 1111 *479 H");
}

} // namespace
} // namespace molvaren::pruebas
