// La escritura de un fichero entero: con un fallo en cualquier operación el
// destino queda como estaba y no queda ningún temporal; sólo el volcado de la
// carpeta, con el fichero ya en su sitio, puede fallar sin deshacer nada.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/FallosInyectados.h"
#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "common/ficheros/SalidaAtomica.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;

void Escribir(const fs::path& destino, const std::string& bytes)
{
    SalidaAtomica s(destino);
    // En dos trozos, como escriben las tablas y el documento.
    s.Escribir(bytes.data(), bytes.size() / 2);
    s.Escribir(bytes.data() + bytes.size() / 2, bytes.size() - bytes.size() / 2);
    s.Confirmar();
}

struct Caso {
    const char* nombre;
    bool habiaDestino;
};

class SalidaAtomicaConFallos : public ::testing::TestWithParam<Caso> {};

TEST_P(SalidaAtomicaConFallos, CadaOperacionDejaElViejoOElNuevo)
{
    CarpetaTemporal carpeta;
    const fs::path destino = carpeta / "HORAVEX.INI";
    if (GetParam().habiaDestino)
        EscribirFichero(destino, "viejo");

    FallosInyectados::Armar(0);
    Escribir(carpeta / "cuenta.txt", "nuevo contenido");
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    fs::remove(carpeta / "cuenta.txt");
    ASSERT_GE(operaciones, 5u);   // crear, escribir ×2, volcar, sustituir, volcar la carpeta

    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k));
        FallosInyectados::Armar(k);
        bool fallo = false;
        try {
            Escribir(destino, "nuevo contenido");
        } catch (const ErrorFichero&) {
            fallo = true;
        }
        FallosInyectados::Desarmar();
        if (k < operaciones) {
            EXPECT_TRUE(fallo);
            if (GetParam().habiaDestino)
                EXPECT_EQ(LeerFichero(destino), "viejo");
            else
                EXPECT_FALSE(fs::exists(destino));
        } else {
            // El volcado de la carpeta: el fichero nuevo ya está en su sitio.
            EXPECT_FALSE(fallo);
            EXPECT_EQ(LeerFichero(destino), "nuevo contenido");
        }
        EXPECT_EQ(carpeta.NumeroDeEntradas(), GetParam().habiaDestino || !fallo ? 1u : 0u);
        if (GetParam().habiaDestino)
            EscribirFichero(destino, "viejo");
        else
            fs::remove(destino);
    }
}

INSTANTIATE_TEST_SUITE_P(, SalidaAtomicaConFallos,
                         ::testing::Values(Caso{"SustituyeUnoQueHabia", true}, Caso{"CreaUnoNuevo", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(SalidaAtomica, LoQueNoSeConfirmaNoDejaNada)
{
    CarpetaTemporal carpeta;
    const fs::path destino = carpeta / "RESULTADO.XML";
    EscribirFichero(destino, "viejo");
    {
        SalidaAtomica s(destino);
        s.Escribir("a medias", 8);
    }
    EXPECT_EQ(LeerFichero(destino), "viejo");
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 1u);
}

TEST(SalidaAtomica, LoEntregadoEsDeQuienLoRecibe)
{
    CarpetaTemporal carpeta;
    const fs::path destino = carpeta / "RESULTADO.XML";
    fs::path temporal;
    {
        SalidaAtomica s(destino);
        s.Escribir("entero", 6);
        temporal = s.Entregar();
    }
    EXPECT_EQ(temporal.parent_path(), carpeta.Ruta());
    EXPECT_EQ(LeerFichero(temporal), "entero");
    EXPECT_FALSE(fs::exists(destino));
    PonerEnSuSitio(temporal, destino);
    EXPECT_EQ(LeerFichero(destino), "entero");
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 1u);
}

} // namespace
} // namespace molvaren::pruebas
