// Copias de seguridad con el reloj que se atrasa (fin del horario de verano,
// una corrección): el orden es el de las copias, no el de sus fechas. Y una
// carpeta de copias que no se deja leer no es una carpeta sin copias.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apoyo/FallosInyectados.h"
#include "apoyo/Ficheros.h"
#include "apoyo/RelojPrueba.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

// 13/12/2026 hacia las 16:00 (UTC).
constexpr std::time_t Hoy = 1797177600;

class CopiasConReloj : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(tablas);
        EscribirFichero(tablas / "A.DBF", "A 0");
    }
    void TearDown() override { RelojPrueba::Soltar(); }

    // Sustituye A.DBF por "A n" guardando la de antes; el nombre de la copia.
    std::string Confirmar(int n)
    {
        Confirmacion c(tablas);
        const std::string texto = "A " + std::to_string(n);
        c.Sustituir(tablas / "A.DBF", "la tabla A",
                    [&](FicheroAbierto& f) { EscribirTodo(f, texto.data(), texto.size()); });
        c.GuardarCopia("prueba", "");
        c.Ejecutar();
        avisos = c.Avisos();
        return c.CopiaGuardada();
    }

    CarpetaTemporal raiz;
    fs::path tablas = raiz / "KTEMP";
    std::vector<AvisoConfirmacion> avisos;
};

// Cada ejecución una hora "antes" que la anterior: la recién hecha es
// siempre la última de la lista y nunca se poda; las que se quitan son las
// primeras que se hicieron.
TEST_F(CopiasConReloj, ElRelojAtrasadoNoDesordenaNiPodaLaNueva)
{
    const std::size_t veces = CopiasQueSeGuardan + 3;
    for (std::size_t i = 1; i <= veces; ++i) {
        SCOPED_TRACE("ejecución " + std::to_string(i));
        RelojPrueba::Poner(Hoy - static_cast<std::time_t>(i) * 3600);
        const std::string nombre = Confirmar(static_cast<int>(i));
        EXPECT_TRUE(avisos.empty()) << avisos.front().error;
        const auto lista = ListarCopias(tablas);
        ASSERT_FALSE(lista.empty());
        EXPECT_EQ(lista.back().nombre, nombre);
        EXPECT_TRUE(EsNombreCopia(nombre)) << nombre;
    }
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), CopiasQueSeGuardan);
    // La última guarda la A de la penúltima ejecución; la primera que queda,
    // la de la cuarta.
    EXPECT_EQ(LeerFichero(tablas / NombreCarpetaCopias / lista.back().nombre / "A.DBF"),
              "A " + std::to_string(veces - 1));
    EXPECT_EQ(LeerFichero(tablas / NombreCarpetaCopias / lista.front().nombre / "A.DBF"), "A 3");
}

// La fecha para leer es la del reloj, aunque vaya hacia atrás; el orden, el
// del número.
TEST_F(CopiasConReloj, NombreConNumeroYFecha)
{
    RelojPrueba::Poner(Hoy);
    const std::string primera = Confirmar(1);
    RelojPrueba::Poner(Hoy - 24 * 3600);
    const std::string segunda = Confirmar(2);
    EXPECT_TRUE(CopiaAnterior(primera, segunda)) << primera << " " << segunda;
    EXPECT_FALSE(CopiaAnterior(segunda, primera));
    EXPECT_EQ(primera.substr(0, 7), "000001-");
    EXPECT_EQ(segunda.substr(0, 7), "000002-");
    char esperada[32];
    const std::time_t ayer = Hoy - 24 * 3600;
    std::strftime(esperada, sizeof esperada, "%d/%m/%Y %H:%M:%S", std::localtime(&ayer));
    EXPECT_EQ(FechaCopia(segunda), esperada);
}

// Los nombres de antes (ya en los discos) siguen valiendo y van antes que
// cualquier nuevo, aunque su fecha sea posterior.
TEST_F(CopiasConReloj, LosNombresDeAntesVanPrimero)
{
    const fs::path copias = tablas / NombreCarpetaCopias;
    fs::create_directory(copias);
    for (const char* viejo : {"20991231-235959", "20991231-235959-002", "20300101-000000"}) {
        fs::create_directory(copias / viejo);
        EscribirFichero(copias / viejo / "A.DBF", viejo);
    }
    RelojPrueba::Poner(Hoy);
    const std::string nueva = Confirmar(1);
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nombre, "20300101-000000");
    EXPECT_EQ(lista[1].nombre, "20991231-235959");
    EXPECT_EQ(lista[2].nombre, "20991231-235959-002");
    EXPECT_EQ(lista[3].nombre, nueva);
    EXPECT_EQ(FechaCopia("20991231-235959-002"), "31/12/2099 23:59:59 (002)");
    // Se podan los de antes, no la nueva.
    EXPECT_TRUE(PodarCopias(tablas, 1, nueva).empty());
    ASSERT_EQ(ListarCopias(tablas).size(), 1u);
    EXPECT_EQ(ListarCopias(tablas)[0].nombre, nueva);
}

TEST(NombreCopia, ValidosYNo)
{
    for (const char* bien : {"000001-20261213-160310", "1234567-20261213-160310", "20261213-160310",
                             "20261213-160310-001"})
        EXPECT_TRUE(EsNombreCopia(bien)) << bien;
    for (const char* mal : {"00001-20261213-160310", "000001-20261213-16031", "000001-2026121-160310",
                            "0000a1-20261213-160310", "000001-20261213-160310-001", ".nueva-0000000000000000",
                            ".borrando-0000000000000000", "20261213-160310-01", ""})
        EXPECT_FALSE(EsNombreCopia(mal)) << mal;
}

// Una carpeta de copias que no se puede leer no se da por vacía: el error
// dice por qué.
TEST_F(CopiasConReloj, NoSePuedenLeerNoEsQueNoHaya)
{
    Confirmar(1);
    FallosInyectados::Armar(1, true);
    std::string mensaje;
    try {
        ListarCopias(tablas);
    } catch (const ErrorMolvaren& e) {
        mensaje = e.what();
    }
    FallosInyectados::Desarmar();
    EXPECT_NE(mensaje.find("No se pueden leer las copias de seguridad"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("provocado"), std::string::npos) << mensaje;
    // Sin carpeta de copias, sencillamente no hay.
    fs::remove_all(tablas / NombreCarpetaCopias);
    EXPECT_TRUE(ListarCopias(tablas).empty());
}

} // namespace
} // namespace molvaren::pruebas
