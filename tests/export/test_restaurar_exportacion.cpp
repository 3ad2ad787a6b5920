// «Restaurar copia» tras exportar a ITACA: la copia de una exportación dice
// que su documento resultado no existía, así que volver a ponerla lo borra;
// la pregunta y el mensaje lo dicen así, nunca como algo vuelto a poner. Se
// puede elegir cualquier copia, y cancelar en la lista o en la pregunta no
// cambia nada.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PruebaExportacion.h"
#include "apoyo/NombreCaso.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/programa/EjecucionRestauracion.h"
#include "common/programa/TextosFin.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;
using apoyo::PrintTo;

FilaSoluc Clase(int dia, int hora)
{
    return FilaSoluc{"MAT", "*479", dia, hora, "0", "1A", "ANA", "A1"};
}

// Todo lo que hay bajo la carpeta, copias de seguridad incluidas.
std::map<std::string, std::string> Todo(const fs::path& carpeta)
{
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (!e.is_directory())
            r[fs::relative(e.path(), carpeta).generic_string()] = LeerFichero(e.path());
    return r;
}

size_t Veces(const std::string& texto, const std::string& trozo)
{
    size_t n = 0;
    for (size_t i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + 1))
        ++n;
    return n;
}

class RestaurarExportacion : public PruebaExportacion {
protected:
    void SetUp() override
    {
        PruebaExportacion::SetUp();
        Soluc({Clase(1, 1)});
    }

    // Una exportación que crea el resultado: queda una copia con DIASHORAST
    // guardada y el resultado marcado como creado. Con otro idioma, la
    // rejilla que deja es otra.
    void Exportacion(Idioma idioma = Idioma::Valenciano)
    {
        estado.Elecciones.IdiomaTextos = idioma;
        ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores.back());
        ASSERT_TRUE(fs::exists(Resultado()));
    }

    // La restauración, con lo que la ventana enseñaría apuntado en el
    // usuario de guion. cancela: Cancelar en vez de contestar.
    FinEjecucion Restaurar(std::optional<std::string> copia, bool contesta, bool cancela = false)
    {
        ui.mensajes.clear();
        ui.preguntasConTipo.clear();
        ui.preguntas.clear();
        ui.copia = std::move(copia);
        ui.respuestas = {contesta};
        ui.cancelaPregunta = cancela ? std::optional<size_t>(0) : std::nullopt;
        const ResultadoRestauracion r = EjecutarRestauracion(estado, ui);
        if (r.fin == FinEjecucion::Rechazada)
            ui.mensajes.push_back(DetalleRechazo(*r.rechazo));
        else if (r.fin == FinEjecucion::Fallida)
            ui.errores.push_back(r.error);
        else if (r.hecha)
            ui.mensajes.push_back(TextoRestauracion(*r.hecha));
        return r.fin;
    }
};

TEST_F(RestaurarExportacion, BorraElResultadoYLoDiceAsi)
{
    const auto antes = Instantanea(ktemp);
    Exportacion();
    const std::string resultado = LeerFichero(Resultado());
    const auto exportadas = Instantanea(ktemp);
    const std::string copia = ListarCopias(ktemp).back().nombre;

    ASSERT_EQ(Restaurar(copia, true), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores.back());

    // La pregunta, antes de nada, nombra el resultado con su ruta entre lo
    // que se borra y no entre lo que vuelve.
    ASSERT_EQ(ui.preguntasConTipo.size(), 1u);
    const Pregunta& p = ui.preguntasConTipo[0];
    EXPECT_EQ(p.tipo, TipoPregunta::RestaurarCopia);
    EXPECT_FALSE(SiPorOmision(p.tipo));
    EXPECT_EQ(p.seQuitan, std::vector<std::string>{Resultado().string()});
    EXPECT_NE(std::find(p.sePonen.begin(), p.sePonen.end(), "DIASHORAST.DBF"), p.sePonen.end());
    EXPECT_NE(ui.preguntas[0].find("Se borra, porque lo creó aquella ejecución: " + Resultado().string()),
              std::string::npos)
        << ui.preguntas[0];
    EXPECT_EQ(Veces(ui.preguntas[0], Resultado().string()), 1u) << ui.preguntas[0];
    EXPECT_NE(ui.preguntas[0].find("del " + FechaCopia(copia) + " (Horavex → ITACA, " + xml.string() + ")"),
              std::string::npos)
        << ui.preguntas[0];

    EXPECT_FALSE(fs::exists(Resultado()));
    EXPECT_EQ(Instantanea(ktemp), antes);

    // El mensaje: borrado, no vuelto a poner, y la copia de lo de justo antes
    // por su nombre.
    const auto copias = ListarCopias(ktemp);
    ASSERT_EQ(copias.size(), 2u);
    const std::string seguridad = copias.back().nombre;
    ASSERT_EQ(ui.mensajes.size(), 1u);
    const std::string& fin = ui.mensajes[0];
    EXPECT_EQ(fin.rfind("Se ha vuelto a poner la copia de seguridad del " + FechaCopia(copia), 0), 0u) << fin;
    EXPECT_NE(fin.find("Se ha borrado, porque lo creó aquella ejecución: " + Resultado().string() + "."),
              std::string::npos)
        << fin;
    EXPECT_EQ(Veces(fin, Resultado().string()), 1u) << fin;
    EXPECT_NE(fin.find("se ha guardado como la copia de seguridad " + seguridad), std::string::npos) << fin;

    // Esa copia trae de vuelta el resultado y las tablas exportadas.
    ASSERT_EQ(Restaurar(seguridad, true), FinEjecucion::Finalizada);
    EXPECT_TRUE(ui.preguntasConTipo[0].seQuitan.empty());
    EXPECT_NE(std::find(ui.preguntasConTipo[0].sePonen.begin(), ui.preguntasConTipo[0].sePonen.end(),
                        Resultado().string()),
              ui.preguntasConTipo[0].sePonen.end());
    EXPECT_EQ(LeerFichero(Resultado()), resultado);
    EXPECT_EQ(Instantanea(ktemp), exportadas);
    EXPECT_EQ(Veces(ui.mensajes[0], "borrado"), 0u) << ui.mensajes[0];
}

// Dos exportaciones: la lista ofrece las dos copias y la más vieja deja las
// tablas de antes de la primera, sin resultado.
TEST_F(RestaurarExportacion, UnaCopiaMasVieja)
{
    const auto antes = Instantanea(ktemp);
    Exportacion();
    Exportacion(Idioma::Castellano);
    const auto copias = ListarCopias(ktemp);
    ASSERT_EQ(copias.size(), 2u);

    ASSERT_EQ(Restaurar(copias.front().nombre, true), FinEjecucion::Finalizada);
    EXPECT_EQ(ui.listasCopias.back(), (std::vector<std::string>{copias[0].nombre, copias[1].nombre}));
    EXPECT_EQ(ui.preguntasConTipo[0].seQuitan, std::vector<std::string>{Resultado().string()});
    EXPECT_FALSE(fs::exists(Resultado()));
    EXPECT_EQ(Instantanea(ktemp), antes);
    EXPECT_EQ(ListarCopias(ktemp).size(), 3u);
}

struct CasoCancelar {
    const char* nombre;
    bool elige;               // si no, cancela en la lista
    size_t preguntas;
    bool cancela = false;     // a la pregunta, Cancelar en vez de No
};

class Cancelar : public RestaurarExportacion, public ::testing::WithParamInterface<CasoCancelar> {};

TEST_P(Cancelar, NoCambiaNada)
{
    Exportacion();
    Exportacion(Idioma::Castellano);
    const auto todo = Todo(carpeta.Ruta());
    const auto copias = ListarCopias(ktemp);

    const auto elegida = GetParam().elige ? std::optional<std::string>(copias.front().nombre) : std::nullopt;
    EXPECT_EQ(Restaurar(elegida, false, GetParam().cancela), FinEjecucion::Cancelada);
    EXPECT_EQ(ui.listasCopias.size(), 1u);
    EXPECT_EQ(ui.preguntasConTipo.size(), GetParam().preguntas);
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_TRUE(ui.errores.empty());
    EXPECT_EQ(Todo(carpeta.Ruta()), todo);
}

INSTANTIATE_TEST_SUITE_P(Restaurar, Cancelar,
                         ::testing::Values(CasoCancelar{"EnLaLista", false, 0}, CasoCancelar{"EnLaPregunta", true, 1},
                                           CasoCancelar{"CancelaLaPregunta", true, 1, true}),
                         [](const ::testing::TestParamInfo<CasoCancelar>& i) { return std::string(i.param.nombre); });

// Sin copias no hay lista que enseñar.
TEST_F(RestaurarExportacion, SinCopiasLoDice)
{
    EXPECT_EQ(Restaurar(std::nullopt, true), FinEjecucion::Rechazada);
    EXPECT_TRUE(ui.listasCopias.empty());
    ASSERT_EQ(ui.mensajes.size(), 1u);
    EXPECT_EQ(ui.mensajes[0].rfind("No hay ninguna copia de seguridad", 0), 0u);
}

} // namespace
} // namespace molvaren::pruebas
