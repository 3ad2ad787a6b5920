// El informe de molvaren-cli que no se puede escribir (disco lleno, tubería
// cerrada) no es un éxito: estado 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <string>

#include "apoyo/Ficheros.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

struct CasoSalida {
    const char* nombre;
    const char* antes;     // delante de la orden
    const char* despues;   // redirección de la salida estándar
};

void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.nombre; }

class InformeQueNoSeEscribe : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(InformeQueNoSeEscribe, TerminaConEstado1)
{
    CarpetaTemporal carpeta;
    const auto tablas = carpeta.Ruta() / "ktemp";
    std::filesystem::create_directories(tablas);
    const auto muestra = std::filesystem::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";
    const auto estado = carpeta.Ruta() / "estado.txt";
    const auto errores = carpeta.Ruta() / "errores.txt";
    // El estado se guarda a un fichero: el de una tubería es el del último.
    const std::string orden = std::string("(") + GetParam().antes + Citar(MOLVAREN_CLI) + " exportar " +
                              Citar(muestra.string()) + " --carpeta " + Citar(tablas.string()) + " 2>" +
                              Citar(errores.string()) + "; echo $? >" + Citar(estado.string()) + ")" +
                              GetParam().despues;
    EjecutarPrograma(orden);
    EXPECT_EQ(LeerFichero(estado), "1\n") << LeerFichero(errores);
    EXPECT_NE(LeerFichero(errores).find("no se ha podido escribir el informe"), std::string::npos)
        << LeerFichero(errores);
}

INSTANTIATE_TEST_SUITE_P(Cli, InformeQueNoSeEscribe,
                         ::testing::Values(CasoSalida{"DiscoLleno", "", " >/dev/full"},
                                           // El lector se va antes de que se escriba nada.
                                           CasoSalida{"TuberiaCerrada", "sleep 1; ", " | true"},
                                           CasoSalida{"SalidaCerrada", "", " >&-"}));

// Una tubería dada como documento se nombra como lo que es, en las dos
// direcciones, sin quedarse esperando a que alguien escriba en ella.
TEST(DocumentoQueNoEsUnFichero, SeDiceQueEs)
{
    CarpetaTemporal carpeta;
    const auto tablas = carpeta.Ruta() / "ktemp";
    std::filesystem::create_directories(tablas);
    const auto fifo = carpeta.Ruta() / "centro.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto errores = carpeta.Ruta() / "errores.txt";
    for (const char* orden : {" exportar ", " importar "}) {
        EXPECT_EQ(EjecutarPrograma(Citar(MOLVAREN_CLI) + orden + Citar(fifo.string()) + " --carpeta " +
                                   Citar(tablas.string()) + " 2>" + Citar(errores.string())),
                  1);
        EXPECT_NE(LeerFichero(errores).find("es una tubería (FIFO), no un documento XML"), std::string::npos)
            << LeerFichero(errores);
    }
    EXPECT_TRUE(std::filesystem::is_empty(tablas));
}

} // namespace
} // namespace molvaren::pruebas
