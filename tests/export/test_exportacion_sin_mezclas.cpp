// Lo que la exportación ya sabe de las tablas y no debe cambiar por un
// descuido: el centro del que se hicieron y el idioma de sus días. Y
// cancelar el diálogo de fichero, que no es un fichero que falta.
#include <filesystem>
#include <string>
#include <vector>

#include "PruebaExportacion.h"
#include "common/programa/CentroTablas.h"

namespace molvaren::pruebas {
namespace {

FilaSoluc ClaseLunes()
{
    return FilaSoluc{"MAT", "", 1, 1, "0", "1A", "ANA", "A1"};
}

struct CasoCentro {
    const char* nombre;
    const char* apuntado;   // contenido de MOLVAREN-CENTRO.TXT; nullptr: no hay
    bool pregunta;          // se pregunta por el centro
    bool respuesta;         // Sí / No
    bool exporta;
};

class CentroDeLasTablas_ : public PruebaExportacion, public ::testing::WithParamInterface<CasoCentro> {};

// El documento del fixture es del centro 46001234 (IES Prueba).
TEST_P(CentroDeLasTablas_, OtroCentroSoloSiSeConfirma)
{
    const CasoCentro& c = GetParam();
    if (c.apuntado)
        EscribirFichero(ktemp / NombreFicheroCentro, c.apuntado);
    Soluc({ClaseLunes()});
    const auto antes = Instantanea(ktemp);
    ui.respuestas = {c.respuesta};

    const FinEjecucion fin = Exportar();
    EXPECT_EQ(fin, c.exporta ? FinEjecucion::Finalizada : FinEjecucion::Cancelada);
    ASSERT_EQ(ui.preguntasConTipo.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
        const Pregunta& p = ui.preguntasConTipo[0];
        EXPECT_EQ(p.tipo, TipoPregunta::OtroCentro);
        EXPECT_EQ(p.centroTablas, "46009999 (IES Otro)");
        EXPECT_EQ(p.centroDocumento, "46001234 (IES Prueba)");
        // Las dos partes nombradas, y No por omisión.
        EXPECT_NE(ui.preguntas[0].find("«46009999 (IES Otro)»"), std::string::npos);
        EXPECT_NE(ui.preguntas[0].find("«46001234 (IES Prueba)»"), std::string::npos);
        EXPECT_FALSE(SiPorOmision(p.tipo));
    }
    EXPECT_EQ(std::filesystem::exists(Resultado()), c.exporta);
    if (!c.exporta) {
        EXPECT_EQ(Instantanea(ktemp), antes);
        EXPECT_EQ(ui.dialogosCurso, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exportacion, CentroDeLasTablas_,
    ::testing::Values(
        // Tablas de antes de que se apuntara el centro: como siempre.
        CasoCentro{"SinCentroApuntado", nullptr, false, false, true},
        CasoCentro{"MismoCentro", "codigo=46001234\r\ndenominacion=IES Prueba\r\n", false, false, true},
        CasoCentro{"OtroCentroNo", "codigo=46009999\r\ndenominacion=IES Otro\r\n", true, false, false},
        CasoCentro{"OtroCentroSi", "codigo=46009999\r\ndenominacion=IES Otro\r\n", true, true, true},
        // Un fichero sin código no dice nada.
        CasoCentro{"FicheroSinCodigo", "denominacion=IES Otro\n", false, false, true}),
    [](const ::testing::TestParamInfo<CasoCentro>& i) { return std::string(i.param.nombre); });

// La conversión apunta el centro que la exportación compara: ida y vuelta
// del fichero, con acentos y saltos de línea que no pueden romperlo.
TEST(CentroTablas, LoEscritoSeLeeIgual)
{
    CarpetaTemporal carpeta;
    const CentroItaca centro{"46\xE9" "0001", "IES \xC0ngel\nGuimer\xE0"};
    EscribirFichero(carpeta.Ruta() / NombreFicheroCentro, TextoFicheroCentro(centro, "/x/horario.xml"));
    const auto leido = CentroDeLasTablas(carpeta.Ruta());
    ASSERT_TRUE(leido.has_value());
    EXPECT_EQ(leido->codigo, centro.codigo);
    EXPECT_EQ(leido->denominacion, "IES \xC0ngel Guimer\xE0");
}

struct CasoIdiomaDias {
    const char* nombre;
    const char* diaTablas;          // TEXTODIA de la rejilla que hay
    Idioma idiomaEstado;            // el de la ventana o --idioma
    bool pedido;                    // --idioma dado
    std::vector<std::string> dias;  // TEXTODIA de la rejilla rehecha, día 1 y 3
};

class IdiomaDeLosDias : public PruebaExportacion, public ::testing::WithParamInterface<CasoIdiomaDias> {};

// La rejilla rehecha sigue en el idioma en que estaba, aunque la ventana
// (que esconde su combo al exportar) diga otro; --idioma manda.
TEST_P(IdiomaDeLosDias, SeConservaSalvoQueSePida)
{
    const CasoIdiomaDias& c = GetParam();
    {
        BaseTablas t(ktemp);
        Tabla& d = t.Recrear("DIASHORAST");
        d.Anadir();
        d.PonerTexto("TEXTODIA", c.diaTablas);
        d.PonerTexto("HORA", "1");
        d.PonerTexto("MARCO", "0");
        d.PonerTexto("MARCOXML", "M");
        d.Grabar();
        t.Confirmar();
    }
    Soluc({ClaseLunes()});
    estado.Elecciones.IdiomaTextos = c.idiomaEstado;
    estado.Elecciones.IdiomaDiasPedido = c.pedido;
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    BaseTablas t(ktemp);
    Tabla& d = t.Abrir("DIASHORAST");
    std::vector<std::string> dias;
    for (d.Primero(); !d.Fin(); d.Siguiente())
        if (d.LeerTexto("HORA") == "1")
            dias.push_back(d.LeerTexto("TEXTODIA"));
    ASSERT_EQ(dias.size(), 7u);
    EXPECT_EQ((std::vector<std::string>{dias[0], dias[2]}), c.dias);
}

INSTANTIATE_TEST_SUITE_P(
    Exportacion, IdiomaDeLosDias,
    ::testing::Values(
        CasoIdiomaDias{"CastellanoSeQueda", "Lunes", Idioma::Valenciano, false, {"Lunes", "Mi\xE9rcoles"}},
        CasoIdiomaDias{"ValencianoSeQueda", "Dilluns", Idioma::Castellano, false, {"Dilluns", "Dimecres"}},
        CasoIdiomaDias{"PedidoManda", "Lunes", Idioma::Valenciano, true, {"Dilluns", "Dimecres"}},
        // Días que no son de ninguno de los dos: el idioma de siempre.
        CasoIdiomaDias{"DesconocidoUsaElDeLaVentana", "Monday", Idioma::Castellano, false, {"Lunes", "Mi\xE9rcoles"}}),
    [](const ::testing::TestParamInfo<CasoIdiomaDias>& i) { return std::string(i.param.nombre); });

// Cancelar el diálogo de fichero: ni "No existe archivo" ni nada escrito,
// aunque haya un documento elegido antes.
TEST_F(PruebaExportacion, CancelarElDialogoNoExporta)
{
    Soluc({ClaseLunes()});
    estado.Elecciones.FicheroXML = xml;
    ui.fichero = std::nullopt;
    estado.ModoIncrustado = true;
    EXPECT_EQ(Exportar(), FinEjecucion::Cancelada);
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_TRUE(ui.rechazos.empty());
    EXPECT_FALSE(std::filesystem::exists(Resultado()));
}

} // namespace
} // namespace molvaren::pruebas
