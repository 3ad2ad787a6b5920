// Carpeta de tablas por omisión fuera de Windows: la de MOLVAREN_KTEMP o la
// del prefijo de Wine. Bloqueos frente a otros procesos y permisos de la
// tabla sustituida.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoyo/NombreCaso.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

// Cambia variables de entorno y las deja como estaban al salir.
class Entorno {
public:
    ~Entorno()
    {
        for (const auto& [nombre, valor] : guardadas_) {
            if (valor)
                ::setenv(nombre.c_str(), valor->c_str(), 1);
            else
                ::unsetenv(nombre.c_str());
        }
    }
    void Poner(const std::string& nombre, const char* valor)
    {
        const char* antes = std::getenv(nombre.c_str());
        guardadas_.emplace_back(nombre, antes ? std::optional<std::string>(antes) : std::nullopt);
        if (valor)
            ::setenv(nombre.c_str(), valor, 1);
        else
            ::unsetenv(nombre.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> guardadas_;
};

struct CasoCarpeta {
    const char* nombre;
    const char* ktemp;
    const char* wineprefix;
    const char* home;
    std::string esperada;
};

class CarpetaPorOmision : public ::testing::TestWithParam<CasoCarpeta> {};

TEST_P(CarpetaPorOmision, SegunElEntorno)
{
    const auto& c = GetParam();
    Entorno e;
    e.Poner("MOLVAREN_KTEMP", c.ktemp);
    e.Poner("WINEPREFIX", c.wineprefix);
    e.Poner("HOME", c.home);
    EXPECT_EQ(CarpetaTablasPorOmision(), std::filesystem::path(c.esperada));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaPorOmision,
    ::testing::Values(CasoCarpeta{"ktemp_manda", "/tmp/kt", "/opt/vino", "/home/ana", "/tmp/kt"},
                      CasoCarpeta{"prefijo_de_wine", nullptr, "/opt/vino", "/home/ana", "/opt/vino/drive_c/KTEMP"},
                      CasoCarpeta{"ktemp_vacia_no_cuenta", "", "/opt/vino", "/home/ana", "/opt/vino/drive_c/KTEMP"},
                      CasoCarpeta{"wine_por_omision", nullptr, nullptr, "/home/ana", "/home/ana/.wine/drive_c/KTEMP"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren

namespace molvaren {
namespace {

using apoyo::PrintTo;
using prueba::CarpetaTemporal;

// Lo que el otro proceso hace con la tabla, además de los bloqueos de
// registro F_RDLCK y F_WRLCK: tenerla abierta sin bloquear nada (como un
// programa con Wine que la abre compartiendo la lectura), o un bloqueo BSD.
constexpr short SoloAbierta = -1;
constexpr short ConFlock = -2;

// Otro proceso con un bloqueo de registro POSIX (fcntl F_SETLK), como los de
// los programas que corren con Wine, sobre un trozo de la tabla.
class OtroProcesoBloquea {
public:
    explicit OtroProcesoBloquea(const std::filesystem::path& fichero, short tipo)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(fichero.c_str(), tipo == F_WRLCK ? O_RDWR : O_RDONLY);
            struct flock b {};
            b.l_type = tipo;
            b.l_whence = SEEK_SET;
            b.l_start = 10;
            b.l_len = 1;
            const bool puesto = tipo == SoloAbierta ? true
                                : tipo == ConFlock  ? ::flock(fd, LOCK_SH | LOCK_NB) == 0
                                                    : ::fcntl(fd, F_SETLK, &b) == 0;
            const char listo = (fd >= 0 && puesto) ? 'S' : 'N';
            (void)!::write(tubo[1], &listo, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(tubo[1]);
        char listo = 'N';
        (void)!::read(tubo[0], &listo, 1);
        ::close(tubo[0]);
        bloqueado_ = listo == 'S';
    }
    ~OtroProcesoBloquea()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Bloqueado() const { return bloqueado_; }

private:
    pid_t pid_ = -1;
    bool bloqueado_ = false;
};

void DosTablas(const std::filesystem::path& carpeta)
{
    BaseTablas base(carpeta);
    base.Recrear("PROFT").Anadir();
    base.Recrear("AULAT").Anadir();
    base.Confirmar();
}

struct CasoBloqueo {
    const char* nombre;
    short tipo;
    bool recrear;   // si no, abrir
};

class BloqueoDeOtroProceso : public ::testing::TestWithParam<CasoBloqueo> {};

TEST_P(BloqueoDeOtroProceso, ParaLaEjecucionConLaTablaNombradaYNadaTocado)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    DosTablas(dir.Ruta());
    const auto antes = pruebas::Instantanea(dir.Ruta());
    OtroProcesoBloquea otro(dir / "PROFT.DBF", c.tipo);
    ASSERT_TRUE(otro.Bloqueado());
    try {
        BaseTablas base(dir.Ruta());
        base.Recrear("AULAT").Anadir();
        if (c.recrear)
            base.Recrear("PROFT");
        else
            base.Abrir("PROFT");
        base.Confirmar();
        ADD_FAILURE() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find("La tabla PROFT está en uso por otro programa"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(pruebas::Instantanea(dir.Ruta()), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, BloqueoDeOtroProceso,
                         ::testing::Values(CasoBloqueo{"escritura_al_recrear", F_WRLCK, true},
                                           CasoBloqueo{"lectura_al_recrear", F_RDLCK, true},
                                           CasoBloqueo{"escritura_al_abrir", F_WRLCK, false},
                                           // Sin bloqueos, sólo al sustituirla (abierta sin
                                           // cambiar, no se sustituye).
                                           CasoBloqueo{"abierta_sin_bloqueos_al_recrear", SoloAbierta, true},
                                           CasoBloqueo{"flock_al_recrear", ConFlock, true},
                                           CasoBloqueo{"flock_al_abrir", ConFlock, false}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Antes de los diálogos: una tabla que otro programa tiene se dice ya, con
// su nombre; libre, no queda bloqueada mientras el usuario decide. Las que no
// existen no cuentan.
TEST(BloqueoDeOtroProceso, ComprobarTablasLibresAntesDeLosDialogos)
{
    CarpetaTemporal dir;
    DosTablas(dir.Ruta());
    const std::vector<std::string> nombres = {"PROFT", "AULAT", "ASIGT"};
    {
        OtroProcesoBloquea otro(dir / "AULAT.DBF", F_RDLCK);
        ASSERT_TRUE(otro.Bloqueado());
        try {
            ComprobarTablasLibres(dir.Ruta(), nombres);
            ADD_FAILURE() << "se esperaba ErrorMolvaren";
        } catch (const ErrorMolvaren& e) {
            EXPECT_NE(std::string(e.what()).find("La tabla AULAT está en uso por otro programa"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_NO_THROW(ComprobarTablasLibres(dir.Ruta(), nombres));
    OtroProcesoBloquea despues(dir / "PROFT.DBF", F_WRLCK);
    EXPECT_TRUE(despues.Bloqueado());
}

// Y al revés: mientras la ejecución la tiene, el otro programa no puede
// bloquearla.
TEST(BloqueoDeOtroProceso, ElOtroNoPuedeBloquearLaTablaDeLaEjecucion)
{
    CarpetaTemporal dir;
    DosTablas(dir.Ruta());
    BaseTablas base(dir.Ruta());
    base.Abrir("PROFT");
    OtroProcesoBloquea otro(dir / "PROFT.DBF", F_RDLCK);
    EXPECT_FALSE(otro.Bloqueado());
}

struct CasoPermisos {
    const char* nombre;
    std::filesystem::perms permisos;
    bool recrear;
};

class PermisosConservados : public ::testing::TestWithParam<CasoPermisos> {};

TEST_P(PermisosConservados, LaTablaSustituidaTieneLosDeLaAnterior)
{
    const auto& c = GetParam();
    CarpetaTemporal dir;
    DosTablas(dir.Ruta());
    std::filesystem::permissions(dir / "PROFT.DBF", c.permisos);
    const mode_t mascara = ::umask(022);
    {
        BaseTablas base(dir.Ruta());
        Tabla& t = c.recrear ? base.Recrear("PROFT") : base.Abrir("PROFT");
        t.Anadir();
        base.Confirmar();
    }
    ::umask(mascara);
    EXPECT_EQ(std::filesystem::status(dir / "PROFT.DBF").permissions() & std::filesystem::perms::all, c.permisos);
    EXPECT_EQ(LeerDbf(dir / "PROFT.DBF", "PROFT").NumFilas(), c.recrear ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PermisosConservados,
    ::testing::Values(CasoPermisos{"todos_leen_y_escriben", std::filesystem::perms(0666), true},
                      CasoPermisos{"solo_el_grupo", std::filesystem::perms(0640), true},
                      CasoPermisos{"solo_lectura", std::filesystem::perms(0444), false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Ejecutado como administrador sobre tablas de un usuario, la tabla
// sustituida sigue siendo del usuario: si no, el anfitrión, que corre como
// él, ya no podría abrirla.
TEST(BaseTablasPosix, LaTablaSustituidaConservaDuenoYGrupo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sólo el administrador puede dar un fichero a otro usuario";
    constexpr uid_t Usuario = 65534;
    constexpr gid_t Grupo = 65534;
    CarpetaTemporal dir;
    DosTablas(dir.Ruta());
    ASSERT_EQ(::chown((dir / "PROFT.DBF").c_str(), Usuario, Grupo), 0);
    ASSERT_EQ(::chown((dir / "AULAT.DBF").c_str(), Usuario, Grupo), 0);
    {
        BaseTablas base(dir.Ruta());
        base.Recrear("PROFT").Anadir();
        base.Abrir("AULAT").Anadir();
        base.Confirmar();
    }
    for (const char* tabla : {"PROFT.DBF", "AULAT.DBF"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / tabla).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Usuario) << tabla;
        EXPECT_EQ(st.st_gid, Grupo) << tabla;
    }
    EXPECT_EQ(LeerDbf(dir / "AULAT.DBF", "AULAT").NumFilas(), 2u);
}

// Aquí "proft.dbf" y "PROFT.DBF" serían ficheros distintos: la tabla
// reescrita conserva su nombre; la recreada queda en mayúsculas y la vieja
// se borra.
TEST(BaseTablasPosix, OtraCajaSeReescribeYLaRecreadaQuedaEnMayusculas)
{
    prueba::CarpetaTemporal dir;
    {
        BaseTablas base(dir.Ruta());
        base.Recrear("PROFT");
        base.Confirmar();
    }
    std::filesystem::rename(dir / "PROFT.DBF", dir / "proft.dbf");
    {
        // Abierta y cambiada: se reescribe en su mismo fichero.
        BaseTablas base(dir.Ruta());
        Tabla& p = base.Abrir("PROFT");
        p.Anadir();
        p.Grabar();
        base.Confirmar();
    }
    EXPECT_EQ(prueba::Ficheros(dir.Ruta()), (std::vector<std::string>{"proft.dbf"}));
    {
        BaseTablas base(dir.Ruta());
        base.Recrear("PROFT");
        base.Confirmar();
    }
    EXPECT_EQ(prueba::Ficheros(dir.Ruta()), (std::vector<std::string>{"PROFT.DBF"}));
}

} // namespace
} // namespace molvaren
