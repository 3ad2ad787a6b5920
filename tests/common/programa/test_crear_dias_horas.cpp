/*
 * Tests for CrearDiasHoras, which turns the session lines in estado.Elecciones into the DIASHORAST
 * table. Each line gives seven rows, one per day, and the rows are grouped by line in the order
 * given, with the day changing fastest. Rejilla sets the lines, the language and the template and
 * then runs the function. Columna and Ordenes read the table back in row order. The parameterized
 * suites check the day names for each language, and how each line's order number and minutes are
 * read, including which text shows up in the error message.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "apoyo/PruebaConTablas.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

class CrearDiasHoras_ : public PruebaConTablas {
protected:
    // Each call replaces the lines, language and template before rebuilding the table, so a test
    // can call it with only the lines and get Valenciano and template "M".
    void Rejilla(std::vector<std::string> lineas, Idioma idioma = Idioma::Valenciano, std::string plantilla = "M")
    {
        estado.Elecciones.LineasSesion = std::move(lineas);
        estado.Elecciones.IdiomaTextos = idioma;
        estado.Elecciones.PlantillaElegida = std::move(plantilla);
        CrearDiasHoras(estado.Elecciones, *tablas);
    }

    // Reads SESION_ORDEN in row order. Row 7·k is day 1 of line k+1, which is why the tests index
    // 0, 7 and 14.
    std::vector<std::optional<int64_t>> Ordenes()
    {
        Tabla& t = tablas->Abrir("DIASHORAST");
        std::vector<std::optional<int64_t>> v;
        for (t.Primero(); !t.Fin(); t.Siguiente())
            v.push_back(t.LeerEntero("SESION_ORDEN"));
        return v;
    }
};

TEST_F(CrearDiasHoras_, SinLineasTablaVacia)
{
    // With no lines the table is still created, with zero rows.
    Rejilla({});
    EXPECT_TRUE(tablas->Abrir("DIASHORAST").NumFilas() == 0);
}

TEST_F(CrearDiasHoras_, UnaLineaEnValenciano)
{
    Rejilla({" 1 de 08:00 a 08:55"});
    // DIHO is the day digit followed by the hour position, so day 3 of the first line gives "31".
    EXPECT_EQ(Columna("DIASHORAST", "DIHO"), (Textos{"11", "21", "31", "41", "51", "61", "71"}));
    EXPECT_EQ(Columna("DIASHORAST", "DIA"), (Textos{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA"),
              (Textos{"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenge"}));
    EXPECT_EQ(Columna("DIASHORAST", "HORA"), Textos(7, "1"));
    EXPECT_EQ(Columna("DIASHORAST", "TEXTOHOR"), Textos(7, "1-08:00-08:55"));
    EXPECT_EQ(Columna("DIASHORAST", "HORADESDE"), Textos(7, "08:00"));
    EXPECT_EQ(Columna("DIASHORAST", "HORAHASTA"), Textos(7, "08:55"));
    // MINUTOS is the end time minus the start time: 08:55 − 08:00 = 55.
    EXPECT_EQ(Columna("DIASHORAST", "MINUTOS"), Textos(7, "55"));
    EXPECT_EQ(Columna("DIASHORAST", "MARCO"), Textos(7, "0"));
    EXPECT_EQ(Columna("DIASHORAST", "MARCOXML"), Textos(7, "M"));
    EXPECT_EQ(Columna("DIASHORAST", "CODDIHO"), Textos(7, ""));
    EXPECT_EQ(Ordenes(), std::vector<std::optional<int64_t>>(7, 1));
}

struct CasoIdioma {
    const char* nombre;
    Idioma idioma;
    Textos dias;
};

class IdiomaDias : public CrearDiasHoras_, public ::testing::WithParamInterface<CasoIdioma> {};

TEST_P(IdiomaDias, NombresDeLosDias)
{
    Rejilla({" 1 de 08:00 a 08:55"}, GetParam().idioma);
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA"), GetParam().dias);
}

// The accented names are Windows-1252 bytes. "S\xE1" "bado" is split because a hex escape would
// otherwise swallow the following "b" as another digit.
const Textos Castellano{"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
const Textos Valenciano{"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenge"};

// Idioma::Otro gets the Valenciano names, as EscritoAMano expects.
INSTANTIATE_TEST_SUITE_P(
    Rejilla, IdiomaDias,
    ::testing::Values(CasoIdioma{"Castellano", Idioma::Castellano, Castellano},
                      CasoIdioma{"Valenciano", Idioma::Valenciano, Valenciano},
                      CasoIdioma{"EscritoAMano", Idioma::Otro, Valenciano}),
    [](const ::testing::TestParamInfo<CasoIdioma>& i) { return std::string(i.param.nombre); });

TEST_F(CrearDiasHoras_, DoceLineas)
{
    std::vector<std::string> lineas;
    for (int o = 1; o <= 12; ++o)
        lineas.push_back((o < 10 ? " " : "") + std::to_string(o) + " de 08:00 a 08:55");
    Rejilla(lineas);
    const Textos diho = Columna("DIASHORAST", "DIHO");
    ASSERT_EQ(diho.size(), 84u);
    EXPECT_EQ(Textos(diho.end() - 7, diho.end()), (Textos{"112", "212", "312", "412", "512", "612", "712"}));
    EXPECT_EQ(Columna("DIASHORAST", "HORA").back(), "12");
    EXPECT_EQ(Columna("DIASHORAST", "TEXTOHOR").back(), "12-08:00-08:55");
}

TEST_F(CrearDiasHoras_, HoraEsLaPosicionYSesionOrdenElDeItaca)
{
    Rejilla({" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50", " 4 de 10:20 a 11:15"}, Idioma::Castellano,
            "PLANTILLA-MUY-LARGA");
    const Textos hora = Columna("DIASHORAST", "HORA");
    // HORA counts the line's position (1, 2, 3) even though the third line says 4. SESION_ORDEN
    // keeps the number read from the line (1, 2, 4).
    EXPECT_EQ((Textos{hora[0], hora[7], hora[14]}), (Textos{"1", "2", "3"}));
    const auto ordenes = Ordenes();
    EXPECT_EQ((std::vector<std::optional<int64_t>>{ordenes[0], ordenes[7], ordenes[14]}),
              (std::vector<std::optional<int64_t>>{1, 2, 4}));
    // Row 20 is day 7 of the third line. TEXTOHOR uses the order read from the line, 4, not the
    // position, 3.
    EXPECT_EQ(Columna("DIASHORAST", "TEXTOHOR")[20], "4-10:20-11:15");
    // Row 17 = 2·7 + 3, which is day 4 of the third line, giving DIHO "4" followed by "3".
    EXPECT_EQ(Columna("DIASHORAST", "DIHO")[17], "43");
    // MARCOXML keeps only the first ten characters of the template.
    EXPECT_EQ(Columna("DIASHORAST", "MARCOXML")[0], "PLANTILLA-");
}

struct CasoLinea {
    const char* nombre;
    std::string linea;
    std::optional<int> orden;      // nullopt: la línea no se puede leer
    std::string minutosOError;     // MINUTOS, o el mensaje del error
};

class LecturaDeLinea : public CrearDiasHoras_, public ::testing::WithParamInterface<CasoLinea> {};

// The error cases put a valid line first, so the bad line is the second one read. The messages
// show the line is read by fixed positions: order from characters 0–1, then the hours and minutes
// at 6–7, 9–10, 14–15 and 17–18. In "123 de 08:00 a 09:00" that makes the start minutes ':0'.
TEST_P(LecturaDeLinea, ComoStrToInt)
{
    const CasoLinea& c = GetParam();
    if (!c.orden) {
        try {
            Rejilla({" 1 de 08:00 a 08:55", c.linea});
            FAIL() << "se esperaba un error";
        } catch (const ErrorMolvaren& e) {
            EXPECT_EQ(std::string(e.what()), c.minutosOError);
        }
        return;
    }
    Rejilla({c.linea});
    EXPECT_EQ(Ordenes().front(), std::optional<int64_t>(*c.orden));
    EXPECT_EQ(Columna("DIASHORAST", "MINUTOS").front(), c.minutosOError);
}

// A leading blank, leading zeros and a sign are accepted, but a trailing blank is not. The
// expected message for "Acentuada" writes the 0xE9 byte as é. Minutes can be negative: 09:30 −
// 10:00 = −30.
INSTANTIATE_TEST_SUITE_P(
    Rejilla, LecturaDeLinea,
    ::testing::Values(
        CasoLinea{"BlancoDelante", " 3 de 08:55 a 09:50", 3, "55"},
        CasoLinea{"DosCifras", "12 de 08:55 a 09:50", 12, "55"},
        CasoLinea{"CeroDelante", "03 de 08:55 a 09:50", 3, "55"},
        CasoLinea{"ConSigno", "-3 de 08:55 a 09:50", -3, "55"},
        CasoLinea{"ConSignoMas", "+3 de 08:55 a 09:50", 3, "55"},
        CasoLinea{"MinutosNegativos", " 1 de 10:00 a 09:30", 1, "-30"},
        // Fin de línea justo tras la hora final.
        CasoLinea{"JustaDiecinueve", " 1 de 08:00 a 09:00", 1, "60"},
        CasoLinea{"Letras", "ab de 08:00 a 08:55", std::nullopt, "'ab' no es un valor entero válido"},
        CasoLinea{"BlancoDetras", "3  de 08:00 a 08:55", std::nullopt, "'3 ' no es un valor entero válido"},
        CasoLinea{"SoloBlancos", "   de 08:00 a 08:55", std::nullopt, "'  ' no es un valor entero válido"},
        CasoLinea{"SoloSigno", " - de 08:00 a 08:55", std::nullopt, "' -' no es un valor entero válido"},
        CasoLinea{"OrdenDeTres", "123 de 08:00 a 09:00", std::nullopt, "':0' no es un valor entero válido"},
        CasoLinea{"HoraSinCero", " 1 de 8:15 a 9:10", std::nullopt, "'8:' no es un valor entero válido"},
        CasoLinea{"SinHoraFinal", " 1 de 08:00 a ", std::nullopt, "'' no es un valor entero válido"},
        CasoLinea{"LineaCorta", " 1", std::nullopt, "'' no es un valor entero válido"},
        CasoLinea{"LineaVacia", "", std::nullopt, "'' no es un valor entero válido"},
        CasoLinea{"Acentuada", " 1 de 0\xE9:00 a 08:55", std::nullopt, "'0é' no es un valor entero válido"},
        // Como Copy: una línea corta da los caracteres que tenga.
        CasoLinea{"UnCaracterAlFinal", " 1 de 08:00 a 08:5", 1, "5"}),
    [](const ::testing::TestParamInfo<CasoLinea>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
