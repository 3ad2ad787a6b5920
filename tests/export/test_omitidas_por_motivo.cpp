// Muchas filas de SOLUC que no se pueden traducir: se cuentan todas por
// motivo, se guardan (para el informe) hasta un tope por motivo y los
// mensajes listan sólo las primeras de cada motivo.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "PruebaExportacion.h"

namespace molvaren::pruebas {
namespace {

TEST_F(PruebaExportacion, MuchasOmitidasSeCuentanYSoloSeGuardanLasPrimeras)
{
    std::vector<FilaSoluc> filas;
    // 300 clases de un grupo que no existe, entre ellas 3 de una asignatura
    // que tampoco (cuentan por el grupo, el primer paso que falla) y 25 de
    // un profesor de tarea que no existe; y una clase buena.
    for (int i = 0; i < 300; ++i)
        filas.push_back(FilaSoluc{"MAT", "*479", 1, 1, "0", "ZZ" + std::to_string(i), "ANA", "A1"});
    for (int i = 0; i < 25; ++i)
        filas.push_back(FilaSoluc{"GUARD", "GUARD", 2, 1, "0", "", "NADIE", ""});
    filas.push_back(FilaSoluc{"MAT", "*479", 1, 2, "0", "1A", "ANA", "A1"});
    Soluc(filas);

    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const CuentaSesiones& c = informe.sesiones;
    EXPECT_EQ(c.TotalOmitidas(), 325u);
    EXPECT_EQ(c.omitidasPorMotivo[static_cast<size_t>(MotivoSesionOmitida::Grupo)], 300u);
    EXPECT_EQ(c.omitidasPorMotivo[static_cast<size_t>(MotivoSesionOmitida::Profesor)], 25u);
    // Bajo el tope se guardan todas; los mensajes, sólo las primeras.
    EXPECT_EQ(c.omitidas.size(), 325u);
    const std::vector<const SesionOmitida*> primeras = c.PrimerasOmitidas();
    ASSERT_EQ(primeras.size(), 2 * CuentaSesiones::PrimerasPorMotivo);
    // Las primeras de cada motivo, por orden de fila.
    EXPECT_EQ(primeras.front()->fila, 1);
    EXPECT_EQ(primeras.front()->codigo, "ZZ0");
    EXPECT_EQ(primeras[CuentaSesiones::PrimerasPorMotivo - 1]->codigo, "ZZ19");
    EXPECT_EQ(primeras[CuentaSesiones::PrimerasPorMotivo]->fila, 301);
    EXPECT_EQ(c.grupo, 1u);

    // El mensaje final cuenta todas.
    ASSERT_FALSE(ui.mensajes.empty());
    const std::string& fin = ui.mensajes.back();
    EXPECT_NE(fin.find("Se han dejado fuera 325 sesiones"), std::string::npos) << fin;
    EXPECT_NE(fin.find("\n  300 sesiones: "), std::string::npos) << fin;
    EXPECT_NE(fin.find("\n  25 sesiones: "), std::string::npos) << fin;
}

// Pasado el tope de un motivo, las demás sólo se cuentan; las de otro
// motivo se siguen guardando.
TEST_F(PruebaExportacion, PasadoElTopeSoloSeCuentan)
{
    const size_t tope = CuentaSesiones::GuardadasPorMotivo;
    std::vector<FilaSoluc> filas;
    for (size_t i = 0; i < tope + 3; ++i)
        filas.push_back(FilaSoluc{"MAT", "*479", 1, 1, "0", "ZZ" + std::to_string(i), "ANA", "A1"});
    filas.push_back(FilaSoluc{"FIS", "*479", 2, 2, "0", "1A", "ANA", "A1"});
    filas.push_back(FilaSoluc{"MAT", "*479", 1, 2, "0", "1A", "ANA", "A1"});
    Soluc(filas);

    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const CuentaSesiones& c = informe.sesiones;
    EXPECT_EQ(c.omitidasPorMotivo[static_cast<size_t>(MotivoSesionOmitida::Grupo)], tope + 3);
    ASSERT_EQ(c.omitidas.size(), tope + 1);
    EXPECT_EQ(c.omitidas[tope - 1].codigo, "ZZ" + std::to_string(tope - 1));
    EXPECT_EQ(c.omitidas.back().motivo, MotivoSesionOmitida::Asignatura);
}

// Lo que nombra cada fila dejada fuera, tal como está en SOLUC.
TEST_F(PruebaExportacion, OmitidaGuardaLoQueNombraLaFila)
{
    Soluc({FilaSoluc{"GUARD", "GUARD", 3, 2, "0", "", "NADIE", ""},
           FilaSoluc{"MAT", "*479", 4, 9, "0", "1A", "LUIS", "A1"}});
    ASSERT_EQ(Exportar(), FinEjecucion::Fallida);
    const std::vector<SesionOmitida>& o = informe.sesiones.omitidas;
    ASSERT_EQ(o.size(), 2u);
    // Primero el recorrido de las clases, después el de las tareas.
    EXPECT_EQ(o[1].motivo, MotivoSesionOmitida::Profesor);
    EXPECT_EQ(std::tie(o[1].grupo, o[1].asignatura, o[1].profesor, o[1].dia, o[1].hora),
              std::make_tuple(std::string(), std::string("GUARD"), std::string("NADIE"), int64_t{3}, std::string("2")));
    EXPECT_EQ(o[0].motivo, MotivoSesionOmitida::Tramo);
    EXPECT_EQ(std::tie(o[0].grupo, o[0].asignatura, o[0].profesor, o[0].dia, o[0].hora, o[0].marco),
              std::make_tuple(std::string("1A"), std::string("MAT"), std::string("LUIS"), int64_t{4},
                              std::string("9"), std::string("0")));
}

} // namespace
} // namespace molvaren::pruebas
