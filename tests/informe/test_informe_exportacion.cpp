// El informe tras una exportación: lo que dice cada sección sobre un centro
// pequeño preparado a propósito (PruebaInforme.h), leído como HTML.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HtmlLeido.h"
#include "PruebaInforme.h"
#include "apoyo/NombreCaso.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
using Textos = std::vector<std::string>;

// Returns true when trozo occurs anywhere in texto, so an empty trozo always matches.
bool Contiene(const std::string& texto, const std::string& trozo)
{
    return texto.find(trozo) != std::string::npos;
}

// Each test gets a freshly exported report, parsed once in SetUp. The raw text is kept too,
// because the escaping checks need the bytes before the parser turns entities back into
// characters.
class InformeExportacion : public PruebaInforme {
protected:
    void SetUp() override
    {
        PruebaInforme::SetUp();
        bruto = InformeTrasExportar();
        html = std::make_unique<HtmlLeido>(bruto);
        // A fatal failure here stops gtest from running the test body, so no test reads an
        // unparsed page.
        ASSERT_TRUE(html->Valido());
    }
    std::string bruto;
    std::unique_ptr<HtmlLeido> html;
};

TEST_F(InformeExportacion, VeredictoYQuienSeQuedaSinHorario)
{
    // The 11 is the 10 group sessions plus the 1 occupation session shown in the summary table.
    // The other counts are the comparison totals against the previous document.
    EXPECT_EQ(html->Texto("//p[@class='veredicto']"),
              "ITACA recibirá 11 sesiones; 9 nuevas, 1 quitadas, 1 cambiadas de hora");
    // Exactly one group is expected to be left without any schedule after the export.
    const Textos sinHorario = html->Textos("//div[@class='aviso']//li");
    ASSERT_EQ(sinHorario.size(), 1u);
    EXPECT_TRUE(Contiene(sinHorario[0], "G2B")) << sinHorario[0];
    // También el primero de la tabla de grupos.
    EXPECT_TRUE(Contiene(html->Texto("//section[@id='cambios']/table[1]/tbody/tr[1]/td[1]"), "G2B"));
}

// Counts are kept as strings because they are compared with cell text. Their order (new, removed,
// moved, other room, equal) differs from the order used in test_comparacion_horarios.
struct CasoCambios {
    const char* nombre;
    std::string quien;      // el texto de la primera celda contiene esto
    int tabla;              // 1 grupos, 2 profesores
    Textos cuentas;         // nuevas, quitadas, de hora, de aula, iguales
};

class CambiosPorQuien : public InformeExportacion, public ::testing::WithParamInterface<CasoCambios> {};

TEST_P(CambiosPorQuien, Cuentas)
{
    const CasoCambios& c = GetParam();
    // XPath indexes start at 1: table[1] is the groups table and table[2] is the teachers table.
    const std::string filas = "//section[@id='cambios']/table[" + std::to_string(c.tabla) + "]/tbody/tr";
    const size_t n = html->Textos(filas).size();
    std::vector<Textos> encontradas;
    // Every row is scanned rather than stopping at the first match. Two rows whose first cell
    // contains quien are then caught by the size check below instead of passing silently.
    for (size_t i = 1; i <= n; ++i) {
        const std::string fila = filas + "[" + std::to_string(i) + "]";
        if (!Contiene(html->Texto(fila + "/td[1]"), c.quien))
            continue;
        Textos cuentas;
        // Columns 2 to 6 hold the five counts that follow the name cell.
        for (int td = 2; td <= 6; ++td)
            cuentas.push_back(html->Texto(fila + "/td[" + std::to_string(td) + "]"));
        encontradas.push_back(cuentas);
    }
    ASSERT_EQ(encontradas.size(), 1u) << c.quien;
    EXPECT_EQ(encontradas[0], c.cuentas);
}

INSTANTIATE_TEST_SUITE_P(
    Informe, CambiosPorQuien,
    ::testing::Values(CasoCambios{"GrupoSinHorario", "G2B", 1, {"0", "1", "0", "0", "0"}},
                      CasoCambios{"GrupoConClaseMovida", "G1A", 1, {"3", "0", "1", "0", "1"}},
                      CasoCambios{"GrupoNuevo", "G3C", 1, {"5", "0", "0", "0", "0"}},
                      // La guardia cuenta para su profesor; la clase de G2B se le quita.
                      CasoCambios{"ProfesoraConGuardia", NombreAna, 2, {"4", "1", "0", "0", "1"}},
                      CasoCambios{"ProfesorConClaseMovida", "Sanz, Luis", 2, {"4", "0", "1", "0", "0"}}),
    [](const ::testing::TestParamInfo<CasoCambios>& i) { return std::string(i.param.nombre); });

// tipo selects the warning block by its data-tipo attribute. The cases cover tipos 0 to 5, one
// prepared problem each.
struct CasoPunto {
    const char* nombre;
    int tipo;        // data-tipo
    Textos trozos;   // el único punto de ese tipo los contiene todos
};

class Puntos : public InformeExportacion, public ::testing::WithParamInterface<CasoPunto> {};

TEST_P(Puntos, ExactamenteElPreparado)
{
    const CasoPunto& c = GetParam();
    const Textos puntos = html->Textos("//div[@data-tipo='" + std::to_string(c.tipo) + "']//li");
    // Requiring exactly one item makes any extra warning of the same kind fail, not only a missing
    // one.
    ASSERT_EQ(puntos.size(), 1u) << ::testing::PrintToString(puntos);
    for (const std::string& t : c.trozos)
        EXPECT_TRUE(Contiene(puntos[0], t)) << t << "\n" << puntos[0];
}

INSTANTIATE_TEST_SUITE_P(
    Informe, Puntos,
    ::testing::Values(
        CasoPunto{"ProfesoraEnDosSitios", 0, {NombreAna, "lunes, 1.ª sesión (08:00", "G1A", "G3C", "AULA-2"}},
        CasoPunto{"AulaConDosProfesores", 1, {"AULA-1", "viernes, 1.ª", NombreAna, "Sanz, Luis"}},
        CasoPunto{"Desdoble", 2, {"grupo G1A", "miércoles, 1.ª", "Lengua", NombreMat}},
        CasoPunto{"SinDni", 3, {"jueves, 1.ª", "G3C"}},
        CasoPunto{"SinCodigoDeAula", 4, {"jueves, 2.ª", "G3C", "Sanz, Luis"}},
        CasoPunto{"FueraDeLaRejilla", 5, {"sábado, 1.ª", "G3C"}}),
    [](const ::testing::TestParamInfo<CasoPunto>& i) { return std::string(i.param.nombre); });

// Rows must appear in this exact order, one per reason a SOLUC row was left out. The first cell is
// the SOLUC row number.
TEST_F(InformeExportacion, DejadoFueraUnaFilaPorMotivo)
{
    // Fila de SOLUC, motivo, grupo, materia, profesor, día, hora, código.
    const std::vector<Textos> esperadas = {
        {"12", "El grupo", "9Z", "MAT", "ANA", "lunes", "1", "9Z"},
        {"13", "La materia", "1A", "FIS", "ANA", "lunes", "2", "FIS"},
        {"16", "La hora", "1A", "MAT", "ANA", "lunes", "4", "HORA 4, MARCO 0"},
        {"14", "La ocupación", "", "RECREO", "LUIS", "martes", "1", "RECREO"},
        {"15", "El profesor", "", "GUARD", "NADIE", "martes", "2", "NADIE"},
    };
    const std::string filas = "//section[@id='fuera']//tbody/tr";
    ASSERT_EQ(html->Textos(filas).size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        const Textos celdas = html->Textos(filas + "[" + std::to_string(i + 1) + "]/td");
        ASSERT_EQ(celdas.size(), 8u);
        for (size_t k = 0; k < celdas.size(); ++k)
            if (k == 1)
                EXPECT_EQ(celdas[k].rfind(esperadas[i][k], 0), 0u) << celdas[k];
            else
                EXPECT_EQ(celdas[k], esperadas[i][k]) << "fila " << i << ", celda " << k;
    }
}

// fila counts tbody rows, and the template has three sessions a day, so row 3 is the 4.ª session.
// dia is the td index because the session label sits outside the td cells.
struct CasoCelda {
    const char* nombre;
    std::string rejilla;   // texto de su título
    int fila;              // 1: 1.ª sesión, 2: 2.ª, 3: 4.ª
    int dia;               // 1 lunes ... 6 sábado
    std::string clases;    // la clase de cada sesión (n nueva, c cambiada, q quitada, - igual)
    std::string texto;
};

class Celdas : public InformeExportacion, public ::testing::WithParamInterface<CasoCelda> {};

TEST_P(Celdas, MarcaYContenido)
{
    const CasoCelda& c = GetParam();
    const std::string celda = "//div[@class='h'][h4=\"" + c.rejilla + "\"]//tbody/tr[" + std::to_string(c.fila) +
                              "]/td[" + std::to_string(c.dia) + "]";
    EXPECT_EQ(html->Texto(celda), c.texto);
    std::string clases;
    // Builds one token per p in the cell: its class, or "-" when the p has none, joined by spaces.
    // Two new sessions in one cell give "n n".
    const size_t sesiones = html->Textos(celda + "/p").size();
    for (size_t i = 1; i <= sesiones; ++i) {
        const Textos cl = html->Textos(celda + "/p[" + std::to_string(i) + "]/@class");
        clases += (clases.empty() ? "" : " ") + (cl.empty() ? std::string("-") : cl[0]);
    }
    EXPECT_EQ(clases, c.clases);
}

// The text of each session starts with a mark that matches its class: "+" for n, "−" for q and "~"
// for c. Unchanged sessions have no mark.
INSTANTIATE_TEST_SUITE_P(
    Informe, Celdas,
    ::testing::Values(
        CasoCelda{"Igual", "Grupo G1A", 1, 1, "-", NombreMat + " " + NombreAna + " AULA-1"},
        CasoCelda{"SeVaDeAqui", "Grupo G1A", 2, 1, "q", "− Lengua Sanz, Luis AULA-1"},
        CasoCelda{"LlegaDeOtraHora", "Grupo G1A", 2, 2, "c", "~ Lengua Sanz, Luis AULA-1"},
        CasoCelda{"DesdobleNuevo", "Grupo G1A", 1, 3, "n n",
                  "+ " + NombreMat + " " + NombreAna + " AULA-1 + Lengua Sanz, Luis AULA-2"},
        CasoCelda{"GrupoQueSeQuedaSinNada", "Grupo G2B", 2, 3, "q",
                  "− " + NombreMat + " " + NombreAna + " AULA-1"},
        CasoCelda{"Sabado", "Grupo G3C", 1, 6, "n", "+ Lengua Sanz, Luis AULA-2"},
        CasoCelda{"ProfesorVeGrupoYAula", "Sanz, Luis", 2, 2, "c", "~ Lengua G1A AULA-1"},
        CasoCelda{"AulaVeGrupoYProfesor", "Aula AULA-1", 1, 5, "n n",
                  "+ " + NombreMat + " G1A " + NombreAna + " + Lengua G3C Sanz, Luis"},
        CasoCelda{"SinProfesor", "Grupo G3C", 1, 4, "n", "+ " + NombreMat + " sin profesor AULA-1"}),
    [](const ::testing::TestParamInfo<CasoCelda>& i) { return std::string(i.param.nombre); });

// With a comparison the report has five sections in this order. A document reported on its own has
// only resumen, revisar and horarios.
TEST_F(InformeExportacion, ResumenYSecciones)
{
    EXPECT_EQ(html->Textos("//section/@id"), (Textos{"resumen", "cambios", "revisar", "fuera", "horarios"}));
    // The 10 group sessions plus the 1 occupation session give the 11 sessions in the verdict.
    const std::vector<std::pair<std::string, std::string>> filas = {
        {"Centro", "46001234 — IES Prueba"},
        {"Curso", "2023"},
        {"Plantilla", "M — Mañana (3 sesiones por día)"},
        {"Sesiones de grupo", "10"},
        {"Sesiones de ocupación", "1"},
        {"Grupos", "2"},
        {"Profesores", "2"},
        {"Aulas", "2"}};
    for (const auto& [campo, valor] : filas)
        EXPECT_EQ(html->Texto("//table[@class='resumen']//tr[th=\"" + campo + "\"]/td"), valor) << campo;
}

// Todo texto de los documentos sale escapado y en UTF-8: el nombre con <&"'>
// se lee igual y ninguna etiqueta sale de los datos.
TEST_F(InformeExportacion, TextosEscapadosYEnUtf8)
{
    // These checks read the raw bytes. Once parsed, escaped and unescaped text would look the
    // same.
    EXPECT_TRUE(Contiene(bruto, "<meta charset=\"utf-8\">"));
    // If the markup in a subject name were copied as is, "ticas <b>" would appear as a real tag.
    EXPECT_FALSE(Contiene(bruto, "ticas <b>")) << "una etiqueta salida de los datos";
    EXPECT_TRUE(Contiene(bruto, "Matemáticas &lt;b&gt;&amp;amp;"));
    // The double and single quotes are escaped as well, the single quote as &#39;, so the name is
    // also safe inside attributes.
    EXPECT_TRUE(Contiene(bruto, "Núñez &lt;&amp;&quot;&#39;&gt;"));
    const Textos profesores = html->Textos("//div[@class='h']/h4");
    // The teacher's name with special characters must title exactly one grid. After decoding, the
    // heading must equal the name.
    EXPECT_EQ(std::count(profesores.begin(), profesores.end(), NombreAna), 1);
    // Nada de guiones ni de la red.
    EXPECT_FALSE(Contiene(bruto, "<script"));
    // No "http" anywhere means the page has no external resources or links.
    EXPECT_FALSE(Contiene(bruto, "http"));
}

// El índice va antes que las rejillas, por curso, y cada enlace lleva a algo.
TEST_F(InformeExportacion, IndicePorCursoConEnlacesQueLlevanASuSitio)
{
    const Textos ids = html->Textos("//@id");
    const std::set<std::string> hay(ids.begin(), ids.end());
    const Textos enlaces = html->Textos("//a/@href");
    ASSERT_FALSE(enlaces.empty());
    // Every link must be an in-page anchor whose target id exists somewhere in the page.
    for (const std::string& e : enlaces) {
        ASSERT_EQ(e[0], '#') << e;
        EXPECT_TRUE(hay.count(e.substr(1))) << e;
    }
    // The index lists one line per course, in course order, each followed by its groups.
    EXPECT_EQ(html->Textos("//nav[@class='indice']/p[span[@class='curso']]"),
              (Textos{"1ESO: G1A", "2ESO: G2B", "3ESO: G3C"}));
    EXPECT_EQ(html->Textos("//h3[@class='curso']"), (Textos{"Curso 1ESO", "Curso 2ESO", "Curso 3ESO"}));
}

} // namespace
} // namespace molvaren::pruebas
