// Un documento resultado que no se puede crear junto al documento (carpeta
// de sólo lectura, nombre demasiado largo) hace fallar la exportación sin
// dejar nada: ni diario en la carpeta de tablas ni restos junto al
// documento, y la siguiente ejecución sobre esa carpeta funciona.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PruebaExportacion.h"
#include "common/ficheros/Confirmacion.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

class ResultadoQueNoSeCrea : public PruebaExportacion {
protected:
    void SetUp() override
    {
        PruebaExportacion::SetUp();
        fs::create_directory(docs);
        Soluc({FilaSoluc{"MAT", "*479", 1, 1, "0", "1A", "ANA", "A1"}});
    }

    // El documento `nombre` en docs, elegido para exportar.
    void Elegir(const std::string& nombre)
    {
        EscribirFichero(docs / nombre, DatoPrueba("centro/para_exportar.xml"));
        ui = InteraccionGuionada();
        ui.fichero = docs / nombre;
        ui.resultadoPlantillas.CodigoElegido = "M";
        ui.resultadoPlantillas.Lineas = LineasM;
        estado = EstadoPrograma();
        estado.CarpetaTablas = ktemp;
    }

    // Nada oculto junto al documento (ningún temporal que sobre).
    bool SinRestos() const
    {
        for (const auto& e : fs::directory_iterator(docs))
            if (e.path().filename().string()[0] == '.')
                return false;
        return true;
    }

    // La carpeta no se quedó bloqueada: otra exportación funciona.
    void OtraExportacionFunciona()
    {
        Elegir("otro.xml");
        EXPECT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
        EXPECT_TRUE(fs::exists(docs / "ResultadoHoravexotro.xml"));
    }

    fs::path docs = carpeta / "docs";
};

struct CasoNombre {
    const char* nombre;
    std::size_t largo;   // del nombre del documento, en bytes
    bool cabe;           // el del resultado ("ResultadoHoravex" delante)
};

void PrintTo(const CasoNombre& c, std::ostream* os) { *os << c.nombre; }

class NombreLargo : public ResultadoQueNoSeCrea, public ::testing::WithParamInterface<CasoNombre> {};

// Hasta 239 bytes el resultado cabe (su temporal se acorta); desde 240, se
// rechaza antes de escribir nada, diciéndolo.
TEST_P(NombreLargo, SeEscribeOSeRechazaSinBloquearLaCarpeta)
{
    const std::string nombre = std::string(GetParam().largo - 4, 'h') + ".xml";
    Elegir(nombre);
    const FinEjecucion fin = Exportar();
    if (GetParam().cabe) {
        EXPECT_EQ(fin, FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
        EXPECT_TRUE(fs::exists(docs / ("ResultadoHoravex" + nombre)));
    } else {
        // Se dice antes de los diálogos, sin haber tocado nada.
        EXPECT_EQ(fin, FinEjecucion::Rechazada);
        ASSERT_EQ(ui.rechazos.size(), 1u);
        EXPECT_EQ(ui.rechazos[0].motivo, MotivoRechazo::NombreResultadoDemasiadoLargo);
        EXPECT_NE(ui.mensajes.back().find("su nombre es demasiado largo"), std::string::npos) << ui.mensajes.back();
        EXPECT_TRUE(ui.modosPlantillas.empty());
    }
    EXPECT_FALSE(HayConfirmacionPendiente(ktemp));
    EXPECT_TRUE(SinRestos());
    OtraExportacionFunciona();
}

INSTANTIATE_TEST_SUITE_P(Casos, NombreLargo,
                         ::testing::Values(CasoNombre{"temporal_acortado", 215, true},
                                           CasoNombre{"resultado_justo", 239, true},
                                           CasoNombre{"resultado_que_no_cabe", 240, false},
                                           CasoNombre{"documento_al_limite", 255, false}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Deja `carpeta` de sólo lectura para este proceso: montada encima de sí
// misma en sólo lectura, en un espacio de montajes propio; si el sistema no
// lo deja, sin permiso de escritura y, si es el administrador (que no mira
// los permisos), como el usuario nobody. Falso si no hay manera.
bool SoloLecturaParaEsteProceso(const fs::path& carpeta, const fs::path& tablas)
{
    if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount(carpeta.c_str(), carpeta.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, carpeta.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        return true;
    if (::chmod(carpeta.c_str(), 0555) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    // La carpeta de tablas, en cambio, sí ha de poder escribirla.
    constexpr uid_t Nadie = 65534;
    if (::chown(tablas.c_str(), Nadie, Nadie) != 0)
        return false;
    for (const auto& e : fs::directory_iterator(tablas))
        if (::chown(e.path().c_str(), Nadie, Nadie) != 0)
            return false;
    return ::setgid(Nadie) == 0 && ::setuid(Nadie) == 0;
}

TEST_F(ResultadoQueNoSeCrea, CarpetaDeSoloLectura)
{
    Elegir("horario.xml");
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        if (!SoloLecturaParaEsteProceso(docs, ktemp))
            ::_exit(77);
        // Se ve antes de los diálogos: se dice que no se puede escribir junto
        // al documento, sin haber tocado nada.
        const FinEjecucion fin = Exportar();
        const bool bien = fin == FinEjecucion::Rechazada && ui.rechazos.size() == 1 &&
                          ui.rechazos[0].motivo == MotivoRechazo::CarpetaResultadoSinEscritura &&
                          ui.modosPlantillas.empty();
        ::_exit(bien ? 0 : 1);
    }
    int estadoHijo = 0;
    ASSERT_EQ(::waitpid(hijo, &estadoHijo, 0), hijo);
    fs::permissions(docs, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(estadoHijo));
    ASSERT_NE(WEXITSTATUS(estadoHijo), 77) << "no se ha podido dejar la carpeta de sólo lectura";
    EXPECT_EQ(WEXITSTATUS(estadoHijo), 0) << "la exportación no ha fallado como se esperaba";
    EXPECT_FALSE(fs::exists(docs / "ResultadoHoravexhorario.xml"));
    EXPECT_FALSE(HayConfirmacionPendiente(ktemp));
    EXPECT_TRUE(SinRestos());
    OtraExportacionFunciona();
}

} // namespace
} // namespace molvaren::pruebas
