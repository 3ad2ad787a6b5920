// Las preguntas se contestan por su tipo, según las opciones, lleguen en el
// orden que lleguen; la de otra plantilla sigue adelante con un aviso; lo que
// nadie ha pedido se contesta Cancelar diciendo por qué.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "cli/InteraccionConsola.h"
#include "common/programa/Interaccion.h"
#include "common/tablas/BaseTablas.h"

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
    const auto siNo = [](bool si) { return si ? Respuesta::Si : Respuesta::No; };
    // En orden inverso al de los pasos.
    EXPECT_EQ(ui.Preguntar({TipoPregunta::QuitarSinClases, {}, {}, {}, {}, {}}), siNo(c.quitarSinClases));
    EXPECT_EQ(ui.Preguntar({TipoPregunta::TodasLasPlantillas, {}, {}, {}, {}, {}}), siNo(c.todasPlantillas));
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
    const Pregunta p{TipoPregunta::OtraPlantilla, "M", "V", {}, {}, {}};
    EXPECT_EQ(ui.Preguntar(p), Respuesta::Si);
    const std::string aviso = cli::AvisoDeRespuesta(p);
    EXPECT_NE(aviso.find("\"M\""), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("\"V\""), std::string::npos) << aviso;
}

// Lo que sin ventana no se puede contestar a ciegas se cancela, y el motivo
// dice qué pedir para seguir.
struct CasoCancela {
    const char* nombre;
    Pregunta pregunta;
    bool otroCentro;
    std::optional<std::string> plantilla;
    Respuesta respuesta;
    const char* motivo;   // trozo; vacío: sin motivo
};

class CancelaLaConsola : public ::testing::TestWithParam<CasoCancela> {};

TEST_P(CancelaLaConsola, CancelaConMotivo)
{
    const CasoCancela& c = GetParam();
    cli::InteraccionConsola ui("x.xml", c.plantilla, false, true);
    ui.PermitirOtroCentro(c.otroCentro);
    EXPECT_EQ(ui.Preguntar(c.pregunta), c.respuesta);
    if (*c.motivo)
        EXPECT_NE(ui.MotivoCancelacion().find(c.motivo), std::string::npos) << ui.MotivoCancelacion();
    else
        EXPECT_TRUE(ui.MotivoCancelacion().empty()) << ui.MotivoCancelacion();
}

const Pregunta OtroCentro{.tipo = TipoPregunta::OtroCentro, .centroTablas = "1, A", .centroDocumento = "2, B"};

INSTANTIATE_TEST_SUITE_P(
    Cli, CancelaLaConsola,
    ::testing::Values(CasoCancela{"OtroCentroSinPermiso", OtroCentro, false, std::nullopt, Respuesta::Cancelar,
                                  "repítalo con --otro-centro"},
                      CasoCancela{"OtroCentroConPermiso", OtroCentro, true, std::nullopt, Respuesta::Si, ""},
                      CasoCancela{"RestaurarNoSePregunta", {TipoPregunta::RestaurarCopia, {}, {}, {}, {}, {}}, false,
                                  std::nullopt, Respuesta::Cancelar, "no prevista"}),
    [](const ::testing::TestParamInfo<CasoCancela>& i) { return std::string(i.param.nombre); });

// Un documento sin plantillas sigue, salvo que se haya pedido una.
TEST(SinPlantillasDeLaConsola, CancelaSiSePidioUna)
{
    cli::InteraccionConsola sinPedir("x.xml", std::nullopt, false, true);
    EXPECT_EQ(sinPedir.SeguirSinPlantillas(), Respuesta::Si);
    cli::InteraccionConsola pedida("x.xml", std::string("M"), false, true);
    EXPECT_EQ(pedida.SeguirSinPlantillas(), Respuesta::Cancelar);
    EXPECT_NE(pedida.MotivoCancelacion().find("\"M\""), std::string::npos) << pedida.MotivoCancelacion();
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
    const PeticionPlantillas peticion{ModoPlantillas::Exportacion, xml, dir.Ruta(), Idioma::Valenciano, nullptr};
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
    const std::optional<ResultadoPlantillas> r = porOmision.DialogoPlantillas(peticion);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CodigoElegido, "T");
    EXPECT_EQ(r->Lineas, std::vector<std::string>{" 1 de 15:00 a 15:55"});
    EXPECT_EQ(porOmision.DialogoCurso("2023"), "2023");

    cli::InteraccionConsola pedida(xml, std::string("M"), false, false);
    pedida.PonerCurso(std::string("2030"));
    EXPECT_EQ(pedida.DialogoPlantillas(peticion)->CodigoElegido, "M");
    EXPECT_EQ(pedida.DialogoCurso("2023"), "2030");

    cli::InteraccionConsola otra(xml, std::string("X"), false, false);
    EXPECT_FALSE(otra.DialogoPlantillas(peticion));
    EXPECT_NE(otra.MotivoCancelacion().find("\"X\" no está en el documento"), std::string::npos)
        << otra.MotivoCancelacion();

    rejilla(nullptr);
    cli::InteraccionConsola sinRejilla(xml, std::nullopt, false, false);
    EXPECT_FALSE(sinRejilla.DialogoPlantillas(peticion));
    EXPECT_NE(sinRejilla.MotivoCancelacion().find("--plantilla"), std::string::npos) << sinRejilla.MotivoCancelacion();
}

} // namespace
} // namespace molvaren::pruebas
