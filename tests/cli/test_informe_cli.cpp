// El informe HTML desde la línea de órdenes: el que escribe importar junto
// al resultado (o no, con --sin-informe), uno que no se puede escribir y no
// deshace la exportación, y la orden informe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EjecutarPrograma.h"
#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;

// Plain substring test used by every check on program output and on the HTML. An empty trozo
// always matches, because find of an empty string returns 0, so the cases below that leave
// enSalida or enErrores empty check nothing there.
bool Contiene(const std::string& texto, const std::string& trozo)
{
    return texto.find(trozo) != std::string::npos;
}

// Each test gets its own temporary root holding an empty tablas folder and a copy of the sample
// document. The fields are initialised in declaration order, so carpeta must stay declared before
// raiz, and raiz before the paths built from it.
class InformeCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // tablas exists even when no test step writes to it; OrdenInforme relies on this when it
        // checks that the folder is still empty.
        fs::create_directories(tablas);
        // The test uses a copy rather than the sample because importar and informe write their
        // outputs next to the document. Those outputs are the resultado and informe paths below,
        // in raiz.
        fs::copy_file(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml", xml);
    }

    // Each argument is quoted on its own, so a path with spaces stays one argument. stdout and
    // stderr go to separate files, which lets tests tell where a message went. Both are read back
    // and stripped of '\r', so expected lines ending in "\n" match on any console. The return
    // value is the status given by EjecutarPrograma.
    int Ejecutar(const std::vector<std::string>& argumentos)
    {
        std::string orden = Citar(MOLVAREN_CLI);
        for (const std::string& a : argumentos)
            orden += " " + Citar(a);
        orden += " >" + Citar((raiz / "salida.txt").string()) + " 2>" + Citar((raiz / "errores.txt").string());
        const int codigo = EjecutarPrograma(orden);
        salida = LeerFichero(raiz / "salida.txt");
        errores = LeerFichero(raiz / "errores.txt");
        std::erase(salida, '\r');
        std::erase(errores, '\r');
        return codigo;
    }

    // Tablas desde la muestra y un horario colocado por el sustituto del
    // anfitrión: lo que importar necesita.
    void PrepararImportar()
    {
        // The exportar must succeed first, so the tables exist before the host substitute fills
        // them.
        ASSERT_EQ(Ejecutar({"exportar", xml.string(), "--carpeta", tablas.string()}), 0) << errores;
        // MOLVAREN_ANFITRION with --inventar puts a timetable into the tables. Its output goes to
        // anfitrion.txt so it never mixes with salida.txt.
        ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                                   " --inventar >" + Citar((raiz / "anfitrion.txt").string())),
                  0);
    }

    CarpetaTemporal carpeta;
    fs::path raiz = carpeta.Ruta();
    fs::path tablas = raiz / "ktemp";
    fs::path xml = raiz / "instituto.xml";
    // importar names its result "ResultadoHoravex" and its report "InformeHoravex", each followed
    // by the document's file name, both beside the document.
    fs::path resultado = raiz / "ResultadoHoravexinstituto.xml";
    fs::path informe = raiz / "InformeHoravexinstituto.html";
    std::string salida, errores;
};

// One importar run per case. extra is appended after the fixed arguments. An empty enErrores means
// stderr must be completely empty.
struct CasoImportar {
    const char* nombre;
    std::vector<std::string> extra;
    // A directory sitting at the report's path makes writing the report fail, while the result
    // file is still written.
    bool carpetaEnSuLugar;    // una carpeta donde va el informe
    bool escrito;             // el informe queda escrito y se dice su ruta
    std::string enErrores;
};

class Importar : public InformeCli, public ::testing::WithParamInterface<CasoImportar> {};

// La exportación termina bien en todos los casos; el informe, según el caso.
TEST_P(Importar, InformeJuntoAlResultado)
{
    const CasoImportar& c = GetParam();
    PrepararImportar();
    if (c.carpetaEnSuLugar)
        fs::create_directory(informe);
    std::vector<std::string> argumentos = {"importar", xml.string(), "--carpeta", tablas.string()};
    argumentos.insert(argumentos.end(), c.extra.begin(), c.extra.end());

    ASSERT_EQ(Ejecutar(argumentos), 0) << errores;
    EXPECT_TRUE(fs::is_regular_file(resultado));
    EXPECT_TRUE(Contiene(salida, "Proceso finalizado")) << salida;
    // Matching the whole "Informe: <path>\n" line checks that the path is announced and that it is
    // the one beside the result. Comparing with c.escrito also requires the line to be absent when
    // no report is written.
    EXPECT_EQ(Contiene(salida, "Informe: " + informe.string() + "\n"), c.escrito) << salida;
    EXPECT_EQ(fs::is_regular_file(informe), c.escrito);
    if (c.enErrores.empty())
        EXPECT_TRUE(errores.empty()) << errores;
    else
        EXPECT_TRUE(Contiene(errores, c.enErrores)) << errores;
    if (c.escrito) {
        const std::string html = LeerFichero(informe);
        // On failure only the first 300 characters of the HTML are printed, to keep the message
        // readable.
        EXPECT_TRUE(Contiene(html, "<p class=\"veredicto\">ITACA recibirá ")) << html.substr(0, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Importar,
    ::testing::Values(CasoImportar{"EscribeElInforme", {}, false, true, ""},
                      CasoImportar{"SinInforme", {"--sin-informe"}, false, false, ""},
                      CasoImportar{"InformeQueNoSePuedeEscribir", {}, true, false,
                                   "molvaren-cli: aviso: No se ha podido escribir el informe"}),
    [](const ::testing::TestParamInfo<CasoImportar>& i) { return std::string(i.param.nombre); });

struct CasoOrden {
    const char* nombre;
    std::vector<std::string> argumentos;   // tras "informe"; {xml} es la muestra copiada
    int estado;
    std::string escrito;                   // el fichero que queda escrito (en la carpeta de la prueba)
    std::string enSalida, enErrores;
};

class OrdenInforme : public InformeCli, public ::testing::WithParamInterface<CasoOrden> {};

TEST_P(OrdenInforme, EstadoYFichero)
{
    const CasoOrden& c = GetParam();
    std::vector<std::string> argumentos = {"informe"};
    // The argument is taken by value so its placeholder can be replaced. Only the first "{raiz}"
    // in each argument is replaced; for example, "{raiz}/otro.html" becomes the root path followed
    // by "/otro.html". The 6 below is the length of "{raiz}".
    for (std::string a : c.argumentos) {
        if (auto p = a.find("{raiz}"); p != std::string::npos)
            a.replace(p, 6, raiz.string());
        argumentos.push_back(a);
    }
    EXPECT_EQ(Ejecutar(argumentos), c.estado) << salida << errores;
    EXPECT_TRUE(Contiene(salida, c.enSalida)) << salida;
    EXPECT_TRUE(Contiene(errores, c.enErrores)) << errores;
    if (!c.escrito.empty()) {
        EXPECT_TRUE(Contiene(salida, "Informe: " + (raiz / c.escrito).string() + "\n")) << salida;
        // The "Resumen" heading is taken as proof that a full report was written, not just an
        // empty file.
        EXPECT_TRUE(Contiene(LeerFichero(raiz / c.escrito), "<h2>Resumen</h2>"));
    }
    // La orden no toca las tablas.
    EXPECT_TRUE(fs::is_empty(tablas));
}

// Usage errors (a missing document, or --carpeta, which informe does not accept) expect 2. A
// document, comparison file or output path that cannot be used expects 1. Expected files are named
// relative to raiz.
INSTANTIATE_TEST_SUITE_P(
    Cli, OrdenInforme,
    ::testing::Values(
        CasoOrden{"JuntoAlDocumento", {"{raiz}/instituto.xml"}, 0, "Informeinstituto.html", "", ""},
        CasoOrden{"DondeSePide", {"{raiz}/instituto.xml", "--salida", "{raiz}/otro.html"}, 0, "otro.html", "", ""},
        CasoOrden{"Comparado", {"{raiz}/instituto.xml", "--comparar", "{raiz}/instituto.xml"}, 0,
                  "Informeinstituto.html", "", ""},
        CasoOrden{"Ayuda", {"--help"}, 0, "", "--comparar", ""},
        CasoOrden{"SinDocumento", {}, 2, "", "", "Falta el fichero"},
        CasoOrden{"OpcionDesconocida", {"{raiz}/instituto.xml", "--carpeta", "x"}, 2, "", "",
                  "Opción desconocida: --carpeta"},
        CasoOrden{"DocumentoQueNoExiste", {"{raiz}/no-existe.xml"}, 1, "", "", "no se ha escrito el informe"},
        CasoOrden{"ComparadoConUnoQueNoExiste", {"{raiz}/instituto.xml", "--comparar", "{raiz}/no-existe.xml"}, 1,
                  "", "", "no-existe.xml"},
        CasoOrden{"SalidaEnCarpetaQueNoExiste", {"{raiz}/instituto.xml", "--salida", "{raiz}/no/hay.html"}, 1, "",
                  "", "no se ha escrito el informe"}),
    [](const ::testing::TestParamInfo<CasoOrden>& i) { return std::string(i.param.nombre); });

// Comparar un documento consigo mismo no cambia nada.
TEST_F(InformeCli, ComparadoConsigoMismoNoCambiaNada)
{
    // Both paths are the same copied file. With no --salida, the report goes to "Informe" plus the
    // document name, in raiz.
    ASSERT_EQ(Ejecutar({"informe", xml.string(), "--comparar", xml.string()}), 0) << errores;
    const std::string html = LeerFichero(raiz / "Informeinstituto.html");
    // The counts line must show zero new, zero removed and zero moved sessions.
    EXPECT_TRUE(Contiene(html, "sesiones; 0 nuevas, 0 quitadas, 0 cambiadas de hora</p>")) << html.substr(0, 2000);
}

} // namespace
} // namespace molvaren::pruebas
