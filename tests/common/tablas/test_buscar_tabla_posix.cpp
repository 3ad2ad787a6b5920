// Una tabla que no está no es lo mismo que una que no se puede usar: una
// tubería con su nombre se rechaza sin esperar a leerla, y una carpeta que
// no deja ver qué tiene se dice así, con la ruta, nunca "No existe".
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "apoyo/SinPermisos_posix.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

// One case of the suite: a label that names the test, a step that puts something called like the
// table inside the folder, and a function that gives the text every error message must contain.
// That function is built from the folder path because some expected texts quote it.
struct CasoBusqueda {
    const char* nombre;
    std::function<void(const fs::path&)> preparar;
    std::function<std::string(const fs::path&)> dice;
};

// Lets gtest print a case by its label alone instead of trying to print the two std::function
// members.
void PrintTo(const CasoBusqueda& c, std::ostream* os) { *os << c.nombre; }

// Lo que dicen Abrir, Recorrer y Recrear de PROFT.
std::vector<std::string> Motivos(const fs::path& carpeta)
{
    // Gets one message per use, in the order Abrir, Recorrer, Recrear. "sin error" stands for a
    // use that threw nothing, so the caller's substring check fails on it and prints it.
    std::vector<std::string> r;
    const std::vector<std::function<void(BaseTablas&)>> usos = {
        [](BaseTablas& b) { b.Abrir("PROFT"); },
        [](BaseTablas& b) { b.Recorrer("PROFT"); },
        [](BaseTablas& b) { b.Recrear("PROFT"); },
    };
    for (const auto& uso : usos) {
        try {
            // Each use gets a fresh BaseTablas, so what one call leaves behind cannot change what
            // the next one reports.
            BaseTablas base(carpeta);
            uso(base);
            r.push_back("sin error");
        } catch (const ErrorMolvaren& e) {
            r.push_back(e.what());
        }
    }
    return r;
}

class BuscarTabla : public ::testing::TestWithParam<CasoBusqueda> {
protected:
    // Each test gets its own temporary folder, which goes away with the fixture.
    CarpetaTemporal dir;
};

TEST_P(BuscarTabla, DiceLoQueHayEnLugarDeLaTabla)
{
    const CasoBusqueda& c = GetParam();
    const fs::path ktemp = dir / "ktemp";
    fs::create_directories(ktemp);
    // The case prepares the folder before the expected text is built, in case that text depends on
    // what was created.
    c.preparar(ktemp);
    const std::string esperado = c.dice(ktemp);
    // All three uses must report the same reason. A substring match lets the message carry more
    // text around it.
    for (const std::string& m : Motivos(ktemp))
        EXPECT_NE(m.find(esperado), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscarTabla,
    ::testing::Values(
        CasoBusqueda{"Tuberia",
                     [](const fs::path& k) { ASSERT_EQ(::mkfifo((k / "PROFT.DBF").c_str(), 0600), 0); },
                     [](const fs::path& k) {
                         // Only the exact-name pipe expects the quoted path in the message. The
                         // lowercase-name case below checks only the reason, because the path the
                         // code reports for it is not fixed here.
                         return RutaCitada(k / "PROFT.DBF") + ": no es un fichero normal (es una tubería)";
                     }},
        CasoBusqueda{"TuberiaConOtraCaja",
                     [](const fs::path& k) { ASSERT_EQ(::mkfifo((k / "proft.dbf").c_str(), 0600), 0); },
                     [](const fs::path&) { return std::string("no es un fichero normal (es una tubería)"); }},
        CasoBusqueda{"Carpeta", [](const fs::path& k) { fs::create_directory(k / "PROFT.DBF"); },
                     [](const fs::path&) { return std::string("no es un fichero normal (es una carpeta)"); }},
        CasoBusqueda{"EnlaceATuberia",
                     [](const fs::path& k) {
                         ASSERT_EQ(::mkfifo((k / "tuberia").c_str(), 0600), 0);
                         // PROFT.DBF is the link itself, and the expected reason names a pipe, not
                         // a link, so the kind reported is that of the link's target.
                         fs::create_symlink(k / "tuberia", k / "PROFT.DBF");
                     },
                     [](const fs::path&) { return std::string("no es un fichero normal (es una tubería)"); }}),
    [](const ::testing::TestParamInfo<CasoBusqueda>& i) { return std::string(i.param.nombre); });

TEST(BuscarTablaSinPermisos, CarpetaQueNoDejaVerQueTiene)
{
    CarpetaTemporal dir;
    const fs::path ktemp = dir / "ktemp";
    fs::create_directories(ktemp);
    // The check runs inside the callback, so it sees the folder in whatever state SinLecturaEn
    // sets up around it.
    pruebas::SinLecturaEn(ktemp, [&] {
        std::string motivo = "sin error";
        try {
            BaseTablas(ktemp).Abrir("PROFT");
        } catch (const ErrorMolvaren& e) {
            motivo = e.what();
        }
        // This is an exact match, not a substring match: the whole message is fixed, and it quotes
        // ktemp, not PROFT.DBF.
        EXPECT_EQ(motivo, "No se puede leer " + RutaCitada(ktemp) + ": permiso denegado.");
    });
}

} // namespace
} // namespace molvaren
