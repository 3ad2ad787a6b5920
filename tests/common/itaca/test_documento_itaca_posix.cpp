/*
 * Checks, on POSIX only, how loading and saving an ITACA document behave when the file system gets
 * in the way. The save tests push the sessions from MuchasSesiones through GuardarDocumentoItaca
 * under a 512-byte file-size limit or a non-writable folder. They then require an ErrorMolvaren,
 * the earlier content left unchanged and no extra entry in the folder. The load test is
 * parameterised over a named pipe, a directory and a device, and requires each one's kind in the
 * message.
 */
#include "common/itaca/DocumentoItaca.h"
#include "common/texto/ErrorMolvaren.h"
#include "apoyo/SinPermisos_posix.h"
#include "test_documento_itaca_ayudas.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace molvaren;
using namespace prueba_documento;

namespace {

std::vector<SeccionNueva> MuchasSesiones()
{
    ElementoNuevo g{"horario_grupo", {{"plantilla", "M1"}, {"grupo", "1ESOA"}, {"aula", "Aula de m\xFAsica"}}};
    // Two hundred copies of the same element make the output far larger than the 512-byte limit
    // set below, so the write fails partway rather than before it starts.
    return {SeccionNueva{"horarios_grupo", std::vector<ElementoNuevo>(200, g)}, SeccionNueva{"horarios_ocupaciones", {}}};
}

// Disco lleno a mitad de escritura: con RLIMIT_FSIZE falla también como
// root. El fichero anterior debe quedar como estaba y sin temporales.
TEST(DocumentoItacaPosix, DiscoLlenoDejaIntactoElFicheroAnterior)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "ResultadoHoravexutf8.xml";
    EscribirFichero(salida, "contenido anterior");

    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write call fail with an error instead, which the save must then report.
    auto senalAntes = std::signal(SIGXFSZ, SIG_IGN);
    rlimit corto = antes;
    corto.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    bool lanzo = false;
    std::string mensaje;
    try {
        GuardarDocumentoItaca(doc, {{"codigo", "1"}}, MuchasSesiones(), salida);
    } catch (const ErrorMolvaren& e) {
        lanzo = true;
        mensaje = e.what();
    }
    // The limit and the signal disposition are restored before any expectation runs, so a failing
    // check cannot leave later tests in this process limited.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senalAntes);

    EXPECT_TRUE(lanzo);
    EXPECT_NE(mensaje.find("No se ha podido escribir el fichero"), std::string::npos) << mensaje;
    EXPECT_EQ(LeerFichero(salida), "contenido anterior");
    // Only the file written at the start may remain: a temporary copy left behind by the failed
    // save would raise the count.
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 1u);
}

TEST(DocumentoItacaPosix, CarpetaDeSoloLecturaDaErrorYNoTocaNada)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "r.xml";
    EscribirFichero(salida, "contenido anterior");
    pruebas::SinEscrituraEn(carpeta.Ruta(), [&] {
        EXPECT_THROW(GuardarDocumentoItaca(doc, {}, MuchasSesiones(), salida), ErrorMolvaren);
    });
    EXPECT_EQ(LeerFichero(salida), "contenido anterior");
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 1u);
}

// Lo que no es un fichero normal se dice qué es, y nunca se queda esperando
// (una tubería con nombre no se abre).
struct CasoNoFichero {
    const char* nombre;
    std::string esperado;
};

class NoEsFichero : public ::testing::TestWithParam<CasoNoFichero> {};

TEST_P(NoEsFichero, DiceQueEs)
{
    CarpetaTemporal carpeta;
    fs::path ruta = carpeta / "horario.xml";
    const std::string n = GetParam().nombre;
    if (n == "tuberia")
        ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
    else if (n == "carpeta")
        fs::create_directory(ruta);
    else
        ruta = "/dev/null";
    try {
        DocumentoItaca::Cargar(ruta);
        ADD_FAILURE() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        // The expected text is the path between « and », a space, then the case's description; the
        // device case uses /dev/null, so its path is not inside the folder.
        EXPECT_EQ(std::string(e.what()), "«" + ruta.string() + "» " + GetParam().esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NoEsFichero,
                         ::testing::Values(CasoNoFichero{"tuberia", "es una tubería con nombre (FIFO), no un documento."},
                                           CasoNoFichero{"carpeta", "es una carpeta, no un documento."},
                                           CasoNoFichero{"dispositivo", "es un dispositivo, no un documento."}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
