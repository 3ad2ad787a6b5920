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
        EXPECT_NE(texto.find("línea 2"), std::string::npos) << texto;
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

// La identidad de un fichero (dispositivo e inodo) la puede leer cualquiera:
// un diario escrito a mano que la copia, como si el programa hubiera creado
// ese fichero y hubiera que deshacerlo, no lo borra ni lo aparta.
struct CasoIdentidadCopiada {
    const char* nombre;
    bool victimaFuera;   // un resultado en otra carpeta; si no, una tabla
    const char* marcas;  // lo que el diario dice tras "fin"
};

void PrintTo(const CasoIdentidadCopiada& c, std::ostream* os) { *os << c.nombre; }

class IdentidadCopiada : public ::testing::TestWithParam<CasoIdentidadCopiada> {};

TEST_P(IdentidadCopiada, NoBorraNiApartaElFichero)
{
    const CasoIdentidadCopiada& c = GetParam();
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "ktemp";
    fs::create_directory(tablas);
    const fs::path otra = raiz / "otra";
    fs::create_directory(otra);
    const fs::path victima = c.victimaFuera ? otra / "ResultadoHoravexX.xml" : tablas / "PROFT.DBF";
    EscribirFichero(victima, "no lo puso esta confirmación");
    const std::string destino = c.victimaFuera ? victima.string() : victima.filename().string();
    const std::string temporal = "." + victima.filename().string() + ".nuevo-1-0000000000000001";
    EscribirFichero(tablas / ".molvaren-diario", "molvaren-diario 1\nS " + destino + " " + temporal + " -\nfin\nN 0 " +
                                                     IdentidadFichero(victima).value() + "\n" + c.marcas);
    const std::string errores = (raiz / "errores.txt").string();

    EXPECT_EQ(EjecutarPrograma(Citar(MOLVAREN_CLI) + " copias --carpeta " + Citar(tablas.string()) + " >/dev/null 2>" +
                               Citar(errores)),
              0)
        << LeerFichero(errores);
    EXPECT_EQ(LeerFichero(victima), "no lo puso esta confirmación");
    EXPECT_FALSE(HayConfirmacionPendiente(tablas));
    for (const fs::path& carpeta : {tablas, otra})
        for (const auto& e : fs::directory_iterator(carpeta))
            EXPECT_EQ(e.path().filename().string().find("deshecho"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Cli, IdentidadCopiada,
                         ::testing::Values(CasoIdentidadCopiada{"tabla_deshaciendo", false, "renombrando\ndeshaciendo\n"},
                                           CasoIdentidadCopiada{"tabla_renombrando", false, "renombrando\n"},
                                           CasoIdentidadCopiada{"resultado_deshaciendo", true,
                                                                "renombrando\ndeshaciendo\n"},
                                           CasoIdentidadCopiada{"resultado_renombrando", true, "renombrando\n"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
