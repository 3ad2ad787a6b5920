// Diálogo de plantillas sin ventana: lo que ofrece, lo que enseña y lo que
// devuelve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {
namespace {

using Lineas = std::vector<std::string>;
constexpr ModoPlantillas Conversion = ModoPlantillas::Conversion;
constexpr ModoPlantillas Exportacion = ModoPlantillas::Exportacion;
constexpr Idioma Valenciano = Idioma::Valenciano;

// Dos plantillas, M y T; las sesiones de M del lunes llegan desordenadas y
// mezcladas con las de otros días y plantillas.
const char* const DocumentoDosPlantillas = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro codigo="46000001" denominacion="IES Prova" curso="2023" version="1.0">
  <plantillas_horario>
    <plantilla_horario codigo=" M " descripcion_val="Matí ordinari" descripcion_cas="Mañana ordinaria" turno=" Matí "/>
    <plantilla_horario codigo="T" descripcion_val="Vesprada" descripcion_cas="Tarde" turno="Vesprada"/>
  </plantillas_horario>
  <sesiones_horario>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="10" hora_desde="15:00" hora_hasta="15:55"/>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="2" hora_desde="08:55" hora_hasta="09:50"/>
    <sesion_horario plantilla="M" dia_semana="M" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55"/>
    <sesion_horario plantilla="T" dia_semana="L" sesion_orden="1" hora_desde="15:00" hora_hasta="15:55"/>
    <sesion_horario plantilla=" M" dia_semana=" L " sesion_orden=" 1 " hora_desde="08:00" hora_hasta="08:55"/>
    <sesion_horario plantilla="M" dia_semana="l" sesion_orden="3" hora_desde="09:50" hora_hasta="10:45"/>
  </sesiones_horario>
</centro>
)";

// Un solo elemento en la sección de sesiones: la lista queda vacía.
const char* const DocumentoUnaSesion = R"(<centro>
  <plantillas_horario>
    <plantilla_horario codigo="M" descripcion_val="Matí" descripcion_cas="Mañana" turno="M"/>
  </plantillas_horario>
  <sesiones_horario>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55"/>
  </sesiones_horario>
</centro>
)";

// Códigos repetidos: gana el último.
const char* const DocumentoRepetidos = R"(<centro>
  <plantillas_horario>
    <plantilla_horario codigo="M" descripcion_val="Primera" descripcion_cas="Primera" turno="Uno"/>
    <plantilla_horario codigo="M" descripcion_val="Segunda" descripcion_cas="Segunda" turno="Dos"/>
  </plantillas_horario>
  <sesiones_horario>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="7" hora_desde="14:00" hora_hasta="14:55"/>
    <sesion_horario plantilla="M" dia_semana="L" sesion_orden="123" hora_desde="07:00" hora_hasta="07:55"/>
  </sesiones_horario>
</centro>
)";

// Sin la plantilla M con la que se hicieron las tablas.
const char* const DocumentoSinM = R"(<centro>
  <plantillas_horario>
    <plantilla_horario codigo="T" descripcion_val="Vesprada" descripcion_cas="Tarde" turno="V"/>
    <plantilla_horario codigo="V" descripcion_val="Vesprada 2" descripcion_cas="Tarde 2" turno="V"/>
  </plantillas_horario>
</centro>
)";

const char* const DocumentoSinPlantillas = R"(<centro><docentes/></centro>
)";

// Expected Monday lines for template M, sorted by numeric order (1, 2, 10 rather than 1, 10, 2),
// with the order right-aligned in two columns. The session written as " M", " L ", " 1 " is
// trimmed and counted. The one with day "l" is left out, as are Tuesday's and template T's
// sessions.
const Lineas LineasM = {" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50", "10 de 15:00 a 15:55"};

// One row per scenario. Each field is what the model must show after Activar and the optional
// accion. The turn and the lines are checked twice: once on the labels and once in Resultado().
struct CasoModelo {
    const char* nombre;
    const char* documento;
    ModoPlantillas modo;
    Idioma idioma;
    std::function<void(ModeloPlantillas&)> accion;   // tras activar; puede ser nula
    std::string textoCombo;
    // Codes in document order, duplicates included: the repeated-code document offers {"M", "M"}.
    Lineas codigos;
    std::string nombrePlantilla;
    std::string turno;
    Lineas lineas;
    // The code handed back by Resultado: it is trimmed, and it is kept even when no template
    // matches it.
    std::string codigoElegido;
};

// Expected texts use single-byte escapes for í and ñ although the XML is UTF-8. "Ma\xF1" "ana" is
// split because \xF1a would otherwise be read as one longer hex escape, since 'a' is a hex digit.
const std::vector<CasoModelo> Casos = {
    {"modo0_primera_plantilla", DocumentoDosPlantillas, Conversion, Valenciano, nullptr, "M", {"M", "T"},
     "Mat\xED ordinari", "Mat\xED", LineasM, "M"},
    {"modo0_castellano_al_abrir", DocumentoDosPlantillas, Conversion, Idioma::Castellano, nullptr, "M", {"M", "T"},
     "Ma\xF1" "ana ordinaria", "Mat\xED", LineasM, "M"},
    {"cambio_a_castellano_no_toca_la_lista", DocumentoDosPlantillas, Conversion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarIdioma(Idioma::Castellano); }, "M", {"M", "T"}, "Ma\xF1" "ana ordinaria",
     "Mat\xED", LineasM, "M"},
    {"idioma_escrito_a_mano_va_a_castellano", DocumentoDosPlantillas, Conversion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarIdioma(Idioma::Otro); }, "M", {"M", "T"}, "Ma\xF1" "ana ordinaria",
     "Mat\xED", LineasM, "M"},
    {"elegir_la_segunda", DocumentoDosPlantillas, Conversion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarPlantilla("T"); }, "T", {"M", "T"}, "Vesprada", "Vesprada",
     {" 1 de 15:00 a 15:55"}, "T"},
    {"codigo_escrito_sin_plantilla", DocumentoDosPlantillas, Conversion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarPlantilla("X"); }, "X", {"M", "T"}, "-", "-", {}, "X"},
    {"codigo_con_blancos_no_coincide_pero_se_recorta_al_cerrar", DocumentoDosPlantillas, Conversion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarPlantilla(" M "); }, " M ", {"M", "T"}, "-", "-", {}, "M"},
    // Al exportar se ofrece elegida la plantilla con la que se hicieron las
    // tablas (M, en DIASHORAST); si el documento no la tiene, ninguna.
    {"exportacion_empieza_con_la_de_las_tablas", DocumentoDosPlantillas, Exportacion, Valenciano, nullptr, "M",
     {"M", "T"}, "Mat\xED ordinari", "Mat\xED", LineasM, "M"},
    {"exportacion_sin_la_de_las_tablas_empieza_vacio", DocumentoSinM, Exportacion, Valenciano, nullptr, "",
     {"T", "V"}, "-", "-", {}, ""},
    {"modo2_elegir", DocumentoDosPlantillas, Exportacion, Valenciano,
     [](ModeloPlantillas& m) { m.CambiarPlantilla("M"); }, "M", {"M", "T"}, "Mat\xED ordinari", "Mat\xED", LineasM,
     "M"},
    {"una_sola_sesion_lista_vacia", DocumentoUnaSesion, Conversion, Valenciano, nullptr, "M", {"M"}, "Mat\xED", "M", {},
     "M"},
    {"codigos_repetidos_gana_el_ultimo", DocumentoRepetidos, Conversion, Valenciano, nullptr, "M", {"M", "M"},
     "Segunda", "Dos", {" 7 de 14:00 a 14:55", "123 de 07:00 a 07:55"}, "M"},
    {"sin_plantillas", DocumentoSinPlantillas, Exportacion, Valenciano, nullptr, "", {}, "-", "-", {}, ""},
};

using apoyo::PrintTo;

// Each case writes its document into its own temporary folder, named after the case, so cases
// never see each other's files.
class ModeloPlantillasPrueba : public ::testing::TestWithParam<CasoModelo> {
protected:
    void SetUp() override
    {
        carpeta = std::filesystem::temp_directory_path() / ("molvaren_plantillas_" + std::string(GetParam().nombre));
        // Leftovers from an interrupted earlier run are removed before the folder is recreated.
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        // Binary mode writes the raw string's bytes unchanged, with no newline translation.
        std::ofstream(carpeta / "centro.xml", std::ios::binary) << GetParam().documento;
        // Rejilla de una ejecución anterior, que el modo 2 abre.
        BaseTablas tablas(carpeta);
        // DIASHORAST with MARCOXML = "M" is what makes Exportacion start with M selected. Without
        // this table, Activar throws, as the test further down shows.
        Tabla& dias = tablas.Recrear("DIASHORAST");
        dias.Anadir();
        dias.PonerTexto("MARCOXML", "M");
        dias.Grabar();
        // Without Confirmar nothing reaches disk. When tablas is destroyed at the end of SetUp,
        // the folder is released so the model can open the table.
        tablas.Confirmar();
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    std::filesystem::path carpeta;
};

TEST_P(ModeloPlantillasPrueba, MuestraYDevuelve)
{
    const CasoModelo& c = GetParam();
    // Conversion cases also get the DIASHORAST grid, but their expected selection is the
    // document's first template, not the grid's.
    ModeloPlantillas m(c.modo, c.idioma, carpeta / "centro.xml", carpeta);
    // Activar loads the offer, so it must come before the accion and every getter.
    m.Activar();
    if (c.accion)
        c.accion(m);

    EXPECT_EQ(m.TextoPlantilla(), c.textoCombo);
    EXPECT_EQ(m.Codigos(), c.codigos);
    EXPECT_EQ(m.RotuloNombre(), c.nombrePlantilla);
    EXPECT_EQ(m.RotuloTurno(), c.turno);
    EXPECT_EQ(m.Lineas(), c.lineas);

    // The result repeats what the labels show, but with the chosen code trimmed: " M " shows no
    // template and returns "M".
    ResultadoPlantillas r = m.Resultado();
    EXPECT_EQ(r.CodigoElegido, c.codigoElegido);
    EXPECT_EQ(r.TurnoElegido, c.turno);
    EXPECT_EQ(r.Lineas, c.lineas);
    // The result carries the language the model settled on, so Idioma::Otro comes back as whatever
    // IdiomaTextos reports.
    EXPECT_EQ(r.IdiomaTextos, m.IdiomaTextos());
}

// Case names become test names, so they must stay valid identifier fragments and be unique.
INSTANTIATE_TEST_SUITE_P(Casos, ModeloPlantillasPrueba, ::testing::ValuesIn(Casos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// No DIASHORAST in the folder: Exportacion cannot read the previous grid, and Activar throws.
TEST(ModeloPlantillasModo2, SinRejillaAnteriorFallaYQuedaVacio)
{
    auto carpeta = std::filesystem::temp_directory_path() / "molvaren_plantillas_sin_rejilla";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / "centro.xml", std::ios::binary) << DocumentoDosPlantillas;

    ModeloPlantillas m(Exportacion, Valenciano, carpeta / "centro.xml", carpeta);
    EXPECT_THROW(m.Activar(), ErrorMolvaren);
    // After the throw, the model stays usable and empty: no codes, empty combo text, turn "-", and
    // no lines.
    EXPECT_TRUE(m.Codigos().empty());
    EXPECT_EQ(m.TextoPlantilla(), "");
    ResultadoPlantillas r = m.Resultado();
    EXPECT_EQ(r.CodigoElegido, "");
    EXPECT_EQ(r.TurnoElegido, "-");
    EXPECT_TRUE(r.Lineas.empty());
    // Only reached if every check above is an EXPECT. An ASSERT failing earlier would leave the
    // folder behind, though the next run's remove_all clears it.
    std::filesystem::remove_all(carpeta);
}

TEST(ModeloPlantillasDocumento, UsaElDocumentoYaCargado)
{
    auto carpeta = std::filesystem::temp_directory_path() / "molvaren_plantillas_cargado";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / "centro.xml", std::ios::binary) << DocumentoRepetidos;
    // The document is parsed once here, and the file is deleted right after.
    auto doc = std::make_shared<const DocumentoItaca>(DocumentoItaca::Cargar(carpeta / "centro.xml"));
    // El fichero ya no está: sólo vale el documento entregado.
    std::filesystem::remove_all(carpeta);

    // The extra argument makes the model use the supplied document instead of the path. "Dos" can
    // only come from the parsed repeated-code document, whose last M has that turn.
    ModeloPlantillas m(Conversion, Valenciano, carpeta / "centro.xml", carpeta, doc);
    m.Activar();
    EXPECT_EQ(m.RotuloTurno(), "Dos");
}

struct CasoLinea {
    std::string orden, esperado;
};

// LineaSesion pads a one-character order to two columns, keeps two or three characters as they
// are, cuts longer ones to three, and leaves an empty order empty.
TEST(ModeloPlantillasLinea, OrdenEnLasColumnasFijas)
{
    const std::vector<CasoLinea> casos = {
        {"7", " 7 de 08:00 a 08:55"},
        {"10", "10 de 08:00 a 08:55"},
        {"123", "123 de 08:00 a 08:55"},
        {"1234", "123 de 08:00 a 08:55"},
        {"", " de 08:00 a 08:55"},
    };
    for (const CasoLinea& c : casos) {
        std::string l = ModeloPlantillas::LineaSesion(c.orden, "08:00", "08:55");
        EXPECT_EQ(l, c.esperado) << c.orden;
        // Only one- or two-character orders keep the fixed columns. With "123" every field shifts
        // one place right.
        if (c.orden.size() == 1 || c.orden.size() == 2) {
            // Lo que lee la rejilla de días y horas en sus posiciones fijas.
            ASSERT_GE(l.size(), 19u);
            // In " 7 de 08:00 a 08:55" the start hour occupies offsets 6–10 and the end hour
            // 14–18, for 19 characters in all.
            EXPECT_EQ(l.substr(6, 5), "08:00");
            EXPECT_EQ(l.substr(14, 5), "08:55");
        }
    }
}

} // namespace
} // namespace molvaren
