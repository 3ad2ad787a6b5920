// La conversión entera con un fallo en cada operación de fichero, una vez por
// operación: después, la carpeta de tablas es byte a byte la de antes o,
// tras arreglar el diario, la nueva; nunca una mezcla, y el mensaje no dice
// nada que no haya pasado.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "apoyo/Ficheros.h"
#include "apoyo/InteraccionGuionada.h"
#include "apoyo/NombreCaso.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "apoyo/FallosInyectados.h"
#include "common/programa/EstadoPrograma.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "conversion/CuentaConversion.h"
#include "conversion/EjecucionConversion.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;

const fs::path Muestra = fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

using Foto = std::map<std::string, std::string>;

// Sólo lo que ve el anfitrión: los ficheros sin punto delante.
Foto Visibles(const Foto& f)
{
    Foto r;
    for (const auto& [n, b] : f)
        if (n.empty() || n[0] != '.')
            r[n] = b;
    return r;
}

Foto SoloDbf(const Foto& f)
{
    Foto r;
    for (const auto& [n, b] : Visibles(f))
        if (n.size() > 4 && n.substr(n.size() - 4) == ".DBF")
            r[n] = b;
    return r;
}

// Tablas de una conversión anterior, con restos que la nueva debe quitar (un
// .MDX, una tabla con el nombre en minúsculas) y SOLUC, que no se toca.
void PrepararViejas(const fs::path& carpeta)
{
    BaseTablas base(carpeta);
    const std::pair<const char*, const char*> tablas[] = {
        {"PROFT", "ABREV"}, {"AULAT", "ABREV"}, {"ASIGT", "CASIG"}, {"DIASHORAST", "DIHO"}};
    for (const auto& [nombre, campo] : tablas) {
        Tabla& t = base.Recrear(nombre);
        t.Anadir();
        t.PonerTexto(campo, "VIEJO");
        t.Grabar();
    }
    base.Confirmar();
    EscribirFichero(carpeta / "DIASHORAST.MDX", "indice viejo");
    EscribirFichero(carpeta / "SOLUC.DBF", "solucion de Horavex");
    fs::rename(carpeta / "AULAT.DBF", carpeta / "aulat.dbf");
    fs::permissions(carpeta / "PROFT.DBF", fs::perms(0666));
}

struct Modo {
    const char* nombre;
    bool yLasSiguientes;   // el disco deja de responder desde la operación k
};

// Lo que comparten los bucles de fallos, sea cual sea el caso que recorren.
template <class Caso>
class ConversionConFallosDe : public ::testing::TestWithParam<Caso> {
protected:
    FinEjecucion Convertir(const fs::path& carpeta, InteraccionGuionada& ui)
    {
        EstadoPrograma estado;
        estado.CarpetaTablas = carpeta;
        ui.fichero = Muestra;
        ui.resultadoPlantillas = plantilla;
        const ResultadoConversion r = EjecutarConversion(estado, ui);
        ui.Contar(r, MensajeFinConversion(r));
        return r.fin;
    }

    CarpetaTemporal temporal;
    ResultadoPlantillas plantilla;
};

class ConversionConFallos : public ConversionConFallosDe<Modo> {};

TEST_P(ConversionConFallos, CadaOperacionDejaLaCarpetaViejaONueva)
{
    const fs::path viejas = temporal / "viejas";
    fs::create_directory(viejas);
    PrepararViejas(viejas);
    const Foto antes = Instantanea(viejas);

    // La plantilla, elegida una vez como la elegiría el usuario.
    {
        ModeloPlantillas m(ModoPlantillas::Conversion, Idioma::Valenciano, Muestra, viejas);
        m.Activar();
        plantilla = m.Resultado();
    }

    // La carpeta nueva y el número de operaciones, sin fallos.
    const fs::path nuevas = temporal / "nuevas";
    fs::copy(viejas, nuevas);
    FallosInyectados::Armar(0);
    InteraccionGuionada uiBien;
    ASSERT_EQ(Convertir(nuevas, uiBien), FinEjecucion::Finalizada);
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    const Foto despues = Instantanea(nuevas);
    ASSERT_NE(Visibles(despues), Visibles(antes));
    ASSERT_EQ(despues.count("DIASHORAST.MDX"), 0u);
    ASSERT_EQ(despues.count("aulat.dbf"), 0u);
    ASSERT_EQ(fs::status(nuevas / "PROFT.DBF").permissions() & fs::perms::all, fs::perms(0666));
    ASSERT_GT(operaciones, 40u);

    std::size_t fallidas = 0, finalizadas = 0, arregladas = 0;
    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k) + " de " + std::to_string(operaciones));
        const fs::path trabajo = temporal / ("k" + std::to_string(k));
        fs::copy(viejas, trabajo);
        InteraccionGuionada ui;
        FallosInyectados::Armar(k, GetParam().yLasSiguientes);
        const FinEjecucion fin = Convertir(trabajo, ui);
        FallosInyectados::Desarmar();
        const Foto tras = Instantanea(trabajo);

        if (fin == FinEjecucion::Finalizada) {
            ++finalizadas;
            // "Proceso finalizado" sólo si las tablas nuevas están ya en su sitio.
            EXPECT_EQ(SoloDbf(tras), SoloDbf(despues));
            const std::string& m = ui.mensajes.back();
            const std::string guardada = "Proceso finalizado\n\nLo que había antes se ha guardado como "
                                         "copia de seguridad ";
            // Falló la limpieza, con las tablas ya en su sitio: se dice.
            if (HayConfirmacionPendiente(trabajo))
                EXPECT_NE(m.find("Atención: Los ficheros nuevos ya están en su sitio"), std::string::npos)
                    << m;
            else
                EXPECT_EQ(m.rfind(guardada, 0), 0u) << m;
            // La copia de seguridad que se nombra existe con ese nombre.
            if (m.rfind(guardada, 0) == 0) {
                const std::string nombre = m.substr(guardada.size(), m.find(':', guardada.size()) - guardada.size());
                EXPECT_TRUE(fs::is_directory(trabajo / NombreCarpetaCopias / nombre)) << m;
            }
        } else {
            ++fallidas;
            ASSERT_EQ(fin, FinEjecucion::Fallida);
            ASSERT_EQ(ui.errores.size(), 1u);
            const std::string& error = ui.errores[0];
            EXPECT_EQ(ui.mensajes, std::vector<std::string>{});
            // Sin diario pendiente, nada ha cambiado (ni quedan restos). Con
            // él, el mensaje dice si las tablas siguen como estaban o si
            // quedan así hasta que se abra otra vez la carpeta.
            if (!HayConfirmacionPendiente(trabajo))
                EXPECT_EQ(tras, antes) << error;
            else if (error.find("No se ha cambiado ningún fichero.") != std::string::npos)
                EXPECT_EQ(Visibles(tras), Visibles(antes)) << error;
            else
                EXPECT_NE(error.find("la próxima vez que se abra la carpeta"), std::string::npos) << error;
        }

        // Lo que quede pendiente se arregla al abrir la carpeta otra vez.
        if (HayConfirmacionPendiente(trabajo)) {
            ++arregladas;
            const auto aviso = ArreglarCarpetaTablas(trabajo);
            ASSERT_TRUE(aviso.has_value());
        }
        const Foto final = Instantanea(trabajo);
        if (fin == FinEjecucion::Finalizada) {
            EXPECT_EQ(final, despues);
            EXPECT_EQ(fs::status(trabajo / "PROFT.DBF").permissions() & fs::perms::all, fs::perms(0666));
        } else {
            EXPECT_EQ(final, antes);
        }
        fs::remove_all(trabajo);
    }
    // Las dos salidas se han visto, y el diario ha hecho falta alguna vez.
    EXPECT_GT(fallidas, 0u);
    EXPECT_GT(arregladas, 0u);
    RecordProperty("operaciones", static_cast<int>(operaciones));
    RecordProperty("finalizadas", static_cast<int>(finalizadas));
    RecordProperty("arregladas", static_cast<int>(arregladas));
}

INSTANTIATE_TEST_SUITE_P(Casos, ConversionConFallos,
                         ::testing::Values(Modo{"falla_una", false}, Modo{"fallan_todas_desde_k", true}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Las otras clases de fallo por el mismo camino: otro programa tiene el
// fichero o el disco se llena, en cada operación de la clase en que el
// sistema da ese error. La carpeta acaba vieja o nueva igual, y el mensaje
// dice la causa; al sustituir una tabla en uso, con la frase de "en uso" y
// no con la causa del sistema (la clase del error llega hasta ahí).
struct CasoClase {
    const char* nombre;
    TipoFallo tipo;
    Operacion operacion;
    // Lo que dice el mensaje ("lleno": "el disco está lleno" o, del
    // documento, "¿disco lleno?"); nullptr: no la dice (abrir el documento).
    const char* causa;
};

class ConversionConFallosDeClase : public ConversionConFallosDe<CasoClase> {};

TEST_P(ConversionConFallosDeClase, CadaOperacionDejaLaCarpetaViejaONueva)
{
    const CasoClase& caso = GetParam();
    const fs::path viejas = temporal / "viejas";
    fs::create_directory(viejas);
    PrepararViejas(viejas);
    const Foto antes = Instantanea(viejas);
    {
        ModeloPlantillas m(ModoPlantillas::Conversion, Idioma::Valenciano, Muestra, viejas);
        m.Activar();
        plantilla = m.Resultado();
    }

    const fs::path nuevas = temporal / "nuevas";
    fs::copy(viejas, nuevas);
    FallosInyectados::Armar(0, caso.tipo, false, caso.operacion);
    InteraccionGuionada uiBien;
    ASSERT_EQ(Convertir(nuevas, uiBien), FinEjecucion::Finalizada);
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    const Foto despues = Instantanea(nuevas);
    ASSERT_GT(operaciones, 0u);

    std::size_t fallidas = 0;
    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k) + " de " + std::to_string(operaciones));
        const fs::path trabajo = temporal / ("k" + std::to_string(k));
        fs::copy(viejas, trabajo);
        InteraccionGuionada ui;
        FallosInyectados::Armar(k, caso.tipo, false, caso.operacion);
        const FinEjecucion fin = Convertir(trabajo, ui);
        FallosInyectados::Desarmar();
        if (fin != FinEjecucion::Finalizada) {
            ++fallidas;
            ASSERT_EQ(ui.errores.size(), 1u);
            const std::string& error = ui.errores[0];
            if (caso.causa) {
                EXPECT_NE(error.find(caso.causa), std::string::npos) << error;
            }
            if (caso.tipo == TipoFallo::EnUso && error.rfind("No se puede sustituir ", 0) == 0) {
                EXPECT_NE(error.find(": está en uso por otro programa ("), std::string::npos) << error;
                EXPECT_EQ(error.find("provocado"), std::string::npos) << error;
            }
        }
        if (HayConfirmacionPendiente(trabajo)) {
            ASSERT_TRUE(ArreglarCarpetaTablas(trabajo).has_value());
        }
        EXPECT_EQ(Instantanea(trabajo), fin == FinEjecucion::Finalizada ? despues : antes);
        fs::remove_all(trabajo);
    }
    EXPECT_GT(fallidas, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConversionConFallosDeClase,
    ::testing::Values(
        CasoClase{"en_uso_al_sustituir", TipoFallo::EnUso, Operacion::Renombrar, "está en uso por otro programa"},
        CasoClase{"en_uso_al_abrir", TipoFallo::EnUso, Operacion::Abrir, nullptr},
        CasoClase{"en_uso_al_bloquear", TipoFallo::EnUso, Operacion::Bloquear, "está en uso por otro programa"},
        CasoClase{"disco_lleno_al_escribir", TipoFallo::DiscoLleno, Operacion::Escribir, "lleno"},
        CasoClase{"disco_lleno_al_crear", TipoFallo::DiscoLleno, Operacion::Crear, "lleno"},
        CasoClase{"disco_lleno_al_volcar", TipoFallo::DiscoLleno, Operacion::Volcar, "lleno"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
