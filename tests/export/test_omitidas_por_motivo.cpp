// Muchas filas de SOLUC que no se pueden traducir: se cuentan todas por
// motivo, pero sólo se guardan (y se listan) las primeras de cada motivo.
#include <gtest/gtest.h>

#include <string>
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
    ASSERT_EQ(c.omitidas.size(), 2 * CuentaSesiones::PrimerasPorMotivo);
    // Las primeras de cada motivo, por orden de fila.
    EXPECT_EQ(c.omitidas.front().fila, 1);
    EXPECT_EQ(c.omitidas.front().codigo, "ZZ0");
    EXPECT_EQ(c.omitidas[CuentaSesiones::PrimerasPorMotivo - 1].codigo, "ZZ19");
    EXPECT_EQ(c.omitidas[CuentaSesiones::PrimerasPorMotivo].fila, 301);
    EXPECT_EQ(c.grupo, 1u);

    // El mensaje final cuenta todas.
    ASSERT_FALSE(ui.mensajes.empty());
    const std::string& fin = ui.mensajes.back();
    EXPECT_NE(fin.find("Se han dejado fuera 325 sesiones"), std::string::npos) << fin;
    EXPECT_NE(fin.find("\n  300 sesiones: "), std::string::npos) << fin;
    EXPECT_NE(fin.find("\n  25 sesiones: "), std::string::npos) << fin;
}

} // namespace
} // namespace molvaren::pruebas
