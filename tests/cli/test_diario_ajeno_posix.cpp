// Un diario escrito a mano en la carpeta de tablas no hace que la siguiente
// orden borre nada que no haya creado el programa: ni un fichero de fuera
// de la carpeta (se rechaza, sin tocar nada, diciendo qué línea es rara) ni
// uno de la carpeta que el programa no puso.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/Ficheros.h"
#include "common/ficheros/Confirmacion.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

const fs::path Muestra = fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

struct CasoDiarioAjeno {
    const char* nombre;
    const char* orden;
    bool victimaFuera;   // si no, un fichero de la carpeta de tablas
    bool rechazado;      // la orden no sigue
};

void PrintTo(const CasoDiarioAjeno& c, std::ostream* os) { *os << c.nombre; }

class DiarioAjenoCli : public ::testing::TestWithParam<CasoDiarioAjeno> {};

TEST_P(DiarioAjenoCli, NoBorraLoQueNoEsSuyo)
{
    const CasoDiarioAjeno& c = GetParam();
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "ktemp";
    fs::create_directory(tablas);
    // Una copia: importar escribe su resultado junto al documento.
    const fs::path documento = raiz / "instituto.xml";
    fs::copy_file(Muestra, documento);
    const std::string errores = (raiz / "errores.txt").string();
    auto ejecutar = [&](const std::string& orden) {
        return EjecutarPrograma(Citar(MOLVAREN_CLI) + " " + orden + " " + Citar(documento.string()) + " --carpeta " +
                                Citar(tablas.string()) + " >/dev/null 2>" + Citar(errores));
    };
    ASSERT_EQ(ejecutar("exportar"), 0);
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) + " >/dev/null"), 0);

    const fs::path victima = c.victimaFuera ? raiz / "importante.txt" : tablas / "notas.txt";
    EscribirFichero(victima, "no es de Molvaren");
    const std::string destino = c.victimaFuera ? victima.string() : victima.filename().string();
    EscribirFichero(tablas / ".molvaren-diario", "molvaren-diario 1\nS " + destino + " .notas.txt.nuevo-1-0000000000000001 -\n"
                                                                     "fin\nrenombrando\n");
    const auto antes = Instantanea(tablas);

    const int estado = ejecutar(c.orden);
    EXPECT_EQ(LeerFichero(victima), "no es de Molvaren");
    const std::string texto = LeerFichero(errores);
    if (c.rechazado) {
        EXPECT_EQ(estado, 1);
        EXPECT_NE(texto.find("no es un diario de Molvaren"), std::string::npos) << texto;
        EXPECT_NE(texto.find("l\xC3\xADnea 2"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("como estaban"), std::string::npos) << texto;
        EXPECT_EQ(Instantanea(tablas), antes);
    } else {
        EXPECT_EQ(estado, 0) << texto;
        EXPECT_FALSE(HayConfirmacionPendiente(tablas));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, DiarioAjenoCli,
    ::testing::Values(CasoDiarioAjeno{"exportar_fuera", "exportar", true, true},
                      CasoDiarioAjeno{"importar_fuera", "importar", true, true},
                      CasoDiarioAjeno{"exportar_en_la_carpeta", "exportar", false, false},
                      CasoDiarioAjeno{"importar_en_la_carpeta", "importar", false, false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
