// Carga de sólo unas rutas (la de la exportación, sin árbol): para cualquier
// fichero, lo mismo que la carga entera en la raíz, esas rutas, la
// declaración y lo de fuera de la raíz; y los mismos rechazos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_documento_itaca_ayudas.h"

namespace prueba_documento {
namespace {

using molvaren::DocumentoItaca;
using molvaren::ElementoItaca;
using molvaren::ErrorMolvaren;

// Paths handed to the partial load; the tests compare exactly these two, plus the /centro root,
// against the full load.
const std::vector<std::string_view> Rutas = {"/centro/plantillas_horario/plantilla_horario",
                                             "/centro/sesiones_horario/sesion_horario"};

// Todo lo que se guardó de una ruta, en texto.
std::string Volcado(const DocumentoItaca& doc, const char* ruta, std::vector<const char*> atributos)
{
    // Each selected element becomes one line with name=value or name- for every requested
    // attribute, so an element with codigo="M" and no turno, asked for {codigo, turno}, gives
    // "codigo=M;turno-;". The text thus tells a missing attribute from an empty one and also shows
    // element count and order.
    std::string s;
    for (const ElementoItaca& e : doc.Seleccionar(ruta)) {
        for (const char* a : atributos)
            s += std::string(a) + (e.TieneAtributo(a) ? "=" + e.Atributo(a) : "-") + ";";
        s += "\n";
    }
    return s;
}

// Lo que se escribe fuera de la raíz, guardando un documento vacío.
std::string Fuera(const DocumentoItaca& doc, const fs::path& salida)
{
    // Saving with a fixed root attribute and no sections leaves, as the only difference between
    // two such outputs, what each loaded document carries besides its sections.
    molvaren::GuardarDocumentoItaca(doc, {{"codigo", "x"}}, {}, salida);
    return LeerFichero(salida);
}

// Returns "bien" on success or the ErrorMolvaren message; doc is assigned only when the load
// succeeds.
std::string Cargar(const fs::path& f, bool soloRutas, DocumentoItaca& doc)
{
    try {
        doc = soloRutas ? DocumentoItaca::Cargar(f, Rutas) : DocumentoItaca::Cargar(f);
        return "bien";
    } catch (const ErrorMolvaren& e) {
        return e.what();
    }
}

class CargaDeRutas : public ::testing::TestWithParam<fs::path> {};

TEST_P(CargaDeRutas, IgualQueLaCargaEntera)
{
    CarpetaTemporal dir;
    DocumentoItaca entero, rutas;
    const std::string a = Cargar(GetParam(), false, entero);
    const std::string b = Cargar(GetParam(), true, rutas);
    // Los mensajes pueden diferir en el motivo que da libxml2; el rechazo no.
    ASSERT_EQ(a == "bien", b == "bien") << a << "\n" << b;
    if (a != "bien") {
        // Only the part before the first '(' is compared; when there is no '(' find gives npos and
        // substr keeps the whole message.
        EXPECT_EQ(a.substr(0, a.find('(')), b.substr(0, b.find('('))) << a << "\n" << b;
        return;
    }
    EXPECT_EQ(Volcado(rutas, "/centro", {"codigo", "denominacion", "curso", "version"}),
              Volcado(entero, "/centro", {"codigo", "denominacion", "curso", "version"}));
    EXPECT_EQ(Volcado(rutas, "/centro/plantillas_horario/plantilla_horario",
                      {"codigo", "descripcion_val", "descripcion_cas", "turno"}),
              Volcado(entero, "/centro/plantillas_horario/plantilla_horario",
                      {"codigo", "descripcion_val", "descripcion_cas", "turno"}));
    EXPECT_EQ(Volcado(rutas, "/centro/sesiones_horario/sesion_horario",
                      {"plantilla", "dia_semana", "sesion_orden", "hora_desde", "hora_hasta"}),
              Volcado(entero, "/centro/sesiones_horario/sesion_horario",
                      {"plantilla", "dia_semana", "sesion_orden", "hora_desde", "hora_hasta"}));
    // The partial load must keep nothing outside the two requested paths, here the teachers
    // section that the full load would hold.
    EXPECT_TRUE(rutas.Seleccionar("/centro/docentes/docente").empty());
    // Matching outputs show that the partial load keeps the same declaration and the same content
    // outside the root as the full one.
    EXPECT_EQ(Fuera(rutas, dir / "r.xml"), Fuera(entero, dir / "e.xml"));
}

// Every .xml in the data folder plus the sample document; sorting gives a fixed order, since
// directory_iterator yields entries in no specified order.
std::vector<fs::path> Ficheros()
{
    std::vector<fs::path> v;
    for (const auto& e : fs::directory_iterator(kDatos))
        if (e.path().extension() == ".xml")
            v.push_back(e.path());
    v.push_back(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml");
    std::sort(v.begin(), v.end());
    return v;
}

INSTANTIATE_TEST_SUITE_P(Documentos, CargaDeRutas, ::testing::ValuesIn(Ficheros()),
                         [](const ::testing::TestParamInfo<fs::path>& i) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character of the stem becomes '_', e.g. "doc-1" gives
                             // "doc_1".
                             std::string n = i.param.stem().string();
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// Documentos escritos aquí con lo que más se presta a diferir: entidades
// internas en atributos, prefijos, comentarios e instrucciones a los dos
// lados de la raíz, secciones repetidas y anidadas.
TEST(CargaDeRutas, CasosEscritosAqui)
{
    CarpetaTemporal dir;
    // Besides the first two documents, the list holds a prefixed root, an undeclared entity, two
    // roots and an empty file; for any case both loads reject, only that agreement is checked.
    const std::vector<std::string> textos = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n"
        "<!DOCTYPE centro [<!ENTITY m \"Ma&#241;ana\"><!ENTITY t \"&m; larga\">]>\n"
        "<!-- antes --><?pi datos?><centro xmlns:x=\"urn:x\" codigo=\" 1 \" denominacion=\"A &amp; B &#38; &t;\">"
        "<plantillas_horario><plantilla_horario codigo=\"M\" descripcion_cas=\"&t;\" x:turno=\"no\" turno=\"&#9;M\"/>"
        "<otra><plantilla_horario codigo=\"dentro\"/></otra></plantillas_horario>"
        "<docentes><docente documento=\"1\"/></docentes>"
        "<plantillas_horario><plantilla_horario codigo=\"\xD1\"/></plantillas_horario>"
        "<sesiones_horario><sesion_horario plantilla=\"M\" dia_semana=\"L\"><![CDATA[x]]>&m;</sesion_horario>"
        "</sesiones_horario></centro><!-- despues --><?fin?>\n",
        "<centro xmlns:x=\"urn:x\"><x:plantillas_horario><plantilla_horario codigo=\"P\"/></x:plantillas_horario>"
        "<plantillas_horario><x:plantilla_horario codigo=\"Q\"/><plantilla_horario x:codigo=\"R\" codigo=\"S\"/>"
        "</plantillas_horario></centro>",
        "<x:centro xmlns:x=\"urn:x\"/>",
        "<centro><sesiones_horario><sesion_horario a=\"&nada;\"/></sesiones_horario></centro>",
        "<centro/><centro/>",
        "",
    };
    for (size_t i = 0; i < textos.size(); ++i) {
        // A separate file per case, so each load reads only its own text.
        const fs::path f = dir / ("d" + std::to_string(i) + ".xml");
        EscribirFichero(f, textos[i]);
        DocumentoItaca entero, rutas;
        const std::string a = Cargar(f, false, entero);
        const std::string b = Cargar(f, true, rutas);
        ASSERT_EQ(a == "bien", b == "bien") << i << "\n" << a << "\n" << b;
        if (a != "bien")
            continue;
        EXPECT_EQ(Volcado(rutas, "/centro", {"codigo", "denominacion"}),
                  Volcado(entero, "/centro", {"codigo", "denominacion"}))
            << i;
        EXPECT_EQ(Volcado(rutas, "/centro/plantillas_horario/plantilla_horario", {"codigo", "descripcion_cas", "turno"}),
                  Volcado(entero, "/centro/plantillas_horario/plantilla_horario", {"codigo", "descripcion_cas", "turno"}))
            << i;
        EXPECT_EQ(Volcado(rutas, "/centro/sesiones_horario/sesion_horario", {"plantilla", "dia_semana"}),
                  Volcado(entero, "/centro/sesiones_horario/sesion_horario", {"plantilla", "dia_semana"}))
            << i;
        // r.xml and e.xml are rewritten on every pass, so each comparison uses only this case's
        // output.
        EXPECT_EQ(Fuera(rutas, dir / "r.xml"), Fuera(entero, dir / "e.xml")) << i;
    }
}

// Los rechazos corrientes se explican con las mismas palabras en las dos
// cargas: la exportación y la conversión dicen lo mismo del mismo fichero.
struct CasoRechazo {
    const char* nombre;
    const char* texto;
};

// gtest prints a parameter through this overload, so failures show the case name instead of its
// raw bytes.
void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class RechazoDeRutas : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoDeRutas, MismoMensajeQueLaCargaEntera)
{
    CarpetaTemporal dir;
    const fs::path f = dir / "d.xml";
    EscribirFichero(f, GetParam().texto);
    DocumentoItaca entero, rutas;
    const std::string a = Cargar(f, false, entero);
    // The full load must reject the text; the partial load must then give the exact same message,
    // a stricter check than the prefix comparison used for the data files.
    ASSERT_NE(a, "bien");
    EXPECT_EQ(Cargar(f, true, rutas), a);
}

// The name generator turns each case's nombre into its test name, so a failure points straight at
// the text that caused it.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoDeRutas,
    ::testing::Values(CasoRechazo{"vacio", ""}, CasoRechazo{"solo_blancos", " \n\t\n"},
                      CasoRechazo{"cortado", "<centro>\n<plantillas_horario>\n<plantilla_horario codigo=\"M"},
                      CasoRechazo{"codificacion_falsa",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"\xD1\"/>"},
                      CasoRechazo{"ampersand_suelto", "<centro codigo=\"A & B\"/>"},
                      CasoRechazo{"cierre_cruzado", "<centro><docentes></centro></docentes>"}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

// Lo que pasa a "?" se cuenta igual en las dos cargas.
TEST(CargaDeRutas, CuentaLosMismosSustituidos)
{
    CarpetaTemporal dir;
    const fs::path f = dir / "d.xml";
    EscribirFichero(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro denominacion=\"€ 中\">"
                       "<plantillas_horario><plantilla_horario codigo=\"☃\"/></plantillas_horario></centro>");
    DocumentoItaca entero, rutas;
    ASSERT_EQ(Cargar(f, false, entero), "bien");
    ASSERT_EQ(Cargar(f, true, rutas), "bien");
    // At least one substitution must occur, so the equality below cannot pass merely because both
    // lists are empty.
    EXPECT_FALSE(entero.CaracteresSustituidos().empty());
    EXPECT_EQ(rutas.CaracteresSustituidos(), entero.CaracteresSustituidos());
}

} // namespace
} // namespace prueba_documento
