// Las preguntas se contestan por su tipo, según las opciones, lleguen en el
// orden que lleguen; la de otra plantilla sigue adelante con un aviso.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "cli/InteraccionConsola.h"
#include "common/programa/EstadoPrograma.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

struct CasoPreguntas {
    const char* nombre;
    bool todasPlantillas;
    bool quitarSinClases;
};

class PreguntasDeLaConsola : public ::testing::TestWithParam<CasoPreguntas> {};

TEST_P(PreguntasDeLaConsola, RespuestaSegunLasOpciones)
{
    const CasoPreguntas& c = GetParam();
    cli::InteraccionConsola ui("x.xml", std::nullopt, c.todasPlantillas, c.quitarSinClases);
    // En orden inverso al de los pasos.
    EXPECT_EQ(ui.Preguntar({TipoPregunta::QuitarSinClases, {}, {}, {}, {}, {}}), c.quitarSinClases);
    EXPECT_EQ(ui.Preguntar({TipoPregunta::TodasLasPlantillas, {}, {}, {}, {}, {}}), c.todasPlantillas);
    ASSERT_EQ(ui.Respuestas().size(), 2u);
    EXPECT_EQ(ui.Respuestas()[1].second, c.todasPlantillas ? "Sí" : "No");
}

INSTANTIATE_TEST_SUITE_P(Cli, PreguntasDeLaConsola,
                         ::testing::Values(CasoPreguntas{"PorOmision", false, true},
                                           CasoPreguntas{"TodasPlantillas", true, true},
                                           CasoPreguntas{"DejarSinClases", false, false},
                                           CasoPreguntas{"LasDos", true, false}),
                         [](const ::testing::TestParamInfo<CasoPreguntas>& i) { return std::string(i.param.nombre); });

// Otra plantilla que la de las tablas sólo llega con --plantilla: quien la
// escribió la quiere, y se le avisa de lo que supone.
TEST(PreguntaOtraPlantilla, SigueConUnAviso)
{
    cli::InteraccionConsola ui("x.xml", std::string("V"), false, true);
    EXPECT_TRUE(ui.Preguntar({TipoPregunta::OtraPlantilla, "M", "V", {}, {}, {}}));
    ASSERT_EQ(ui.Avisos().size(), 1u);
    EXPECT_NE(ui.Avisos()[0].find("\"M\""), std::string::npos) << ui.Avisos()[0];
    EXPECT_NE(ui.Avisos()[0].find("\"V\""), std::string::npos) << ui.Avisos()[0];
}

// Lo que falló con todo ya escrito va a la salida de errores, no al mensaje
// de lo hecho: la orden acaba bien, pero el usuario lo ve.
TEST(FinConAvisos, LosAvisosVanAErrores)
{
    cli::InteraccionConsola ui("x.xml", std::string("V"), false, true);
    ui.Terminado({"Proceso finalizado", {}, {}, {}, {"no se ha podido quitar el diario"}});
    ASSERT_EQ(ui.Avisos().size(), 1u);
    EXPECT_NE(ui.Avisos()[0].find("no se ha podido quitar el diario"), std::string::npos);
    ASSERT_EQ(ui.Mensajes().size(), 1u);
    EXPECT_EQ(ui.Mensajes()[0], "Proceso finalizado");
}

// Exportación: sin --plantilla, la que recuerda DIASHORAST; una
// rejilla vacía, o una plantilla que el documento no tiene, paran antes de
// tocar nada. El curso, el pedido o el del documento.
TEST(ExportacionDeLaConsola, PlantillaYCurso)
{
    CarpetaTemporal dir;
    const auto xml = dir / "c.xml";
    EscribirFichero(xml, "<centro curso=\"2023\"><plantillas_horario><plantilla_horario codigo=\"M\"/>"
                         "<plantilla_horario codigo=\"T\"/></plantillas_horario><sesiones_horario>"
                         "<sesion_horario plantilla=\"T\" dia_semana=\"L\" sesion_orden=\"1\" hora_desde=\"15:00\" "
                         "hora_hasta=\"15:55\"/><sesion_horario plantilla=\"M\" dia_semana=\"L\" sesion_orden=\"1\" "
                         "hora_desde=\"08:00\" hora_hasta=\"08:55\"/></sesiones_horario></centro>");
    EstadoPrograma estado;
    estado.FicheroXML = xml;
    estado.CarpetaTablas = dir.Ruta();
    const auto rejilla = [&](const char* marco) {
        BaseTablas t(dir.Ruta());
        Tabla& d = t.Recrear("DIASHORAST");
        if (marco) {
            d.Anadir();
            d.PonerTexto("MARCOXML", marco);
            d.Grabar();
        }
        t.Confirmar();
    };

    rejilla("T");
    cli::InteraccionConsola porOmision(xml, std::nullopt, false, false);
    const ResultadoPlantillas r = porOmision.DialogoPlantillas(ModoPlantillas::Exportacion, estado);
    EXPECT_EQ(r.CodigoElegido, "T");
    EXPECT_EQ(r.Lineas, std::vector<std::string>{" 1 de 15:00 a 15:55"});
    EXPECT_EQ(porOmision.DialogoCurso("2023"), "2023");

    cli::InteraccionConsola pedida(xml, std::string("M"), false, false);
    pedida.PonerCurso(std::string("2030"));
    EXPECT_EQ(pedida.DialogoPlantillas(ModoPlantillas::Exportacion, estado).CodigoElegido, "M");
    EXPECT_EQ(pedida.DialogoCurso("2023"), "2030");

    cli::InteraccionConsola otra(xml, std::string("X"), false, false);
    EXPECT_THROW(otra.DialogoPlantillas(ModoPlantillas::Exportacion, estado), ErrorMolvaren);

    rejilla(nullptr);
    try {
        porOmision.DialogoPlantillas(ModoPlantillas::Exportacion, estado);
        FAIL() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find("--plantilla"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace molvaren::pruebas
