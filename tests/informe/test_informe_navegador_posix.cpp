// El informe abierto en un navegador de verdad (chromium sin pantalla): la
// página que queda tiene el veredicto y las rejillas. Si no hay chromium la
// prueba falla: sin él no se ha comprobado nada.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "HtmlLeido.h"
#include "PruebaInforme.h"

namespace molvaren::pruebas {
namespace {

std::string Ejecutar(const std::string& orden, int& estado)
{
    std::string salida;
    FILE* p = popen(orden.c_str(), "r");
    if (!p) {
        estado = -1;
        return salida;
    }
    char bufer[65536];
    for (size_t n; (n = fread(bufer, 1, sizeof bufer, p)) > 0;)
        salida.append(bufer, n);
    estado = pclose(p);
    return salida;
}

TEST_F(PruebaInforme, ChromiumMuestraElVeredictoYLasRejillas)
{
    int codigo = 0;
    Ejecutar("command -v chromium >/dev/null 2>&1", codigo);
    ASSERT_EQ(codigo, 0) << "No se encuentra chromium: hace falta para esta prueba (apt-get install chromium).";

    InformeTrasExportar();
    const std::filesystem::path fichero = carpeta / "InformeHoravexhorario.html";
    // Un perfil propio en la carpeta de la prueba: nada del usuario.
    const std::string orden = "chromium --headless --no-sandbox --disable-gpu --user-data-dir='" +
                              (carpeta / "perfil").string() + "' --dump-dom 'file://" + fichero.string() +
                              "' 2>/dev/null";
    const std::string dom = Ejecutar(orden, codigo);
    ASSERT_EQ(codigo, 0) << orden;
    const HtmlLeido html(dom);
    ASSERT_TRUE(html.Valido()) << dom.substr(0, 500);
    EXPECT_EQ(html.Texto("//p[@class='veredicto']"),
              "ITACA recibirá 11 sesiones; 9 nuevas, 1 quitadas, 1 cambiadas de hora");
    EXPECT_EQ(html.Textos("//div[@class='h'][h4='Grupo G1A']//table/tbody/tr").size(), 3u);
    EXPECT_EQ(html.Texto("//div[@class='h'][h4='Grupo G1A']//tbody/tr[2]/td[2]"), "~ Lengua Sanz, Luis AULA-1");
}

} // namespace
} // namespace molvaren::pruebas
