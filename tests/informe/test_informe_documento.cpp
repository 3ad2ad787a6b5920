// El informe de un documento suelto (la orden informe sin comparar): sin
// cambios ni dejado fuera, y las rejillas sin marcas.
#include <gtest/gtest.h>

#include <string>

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

// Un documento que no se lee o un informe que no se puede escribir se dicen
// con un error; tras una exportación, con un aviso que no la deshace.
TEST_F(PruebaInforme, FallosDicenQueYDonde)
{
    EXPECT_THROW(EscribirInforme(carpeta / "no-existe.xml", {}, carpeta / "i.html"), ErrorMolvaren);
    EXPECT_FALSE(std::filesystem::exists(carpeta / "i.html"));

    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada);
    std::filesystem::create_directory(carpeta / "InformeHoravexhorario.html");
    const InformeEscrito escrito = EscribirInformeExportacion(xml, informe);
    EXPECT_TRUE(escrito.fichero.empty());
    EXPECT_NE(escrito.aviso.find("InformeHoravexhorario.html"), std::string::npos) << escrito.aviso;
    EXPECT_NE(escrito.aviso.find("El documento para ITACA s\xC3\xAD se ha escrito"), std::string::npos)
        << escrito.aviso;
    EXPECT_TRUE(std::filesystem::exists(Resultado()));
}

} // namespace
} // namespace molvaren::pruebas
