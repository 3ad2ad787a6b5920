// Una carpeta de tablas que no distingue mayúsculas (exFAT en Linux; la de
// siempre en Windows, y bajo Wine), con las tablas como las dejó el anfitrión, en minúsculas: cada
// orden funciona, y ni la carpeta ni una copia de seguridad tienen nunca dos
// nombres para la misma tabla.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "CarpetaSinMayusculas.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

std::string Mayusculas(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Falla si dos nombres de la carpeta sólo se distinguen por las mayúsculas.
void UnNombrePorFichero(const fs::path& carpeta)
{
    std::set<std::string> vistos;
    for (const auto& e : fs::directory_iterator(carpeta))
        EXPECT_TRUE(vistos.insert(Mayusculas(e.path().filename().string())).second)
            << carpeta << ": " << e.path().filename();
}

// Las tablas pasan a minúsculas, como las escribe a veces el anfitrión.
void AMinusculas(const fs::path& carpeta)
{
    std::vector<std::string> tablas;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        const std::string n = e.path().filename().string();
        if (n.size() >= 4 && n.substr(n.size() - 4) == ".DBF")
            tablas.push_back(n);
    }
    for (const std::string& n : tablas) {
        std::string minusculas = n;
        std::transform(n.begin(), n.end(), minusculas.begin(), [](unsigned char c) { return std::tolower(c); });
        // En dos pasos: en una carpeta que no distingue mayúsculas, cambiar
        // sólo las mayúsculas puede dejar el nombre como estaba (Wine).
        fs::rename(carpeta / n, carpeta / (n + ".tmp"));
        fs::rename(carpeta / (n + ".tmp"), carpeta / minusculas);
    }
}

struct Orden {
    const char* nombre;
    std::vector<const char*> ordenes;   // %D: el documento
};

void PrintTo(const Orden& o, std::ostream* os) { *os << o.nombre; }

class TablasEnMinusculas : public ::testing::TestWithParam<Orden> {};

TEST_P(TablasEnMinusculas, LaOrdenFuncionaYNoDuplicaNombres)
{
    CarpetaTemporal raiz;
    CarpetaSinMayusculas sinMayusculas(raiz.Ruta());
    if (!sinMayusculas.Hay())
        GTEST_SKIP() << sinMayusculas.Motivo();
    const fs::path tablas = sinMayusculas.Ruta() / "ktemp";
    fs::create_directory(tablas);
    const fs::path documento = raiz / "instituto.xml";
    fs::copy_file(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml", documento);
    const std::string salida = (raiz / "salida.txt").string();
    auto ejecutar = [&](std::string orden) {
        if (const auto p = orden.find("%D"); p != std::string::npos)
            orden.replace(p, 2, Citar(documento.string()));
        return EjecutarPrograma(Citar(MOLVAREN_CLI) + " " + orden + " --carpeta " + Citar(tablas.string()) + " >" +
                                Citar(salida) + " 2>&1");
    };

    // Unas tablas de antes, y la solución del anfitrión, en minúsculas.
    ASSERT_EQ(ejecutar("exportar %D"), 0) << LeerFichero(salida);
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) + " >" +
                               Citar(salida)),
              0);
    AMinusculas(tablas);
    {
        std::set<std::string> nombres;
        for (const auto& e : fs::directory_iterator(tablas))
            nombres.insert(e.path().filename().string());
        ASSERT_EQ(nombres.count("proft.dbf"), 1u);
    }

    for (const char* orden : GetParam().ordenes) {
        ASSERT_EQ(ejecutar(orden), 0) << orden << "\n" << LeerFichero(salida);
        UnNombrePorFichero(tablas);
        for (const CopiaGuardada& c : ListarCopias(tablas))
            UnNombrePorFichero(tablas / NombreCarpetaCopias / c.nombre);
        // Lo sustituido conserva el nombre que le dio el anfitrión.
        EXPECT_TRUE(fs::exists(tablas / "proft.dbf"));
        std::set<std::string> nombres;
        for (const auto& e : fs::directory_iterator(tablas))
            nombres.insert(e.path().filename().string());
        EXPECT_EQ(nombres.count("PROFT.DBF"), 0u) << orden;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, TablasEnMinusculas,
                         ::testing::Values(Orden{"Exportar", {"exportar %D --idioma castellano"}},
                                           Orden{"Importar", {"importar %D"}},
                                           Orden{"Restaurar", {"exportar %D --idioma castellano", "restaurar"}}));

} // namespace
} // namespace molvaren::pruebas
