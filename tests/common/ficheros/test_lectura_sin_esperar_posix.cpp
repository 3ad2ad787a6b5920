// Leer nunca espera ni lee lo que no es un fichero normal: una tubería, un
// dispositivo o una carpeta en lugar de un fichero se rechazan al abrir, y
// un fichero propio del programa no se lee a través de un enlace. Una copia
// de seguridad de un enlace guarda lo de detrás, no el enlace.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "apoyo/Ficheros.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

// One read case: preparar builds, under the temporary folder, what is to be opened and returns its
// path; enlaces goes straight to LeerEntero; dice is the text expected inside the parentheses of
// the error cause, and nullptr means the read must succeed and give "hola".
struct CasoLectura {
    const char* nombre;
    std::function<fs::path(const fs::path&)> preparar;   // lo que se abre
    Enlaces enlaces;
    const char* dice;   // nullptr: se lee
};

// Prints only the case name, so failure messages name the case instead of trying to print the
// std::function.
void PrintTo(const CasoLectura& c, std::ostream* os) { *os << c.nombre; }

class LecturaSinEsperar : public ::testing::TestWithParam<CasoLectura> {
protected:
    CarpetaTemporal dir;
};

TEST_P(LecturaSinEsperar, RechazaLoQueNoEsUnFicheroNormal)
{
    const CasoLectura& c = GetParam();
    // Written before preparar runs, because Normal and both link cases open this file or point at
    // it.
    EscribirFichero(dir / "normal", "hola");
    const fs::path ruta = c.preparar(dir.Ruta());
    try {
        const std::string texto = LeerEntero(ruta, 1 << 10, c.enlaces);
        // Getting here means the read returned, which is only right for cases with no expected
        // cause.
        EXPECT_EQ(c.dice, nullptr) << "se ha leído";
        EXPECT_EQ(texto, "hola");
    } catch (const ErrorFichero& e) {
        ASSERT_NE(c.dice, nullptr) << e.what();
        // Example for the fifo: the cause must be exactly "no es un fichero normal (es una
        // tubería)", and the full message must also quote the path.
        EXPECT_EQ(e.Causa(), std::string("no es un fichero normal (") + c.dice + ")") << e.what();
        EXPECT_NE(std::string(e.what()).find(RutaCitada(ruta)), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaSinEsperar,
    ::testing::Values(
        CasoLectura{"Normal", [](const fs::path& d) { return d / "normal"; }, Enlaces::NoSeguir, nullptr},
        CasoLectura{"Tuberia",
                    [](const fs::path& d) {
                        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in
                        // functions returning void, and this lambda returns a path.
                        EXPECT_EQ(::mkfifo((d / "tuberia").c_str(), 0600), 0);
                        return d / "tuberia";
                    },
                    Enlaces::Seguir, "es una tubería"},
        CasoLectura{"EnlaceATuberia",
                    [](const fs::path& d) {
                        // The link is followed with Enlaces::Seguir, so the rejection reports the
                        // fifo behind it.
                        EXPECT_EQ(::mkfifo((d / "tuberia").c_str(), 0600), 0);
                        fs::create_symlink(d / "tuberia", d / "enlace");
                        return d / "enlace";
                    },
                    Enlaces::Seguir, "es una tubería"},
        CasoLectura{"Dispositivo", [](const fs::path&) { return fs::path("/dev/zero"); }, Enlaces::Seguir,
                    "es un dispositivo"},
        CasoLectura{"Carpeta", [](const fs::path& d) { return d; }, Enlaces::Seguir, "es una carpeta"},
        CasoLectura{"EnlaceSeguido",
                    [](const fs::path& d) {
                        fs::create_symlink(d / "normal", d / "enlace");
                        return d / "enlace";
                    },
                    Enlaces::Seguir, nullptr},
        CasoLectura{"EnlaceNoSeguido",
                    [](const fs::path& d) {
                        // Same link as EnlaceSeguido; only Enlaces::NoSeguir turns the read into a
                        // rejection.
                        fs::create_symlink(d / "normal", d / "enlace");
                        return d / "enlace";
                    },
                    Enlaces::NoSeguir, "es un enlace simbólico"}),
    [](const ::testing::TestParamInfo<CasoLectura>& i) { return std::string(i.param.nombre); });

TEST(EnlazarOCopiar, DeUnEnlaceGuardaLoDeDetras)
{
    CarpetaTemporal dir;
    EscribirFichero(dir / "tabla", "de entonces");
    fs::create_symlink(dir / "tabla", dir / "enlace");
    EnlazarOCopiar(dir / "enlace", dir / "copia");
    // symlink_status does not follow links, so this shows that copia is itself a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "copia")));
    EscribirFichero(dir / "tabla", "de ahora");
    EXPECT_EQ(LeerFichero(dir / "copia"), "de entonces");
}

TEST(EnlazarOCopiar, UnaTuberiaNoSeCopia)
{
    CarpetaTemporal dir;
    ASSERT_EQ(::mkfifo((dir / "tuberia").c_str(), 0600), 0);
    try {
        EnlazarOCopiar(dir / "tuberia", dir / "copia");
        ADD_FAILURE() << "se ha copiado";
    } catch (const ErrorFichero& e) {
        EXPECT_EQ(e.Causa(), "no es un fichero normal (es una tubería)");
    }
    // symlink_status means not even a dangling link named copia may be left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "copia")));
}

} // namespace
} // namespace molvaren::pruebas
