// Las copias de seguridad no siguen enlaces ni borran lo que no pusieron:
// enlaces, tuberías y subcarpetas dentro de un conjunto o en lugar de la
// carpeta de copias. Y lo que crea el administrador en la carpeta de un
// usuario es de ese usuario.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "apoyo/RelojPrueba.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;

constexpr uid_t Nadie = 65534;

std::string Confirmar(const fs::path& tablas, int n, std::vector<AvisoConfirmacion>* avisos = nullptr)
{
    Confirmacion c(tablas);
    const std::string texto = "A " + std::to_string(n);
    c.Sustituir(tablas / "A.DBF", "la tabla A", [&](FicheroAbierto& f) { EscribirTodo(f, texto.data(), texto.size()); });
    c.GuardarCopia("prueba", "");
    c.Ejecutar();
    if (avisos)
        *avisos = c.Avisos();
    return c.CopiaGuardada();
}

// Algo que no puso Molvaren, dentro del conjunto más viejo: la poda lo deja
// entero, lo dice nombrándolo y sigue con los demás. Lo de fuera, intacto.
struct CasoRaro {
    const char* nombre;
    std::function<void(const fs::path& conjunto, const fs::path& fuera)> poner;
    std::string motivo;
    bool comoOtroUsuario = false;   // sólo si las pruebas corren como root
};

class ConjuntoRaro : public ::testing::TestWithParam<CasoRaro> {};

TEST_P(ConjuntoRaro, SeQuedaEnteroYSePodanLosDemas)
{
    if (GetParam().comoOtroUsuario && ::geteuid() != 0)
        GTEST_SKIP() << "hace falta ser root para tener un conjunto de otro";
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "KTEMP", fuera = raiz / "fuera";
    fs::create_directory(tablas);
    fs::create_directory(fuera);
    EscribirFichero(tablas / "A.DBF", "A 0");
    EscribirFichero(fuera / "importante.txt", "no se borra");
    std::vector<std::string> nombres;
    for (int i = 1; i <= 4; ++i)
        nombres.push_back(Confirmar(tablas, i));
    const fs::path viejo = tablas / NombreCarpetaCopias / nombres[0];
    GetParam().poner(viejo, fuera);

    std::vector<AvisoConfirmacion> avisos;
    if (GetParam().comoOtroUsuario) {
        // Todo del usuario menos el conjunto viejo, que es de root.
        for (const auto& e : fs::recursive_directory_iterator(raiz.Ruta()))
            ASSERT_EQ(::lchown(e.path().c_str(), Nadie, Nadie), 0);
        ASSERT_EQ(::chown(raiz.Ruta().c_str(), Nadie, Nadie), 0);
        for (const auto& e : fs::directory_iterator(viejo))
            ASSERT_EQ(::lchown(e.path().c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(viejo.c_str(), 0, 0), 0);
        ASSERT_EQ(::seteuid(Nadie), 0);
        avisos = PodarCopias(tablas, 2, "");
        ASSERT_EQ(::seteuid(0), 0);
    } else {
        avisos = PodarCopias(tablas, 2, "");
    }

    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].tipo, TipoAvisoConfirmacion::CopiaSinQuitar);
    EXPECT_EQ(avisos[0].copia, nombres[0]);
    EXPECT_NE(avisos[0].error.find(GetParam().motivo), std::string::npos) << avisos[0].error;
    EXPECT_EQ(LeerFichero(viejo / "A.DBF"), "A 0");
    EXPECT_TRUE(fs::exists(viejo / NombreContenidoCopia));
    std::vector<std::string> quedan;
    for (const auto& c : ListarCopias(tablas))
        quedan.push_back(c.nombre);
    EXPECT_EQ(quedan, (std::vector<std::string>{nombres[0], nombres[2], nombres[3]}));
    EXPECT_EQ(LeerFichero(fuera / "importante.txt"), "no se borra");
    // Nada apartado a medias.
    for (const auto& e : fs::directory_iterator(tablas / NombreCarpetaCopias))
        EXPECT_TRUE(EsNombreCopia(e.path().filename().string())) << e.path();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConjuntoRaro,
    ::testing::Values(
        CasoRaro{"subcarpeta",
                 [](const fs::path& c, const fs::path&) {
                     fs::create_directory(c / "dentro");
                     EscribirFichero(c / "dentro" / "x", "x");
                 },
                 "una carpeta"},
        CasoRaro{"tuberia", [](const fs::path& c, const fs::path&) { ASSERT_EQ(::mkfifo((c / "tubo").c_str(), 0600), 0); },
                 "no es un fichero"},
        CasoRaro{"enlace_a_fuera",
                 [](const fs::path& c, const fs::path& fuera) { fs::create_directory_symlink(fuera, c / "enlace"); },
                 "un enlace"},
        CasoRaro{"de_root", [](const fs::path&, const fs::path&) {}, "ermiso", true}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Un enlace con el nombre de un conjunto, en la carpeta de copias: no se
// sigue (lo de donde lleva no se borra), no se lista, y se avisa.
TEST(CopiasEnlazadas, EnlaceConNombreDeConjunto)
{
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "KTEMP", fuera = raiz / "fuera";
    fs::create_directory(tablas);
    fs::create_directory(fuera);
    EscribirFichero(tablas / "A.DBF", "A 0");
    EscribirFichero(fuera / "importante.txt", "no se borra");
    Confirmar(tablas, 1);
    fs::create_directory_symlink(fuera, tablas / NombreCarpetaCopias / "000000-20000101-000000");
    const AvisoConfirmacion enlazada{TipoAvisoConfirmacion::CopiaEnlazada,
                                     tablas / NombreCarpetaCopias / "000000-20000101-000000", {}, {}, {}, {}};
    std::vector<AvisoConfirmacion> avisos;
    for (int i = 2; i <= 3; ++i)
        Confirmar(tablas, i, &avisos);
    // La poda tras la ejecución ya lo dice, para que el usuario lo quite.
    EXPECT_EQ(avisos, std::vector<AvisoConfirmacion>{enlazada});
    EXPECT_EQ(ListarCopias(tablas).size(), 3u);
    EXPECT_EQ(PodarCopias(tablas, 1, ""), std::vector<AvisoConfirmacion>{enlazada});
    EXPECT_EQ(ListarCopias(tablas).size(), 1u);
    EXPECT_EQ(LeerFichero(fuera / "importante.txt"), "no se borra");
}

// La carpeta de copias es un enlace: no se escribe a través de él, ni se
// lista ni se poda, y nada de donde lleva se toca. La ejecución no cambia
// nada y lo dice.
TEST(CopiasEnlazadas, CarpetaDeCopiasEnlazada)
{
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "KTEMP", fuera = raiz / "fuera";
    fs::create_directory(tablas);
    fs::create_directory(fuera);
    EscribirFichero(tablas / "A.DBF", "A 0");
    fs::create_directory(fuera / "000001-20261213-160000");
    EscribirFichero(fuera / "000001-20261213-160000" / "importante.txt", "no se borra");
    fs::create_directory_symlink(fuera, tablas / NombreCarpetaCopias);
    const auto antes = Instantanea(fuera / "000001-20261213-160000");

    std::string mensaje;
    try {
        Confirmar(tablas, 1);
    } catch (const ErrorMolvaren& e) {
        mensaje = e.what();
    }
    EXPECT_NE(mensaje.find("es un enlace; Molvaren no escribe a través de él"), std::string::npos)
        << mensaje;
    EXPECT_EQ(mensaje.find("ya existe"), std::string::npos) << mensaje;
    EXPECT_EQ(LeerFichero(tablas / "A.DBF"), "A 0");
    EXPECT_FALSE(HayConfirmacionPendiente(tablas));
    EXPECT_THROW(ListarCopias(tablas), ErrorMolvaren);
    const auto avisos = PodarCopias(tablas, 0, "");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].tipo, TipoAvisoConfirmacion::CopiasSinPodar);
    EXPECT_EQ(avisos[0].ruta, tablas / NombreCarpetaCopias);
    EXPECT_NE(avisos[0].error.find("es un enlace"), std::string::npos) << avisos[0].error;
    EXPECT_THROW(QuitarConjuntoCopia(tablas / NombreCarpetaCopias / "000001-20261213-160000"), ErrorMolvaren);
    QuitarCarpetaCopiasVacia(tablas);
    EXPECT_TRUE(fs::is_symlink(tablas / NombreCarpetaCopias));
    // Donde lleva, sólo lo que había.
    std::size_t entradas = 0;
    for (auto it = fs::directory_iterator(fuera); it != fs::directory_iterator(); ++it)
        ++entradas;
    EXPECT_EQ(entradas, 1u);
    EXPECT_EQ(Instantanea(fuera / "000001-20261213-160000"), antes);
}

// El administrador convierte en la carpeta de un usuario: la tabla nueva, la
// carpeta de copias y el conjunto son del usuario, que podrá escribirlos,
// podarlos y restaurarlos sin ser root; la tabla nueva, escribible por él.
TEST(CopiasDelAdministrador, LoCreadoEsDelDuenoDeLaCarpeta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sólo corriendo como root";
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "KTEMP";
    fs::create_directory(tablas);
    EscribirFichero(tablas / "A.DBF", "A 0");
    ASSERT_EQ(::chown(tablas.c_str(), Nadie, Nadie), 0);
    ASSERT_EQ(::chown((tablas / "A.DBF").c_str(), Nadie, Nadie), 0);
    const mode_t mascara = ::umask(0077);   // ni siquiera así queda sin escribir
    Confirmacion c(tablas);
    c.Sustituir(tablas / "A.DBF", "la tabla A", [](FicheroAbierto& f) { EscribirTodo(f, "A 1", 3); });
    c.Sustituir(tablas / "B.DBF", "la tabla B", [](FicheroAbierto& f) { EscribirTodo(f, "B", 1); });
    c.GuardarCopia("prueba", "");
    c.Ejecutar();
    ::umask(mascara);
    const fs::path conjunto = tablas / NombreCarpetaCopias / c.CopiaGuardada();
    for (const fs::path& p : {tablas / "A.DBF", tablas / "B.DBF", tablas / NombreCarpetaCopias, conjunto,
                              conjunto / "A.DBF", conjunto / NombreContenidoCopia}) {
        struct stat st {};
        ASSERT_EQ(::lstat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_uid, Nadie) << p;
        EXPECT_EQ(st.st_gid, static_cast<gid_t>(Nadie)) << p;
        EXPECT_EQ(st.st_mode & 0600, 0600u) << p;
    }
}

} // namespace
} // namespace molvaren::pruebas
