// Una tubería con el nombre de un fichero que el programa lee (una tabla,
// SOLUC, el diario, el CONTENIDO de una copia) no lo deja esperando: la
// orden termina, rechazándola con un mensaje que dice qué es, sin cambiar
// nada ni dejar una copia que no se pueda volver a poner.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "apoyo/Ficheros.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

struct Escena {
    fs::path tablas, documento;
    std::function<int(const std::string&)> ejecutar;
    // Dos conversiones: queda un conjunto con lo de la primera.
    void ConUnaCopia() const
    {
        ASSERT_EQ(ejecutar("exportar " + Citar(documento.string()) + " --idioma castellano"), 0);
        ASSERT_EQ(ejecutar("exportar " + Citar(documento.string())), 0);
        ASSERT_EQ(ListarCopias(tablas).size(), 1u);
    }
    void Tuberia(const fs::path& ruta) const
    {
        std::error_code ec;
        fs::remove(ruta, ec);
        ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
    }
    fs::path Contenido() const
    {
        return tablas / NombreCarpetaCopias / ListarCopias(tablas).at(0).nombre / NombreContenidoCopia;
    }
};

struct CasoEspecial {
    const char* nombre;
    std::function<void(const Escena&)> preparar;
    std::string orden;   // sin --carpeta; DOC es el documento
    int estado;
    std::string dice;
    std::size_t copias;   // las que quedan
};

void PrintTo(const CasoEspecial& c, std::ostream* os) { *os << c.nombre; }

class FicheroEspecial : public ::testing::TestWithParam<CasoEspecial> {};

TEST_P(FicheroEspecial, LaOrdenTerminaYDiceQueEs)
{
    const CasoEspecial& c = GetParam();
    CarpetaTemporal raiz;
    Escena e;
    e.tablas = raiz / "ktemp";
    fs::create_directory(e.tablas);
    e.documento = raiz / "instituto.xml";
    fs::copy_file(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml", e.documento);
    const std::string salida = (raiz / "salida.txt").string();
    e.ejecutar = [&](const std::string& orden) {
        return EjecutarConLimite(Citar(MOLVAREN_CLI) + " " + orden + " --carpeta " + Citar(e.tablas.string()) +
                                     " </dev/null >" + Citar(salida) + " 2>&1",
                                 30);
    };
    c.preparar(e);
    if (HasFatalFailure())
        return;

    std::string orden = c.orden;
    if (const auto doc = orden.find("DOC"); doc != std::string::npos)
        orden.replace(doc, 3, Citar(e.documento.string()));
    const int estado = e.ejecutar(orden);
    ASSERT_NE(estado, SinTerminarATiempo) << "se ha quedado esperando";
    const std::string texto = LeerFichero(salida);
    EXPECT_EQ(estado, c.estado) << texto;
    EXPECT_NE(texto.find(c.dice), std::string::npos) << texto;
    EXPECT_EQ(texto.find("No existe la"), std::string::npos) << texto;
    EXPECT_EQ(ListarCopias(e.tablas).size(), c.copias);
}

const std::string Tuberia = "no es un fichero normal (es una tubería)";

INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroEspecial,
    ::testing::Values(
        // La lista muestra el conjunto, sin describir; volver a ponerlo, no.
        CasoEspecial{"ContenidoAlListar",
                     [](const Escena& e) {
                         e.ConUnaCopia();
                         e.Tuberia(e.Contenido());
                     },
                     "copias", 0, "", 1},
        CasoEspecial{"ContenidoAlRestaurar",
                     [](const Escena& e) {
                         e.ConUnaCopia();
                         e.Tuberia(e.Contenido());
                     },
                     "restaurar", 1, "su fichero CONTENIDO " + Tuberia, 1},
        CasoEspecial{"Solucion",
                     [](const Escena& e) {
                         ASSERT_EQ(e.ejecutar("exportar " + Citar(e.documento.string())), 0);
                         e.Tuberia(e.tablas / "SOLUC.DBF");
                     },
                     "importar DOC", 1, Tuberia, 0},
        // Ni se sustituye ni queda una copia que no se podría poner.
        CasoEspecial{"TablaQueSeSustituye", [](const Escena& e) { e.Tuberia(e.tablas / "PROFT.DBF"); },
                     "exportar DOC", 1, Tuberia, 0},
        CasoEspecial{"TablaQueSeRestaura",
                     [](const Escena& e) {
                         e.ConUnaCopia();
                         e.Tuberia(e.tablas / "PROFT.DBF");
                     },
                     "restaurar", 1, Tuberia, 1},
        CasoEspecial{"Diario", [](const Escena& e) { e.Tuberia(e.tablas / ".molvaren-diario"); }, "exportar DOC", 1,
                     "no es un fichero normal", 0}),
    [](const ::testing::TestParamInfo<CasoEspecial>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
