// Lo que falta o no se puede usar se ve antes de cargar nada ni abrir ningún
// diálogo, y se nombra como lo que es.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "apoyo/Ficheros.h"
#include "apoyo/SinPermisos_posix.h"
#include "common/programa/ComprobacionPrevia.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

struct CasoPrevia {
    const char* nombre;
    Sentido sentido;
    std::string documento;       // relativo a la carpeta del caso; vacío: ninguno
    std::string tablas;          // relativo a la carpeta del caso
    std::optional<MotivoRechazo> motivo;
    std::string causa;
    fs::file_type tipo = fs::file_type::none;
};

void PrintTo(const CasoPrevia& c, std::ostream* os) { *os << c.nombre; }

class ComprobacionPrevia : public ::testing::TestWithParam<CasoPrevia> {
protected:
    void SetUp() override
    {
        fs::create_directories(carpeta / "ktemp");
        fs::create_directories(carpeta / "carpeta.xml");
        EscribirFichero(carpeta / "centro.xml", "<centro/>");
        EscribirFichero(carpeta / "ktemp" / "SOLUC.DBF", "x");
        EscribirFichero(carpeta / "fichero", "x");
        fs::create_directories(carpeta / "sin-soluc");
        fs::create_directories(carpeta / "soluc-tuberia");
        ASSERT_EQ(::mkfifo((carpeta / "soluc-tuberia" / "SOLUC.DBF").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((carpeta / "tuberia.xml").c_str(), 0600), 0);
    }
    CarpetaTemporal carpeta;
};

TEST_P(ComprobacionPrevia, MotivoYCausa)
{
    const CasoPrevia& c = GetParam();
    const fs::path documento = c.documento.empty() ? fs::path() : carpeta / c.documento;
    const std::optional<Rechazo> r = ComprobarAntes(c.sentido, documento, carpeta / c.tablas);
    ASSERT_EQ(r.has_value(), c.motivo.has_value());
    if (!r)
        return;
    EXPECT_EQ(r->motivo, *c.motivo);
    EXPECT_EQ(r->causa, c.causa);
    EXPECT_EQ(r->tipo, c.tipo);
    EXPECT_EQ(r->sentido, c.sentido);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobacionPrevia,
    ::testing::Values(
        CasoPrevia{"TodoBienConversion", Sentido::Conversion, "centro.xml", "sin-soluc", std::nullopt, ""},
        CasoPrevia{"TodoBienExportacion", Sentido::Exportacion, "centro.xml", "ktemp", std::nullopt, ""},
        CasoPrevia{"NingunFichero", Sentido::Conversion, "", "ktemp", MotivoRechazo::NingunFichero, ""},
        CasoPrevia{"NoExiste", Sentido::Exportacion, "no.xml", "ktemp", MotivoRechazo::NoExisteDocumento, ""},
        CasoPrevia{"Carpeta", Sentido::Exportacion, "carpeta.xml", "ktemp", MotivoRechazo::DocumentoEsCarpeta, ""},
        CasoPrevia{"Tuberia", Sentido::Conversion, "tuberia.xml", "ktemp", MotivoRechazo::DocumentoNoEsFichero, "",
                   fs::file_type::fifo},
        CasoPrevia{"SinCarpetaDeTablas", Sentido::Conversion, "centro.xml", "no-hay",
                   MotivoRechazo::NoExisteCarpetaTablas, ""},
        CasoPrevia{"CarpetaDeTablasQueEsUnFichero", Sentido::Exportacion, "centro.xml", "fichero",
                   MotivoRechazo::CarpetaTablasNoEsCarpeta, ""},
        // La carpeta antes que SOLUC: sin carpeta, no se dice que falta SOLUC.
        CasoPrevia{"SinSolucion", Sentido::Exportacion, "centro.xml", "sin-soluc", MotivoRechazo::NoExisteSolucion,
                   ""},
        // Una tubería con el nombre de SOLUC está, pero no se lee.
        CasoPrevia{"SolucionQueEsTuberia", Sentido::Exportacion, "centro.xml", "soluc-tuberia",
                   MotivoRechazo::SolucionNoEsFichero, "", fs::file_type::fifo}),
    [](const ::testing::TestParamInfo<CasoPrevia>& i) { return std::string(i.param.nombre); });

// Sin permiso de escritura: en la carpeta de tablas (las dos direcciones) o
// junto al documento (exportación), antes de los diálogos.
TEST(ComprobacionPreviaSinPermisos, CarpetasDeSoloLectura)
{
    CarpetaTemporal carpeta;
    const fs::path ktemp = carpeta / "ktemp", itaca = carpeta / "itaca";
    fs::create_directories(ktemp);
    fs::create_directories(itaca);
    EscribirFichero(itaca / "centro.xml", "<centro/>");
    EscribirFichero(ktemp / "SOLUC.DBF", "x");
    fs::permissions(itaca / "centro.xml", fs::perms::others_read, fs::perm_options::add);

    SinEscrituraEn(ktemp, [&] {
        const auto r = ComprobarAntes(Sentido::Conversion, itaca / "centro.xml", ktemp);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->motivo, MotivoRechazo::CarpetaTablasSinEscritura);
        EXPECT_EQ(r->causa, "permiso denegado");
        EXPECT_EQ(TextoRechazo(*r), "No se puede escribir en la carpeta de tablas «" + ktemp.string() +
                                        "»: permiso denegado.");
    });
    fs::permissions(carpeta.Ruta(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(ktemp, fs::perms::others_all, fs::perm_options::add);
    SinEscrituraEn(itaca, [&] {
        const auto r = ComprobarAntes(Sentido::Exportacion, itaca / "centro.xml", ktemp);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->motivo, MotivoRechazo::CarpetaResultadoSinEscritura);
        EXPECT_EQ(r->causa, "permiso denegado");
    });
}

// Una carpeta de tablas que no deja ver qué tiene no es una carpeta sin
// SOLUC: se dice por qué no se puede saber.
TEST(ComprobacionPreviaSinPermisos, CarpetaDeTablasQueNoSeDejaLeer)
{
    CarpetaTemporal carpeta;
    const fs::path ktemp = carpeta / "ktemp";
    fs::create_directories(ktemp);
    EscribirFichero(carpeta / "centro.xml", "<centro/>");
    EscribirFichero(ktemp / "SOLUC.DBF", "x");
    fs::permissions(carpeta.Ruta(), fs::perms::others_all, fs::perm_options::add);
    fs::permissions(carpeta / "centro.xml", fs::perms::others_read, fs::perm_options::add);
    SinLecturaEn(ktemp, [&] {
        const auto r = ComprobarAntes(Sentido::Exportacion, carpeta / "centro.xml", ktemp);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->motivo, MotivoRechazo::SolucionIlegible);
        EXPECT_EQ(r->causa, "permiso denegado");
        EXPECT_EQ(TextoRechazo(*r), "No se puede saber si hay solución de Horavex: no se puede leer «" +
                                        ktemp.string() + "»: permiso denegado.");
    });
}

// El mensaje de la ventana: la línea de siempre cuando falta algo, y debajo
// qué falta.
TEST(TextoRechazo, LineaDeSiempreYQueFalta)
{
    Rechazo r;
    r.sentido = Sentido::Conversion;
    r.motivo = MotivoRechazo::NingunFichero;
    EXPECT_EQ(TextoRechazo(r), "No existe archivo");
    r.sentido = Sentido::Exportacion;
    EXPECT_EQ(TextoRechazo(r), "No existe archivo XML o Solución.");
    r.motivo = MotivoRechazo::NoExisteCarpetaTablas;
    r.ruta = "/srv/KTEMP";
    EXPECT_EQ(TextoRechazo(r),
              "No existe archivo XML o Solución.\n\nNo existe la carpeta de tablas «/srv/KTEMP».");
}

} // namespace
} // namespace molvaren::pruebas
