// Las dos preguntas de la conversión se reconocen por su texto, llegue en el
// orden que llegue; una pregunta que no se conoce para la ejecución.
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

const std::string Importante = std::string(23, ' ') + "!!! I M P O R T A N T E !!!" + std::string(25, ' ');

const std::string VariasPlantillas =
    Importante + "\r\n" + "Se han encontrado Datos que pueden pertenecer a varias Plantillas Horarias.\r\n" +
    "RECOMENDAMOS IMPORTAR SOLAMENTE LOS DATOS PERTENECIENTES A UNA SOLA PLANTILLA.\r\n" +
    "Si quiere Importar los Datos de todas las Plantillas Pulse el Botón \"Sí\".\r\n" +
    "Para Importar solo los Datos de la Plantilla seleccionada,Pulse el Botón \"No\".\r\n" +
    "(Recomendamos Pulsar \"No\", y trabajar solo con datos de una Plantilla.)";

const std::string SinClases =
    Importante + "\r\n" + "Existen Grupos de Clase y Profesores que NO tienen Clases en esta Plantilla.\r\n" +
    "Tanto, QUITAR como DEJAR estos Grupos y Profesores, No afectará al Horario.\r\n" +
    "¿Quieren quitar dichos Grupos y Profesores, del Horario que se va a Importar?.";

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
    // En orden inverso al de los pasos: se reconocen por el texto.
    EXPECT_EQ(ui.Pregunta(SinClases), c.quitarSinClases);
    EXPECT_EQ(ui.Pregunta(VariasPlantillas), c.todasPlantillas);
    ASSERT_EQ(ui.Respuestas().size(), 2u);
    EXPECT_EQ(ui.Respuestas()[1].second, c.todasPlantillas ? "Sí" : "No");
}

INSTANTIATE_TEST_SUITE_P(Cli, PreguntasDeLaConsola,
                         ::testing::Values(CasoPreguntas{"PorOmision", false, true},
                                           CasoPreguntas{"TodasPlantillas", true, true},
                                           CasoPreguntas{"DejarSinClases", false, false},
                                           CasoPreguntas{"LasDos", true, false}),
                         [](const ::testing::TestParamInfo<CasoPreguntas>& i) { return std::string(i.param.nombre); });

TEST(PreguntaDesconocida, ParaLaEjecucion)
{
    cli::InteraccionConsola ui("x.xml", std::nullopt, true, true);
    EXPECT_THROW(ui.Pregunta("¿Borrar todas las tablas?"), ErrorMolvaren);
}

// Exportación (modo 2): sin --plantilla, la que recuerda DIASHORAST; una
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
    const ResultadoPlantillas r = porOmision.DialogoPlantillas(2, estado);
    EXPECT_EQ(r.CodigoElegido, "T");
    EXPECT_EQ(r.Lineas, std::vector<std::string>{" 1 de 15:00 a 15:55"});
    EXPECT_EQ(porOmision.DialogoCurso("2023"), "2023");

    cli::InteraccionConsola pedida(xml, std::string("M"), false, false);
    pedida.PonerCurso(std::string("2030"));
    EXPECT_EQ(pedida.DialogoPlantillas(2, estado).CodigoElegido, "M");
    EXPECT_EQ(pedida.DialogoCurso("2023"), "2030");

    cli::InteraccionConsola otra(xml, std::string("X"), false, false);
    EXPECT_THROW(otra.DialogoPlantillas(2, estado), ErrorMolvaren);

    rejilla(nullptr);
    try {
        porOmision.DialogoPlantillas(2, estado);
        FAIL() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find("--plantilla"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace molvaren::pruebas
