// El informe de un documento suelto (la orden informe sin comparar): sin
// cambios ni dejado fuera, y las rejillas sin marcas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HtmlLeido.h"
#include "PruebaInforme.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::pruebas {
namespace {

TEST_F(PruebaInforme, DocumentoSinCompararNoTieneCambiosNiDejadoFuera)
{
    const std::filesystem::path destino = carpeta / "informe.html";
    EscribirInforme(xml, {}, destino);
    const HtmlLeido html(LeerFichero(destino));
    ASSERT_TRUE(html.Valido());
    EXPECT_EQ(html.Textos("//section/@id"), (std::vector<std::string>{"resumen", "revisar", "horarios"}));
    EXPECT_EQ(html.Texto("//table[@class='resumen']//tr[th='Sesiones de grupo']/td"), "3");
    EXPECT_TRUE(html.Textos("//div[@class='h']//p[@class]").empty());
    // Las tres clases están dentro de la rejilla de su plantilla.
    EXPECT_TRUE(html.Textos("//div[@data-tipo='5']//li").empty());
    EXPECT_EQ(html.Textos("//div[@class='h']/h4[starts-with(., 'Grupo ')]"),
              (std::vector<std::string>{"Grupo G1A", "Grupo G2B"}));
}

// Sin ninguna rejilla conocida no se dice que todo está fuera de ella.
TEST_F(PruebaInforme, SinRejillaNoSeMiraLoQueQuedaFuera)
{
    EscribirFichero(xml, "<centro codigo=\"1\"><horarios_grupo><horario_grupo plantilla=\"M\" grupo=\"G\" "
                         "dia_semana=\"L\" sesion_orden=\"9\" contenido=\"C\" docente=\"D\" aula=\"A\"/>"
                         "</horarios_grupo></centro>");
    const std::filesystem::path destino = carpeta / "informe.html";
    EscribirInforme(xml, {}, destino);
    const HtmlLeido html(LeerFichero(destino));
    EXPECT_TRUE(html.Textos("//div[@data-tipo='5']//li").empty());
    EXPECT_NE(html.Texto("//div[@data-tipo='5']/p").find("No se puede saber"), std::string::npos);
}

// Cada sesión cae en su celda aunque el documento no las traiga en orden:
// filas que no son de ninguna plantilla, un día que no se entiende (su
// columna va al final) y dos sesiones en la misma celda, en su orden.
TEST_F(PruebaInforme, CadaSesionEnSuCelda)
{
    std::string sesiones;
    for (const char* s : {"V|9|C1|D1|A1", "L|2|C2|D2|A2", "Z|2|C3|D3|A3", "L|2|C4|D4|A4", "M|9|C5|D5|A5"}) {
        const std::string t = s;
        sesiones += "<horario_grupo plantilla=\"M\" grupo=\"G\" dia_semana=\"" + t.substr(0, 1) +
                    "\" sesion_orden=\"" + t.substr(2, 1) + "\" contenido=\"" + t.substr(4, 2) + "\" docente=\"" +
                    t.substr(7, 2) + "\" aula=\"" + t.substr(10, 2) + "\"/>";
    }
    EscribirFichero(xml, "<centro codigo=\"1\"><horarios_grupo>" + sesiones + "</horarios_grupo></centro>");
    const std::filesystem::path destino = carpeta / "informe.html";
    EscribirInforme(xml, {}, destino);
    const HtmlLeido html(LeerFichero(destino));
    EXPECT_EQ(html.Textos("//div[@class='h'][h4='Grupo G']//thead//th"),
              (std::vector<std::string>{"Sesión", "lunes", "martes", "miércoles", "jueves", "viernes",
                                        "¿día?"}));
    struct Celda {
        std::string rejilla;
        int fila, columna;
        std::string texto;
    };
    const Celda celdas[] = {
        {"Grupo G", 1, 1, "C2 D2 A2 C4 D4 A4"}, {"Grupo G", 1, 2, ""}, {"Grupo G", 1, 6, "C3 D3 A3"},
        {"Grupo G", 2, 1, ""},                  {"Grupo G", 2, 2, "C5 D5 A5"}, {"Grupo G", 2, 5, "C1 D1 A1"},
        {"D4", 1, 1, "C4 G A4"},                {"Aula A5", 2, 2, "C5 G D5"},  {"Aula A5", 1, 1, ""},
    };
    for (const Celda& c : celdas)
        EXPECT_EQ(html.Texto("//div[@class='h'][h4='" + c.rejilla + "']//tbody/tr[" + std::to_string(c.fila) +
                             "]/td[" + std::to_string(c.columna) + "]"),
                  c.texto)
            << c.rejilla << ", fila " << c.fila << ", columna " << c.columna;
}

// Un documento que no se lee o un informe que no se puede escribir se dicen
// con un error; tras una exportación, con un aviso que no la deshace.
TEST_F(PruebaInforme, FallosDicenQueYDonde)
{
    EXPECT_THROW(EscribirInforme(carpeta / "no-existe.xml", {}, carpeta / "i.html"), ErrorMolvaren);
    EXPECT_FALSE(std::filesystem::exists(carpeta / "i.html"));

    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada);
    std::filesystem::create_directory(carpeta / "InformeHoravexhorario.html");
    const InformeEscrito escrito = EscribirInformeExportacion(xml, informe.Informe());
    EXPECT_TRUE(escrito.fichero.empty());
    EXPECT_NE(escrito.aviso.find("InformeHoravexhorario.html"), std::string::npos) << escrito.aviso;
    EXPECT_NE(escrito.aviso.find("El documento para ITACA sí se ha escrito"), std::string::npos)
        << escrito.aviso;
    EXPECT_TRUE(std::filesystem::exists(Resultado()));
}

} // namespace
} // namespace molvaren::pruebas
