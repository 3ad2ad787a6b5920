// La exportación entera con un fallo en cada operación de fichero, una vez
// por operación: después, la carpeta de tablas (con la DIASHORAST que rehace)
// y el documento resultado son los de antes o, tras arreglar el diario, los
// nuevos; nunca una mezcla, y el mensaje no dice nada que no haya pasado.
// Mientras la exportación no escriba nada, la prueba se salta.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "apoyo/Ficheros.h"
#include "apoyo/InteraccionGuionada.h"
#include "apoyo/NombreCaso.h"
#include "common/ficheros/Confirmacion.h"
#include "apoyo/FallosInyectados.h"
#include "common/programa/EstadoPrograma.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "conversion/EjecucionConversion.h"
#include "export/EjecucionExportacion.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;
using Foto = std::map<std::string, std::string>;

const fs::path Muestra = fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

// Primer valor de un campo de una tabla convertida.
std::string Primero(BaseTablas& base, const std::string& tabla, const std::string& campo)
{
    Tabla& t = base.Abrir(tabla);
    t.Primero();
    return t.Fin() ? std::string() : t.LeerTexto(campo);
}

// Una SOLUC como la que deja Horavex: una clase del primer grupo con la
// primera asignatura, profesor y aula, el lunes a primera hora.
void EscribirSoluc(const fs::path& carpeta)
{
    BaseTablas base(carpeta);
    Tabla s("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0},
                      {"TAREA", TipoCampo::Caracter, 10, 0},
                      {"DIA", TipoCampo::Entero, 4, 0},
                      {"HORA", TipoCampo::Entero, 4, 0},
                      {"MARCO", TipoCampo::Caracter, 5, 0},
                      {"CODGRUPO", TipoCampo::Caracter, 10, 0},
                      {"PROF", TipoCampo::Caracter, 10, 0},
                      {"AULA", TipoCampo::Caracter, 10, 0}});
    s.Anadir();
    s.PonerTexto("ASIG", Primero(base, "ASIGNOMT", "COD"));
    s.PonerEntero("DIA", 1);
    s.PonerEntero("HORA", 1);
    s.PonerTexto("MARCO", Primero(base, "DIASHORAST", "MARCO"));
    s.PonerTexto("CODGRUPO", Primero(base, "GRUPOST", "ABREV"));
    s.PonerTexto("PROF", Primero(base, "PROFT", "ABREV"));
    s.PonerTexto("AULA", Primero(base, "AULAT", "ABREV"));
    s.Grabar();
    EscribirDbf(s, carpeta / "SOLUC.DBF");
}

struct Modo {
    const char* nombre;
    bool yLasSiguientes;
};

// Lo que comparten los bucles de fallos, sea cual sea el caso que recorren.
template <class Caso>
class ExportacionConFallosDe : public ::testing::TestWithParam<Caso> {
protected:
    // Tablas en raiz/KTEMP, documento en raiz/docs.
    Foto Todo(const fs::path& raiz) const
    {
        Foto r;
        for (const char* sub : {"KTEMP", "docs"})
            for (const auto& [n, b] : Instantanea(raiz / sub))
                r[std::string(sub) + "/" + n] = b;
        // La fecha de exportación cambia de una ejecución a otra: no cuenta.
        for (auto& [n, b] : r)
            if (n.find("ResultadoHoravex") != std::string::npos)
                b = std::regex_replace(b, std::regex("fecha_exportacion=\"[^\"]*\""), "fecha_exportacion=\"\"");
        return r;
    }

    FinEjecucion Exportar(const fs::path& raiz, InteraccionGuionada& ui)
    {
        EstadoPrograma estado;
        estado.CarpetaTablas = raiz / "KTEMP";
        ui.fichero = raiz / "docs" / "instituto.xml";
        ui.resultadoPlantillas = plantilla;
        const ResultadoExportacion r = EjecutarExportacion(estado, ui);
        ui.Contar(r, {MensajeFinExportacion(r.sesiones, r.documentoEscrito), {}, {}, {}, {}});
        return r.fin;
    }

    CarpetaTemporal temporal;
    ResultadoPlantillas plantilla;
};

class ExportacionConFallos : public ExportacionConFallosDe<Modo> {};

TEST_P(ExportacionConFallos, CadaOperacionDejaTodoViejoONuevo)
{
    const fs::path viejo = temporal / "viejo";
    fs::create_directories(viejo / "KTEMP");
    fs::create_directories(viejo / "docs");
    fs::copy_file(Muestra, viejo / "docs" / "instituto.xml");
    {
        EstadoPrograma e;
        e.CarpetaTablas = viejo / "KTEMP";
        const fs::path documento = viejo / "docs" / "instituto.xml";
        ModeloPlantillas m(ModoPlantillas::Conversion, Idioma::Valenciano, documento, e.CarpetaTablas);
        m.Activar();
        plantilla = m.Resultado();
        InteraccionGuionada ui;
        ui.fichero = documento;
        ui.resultadoPlantillas = plantilla;
        ASSERT_EQ(EjecutarConversion(e, ui).fin, FinEjecucion::Finalizada);
    }
    EscribirSoluc(viejo / "KTEMP");
    // Un resultado de una exportación anterior, que la nueva sustituye.
    EscribirFichero(viejo / "docs" / "ResultadoHoravexinstituto.xml", "<centro/>");
    const Foto antes = Todo(viejo);

    const fs::path nuevo = temporal / "nuevo";
    fs::copy(viejo, nuevo, fs::copy_options::recursive);
    FallosInyectados::Armar(0);
    InteraccionGuionada uiBien;
    const FinEjecucion finBien = Exportar(nuevo, uiBien);
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    // Sin una exportación limpia que termine no hay nada que comparar: eso es
    // un fallo, no una prueba que no toca.
    ASSERT_EQ(finBien, FinEjecucion::Finalizada) << (uiBien.errores.empty() ? "" : uiBien.errores[0]);
    const Foto despues = Todo(nuevo);
    ASSERT_NE(despues, antes);

    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k) + " de " + std::to_string(operaciones));
        const fs::path trabajo = temporal / "trabajo";
        fs::remove_all(trabajo);
        fs::copy(viejo, trabajo, fs::copy_options::recursive);
        InteraccionGuionada ui;
        FallosInyectados::Armar(k, GetParam().yLasSiguientes);
        const FinEjecucion fin = Exportar(trabajo, ui);
        FallosInyectados::Desarmar();
        const fs::path tablas = trabajo / "KTEMP";
        if (fin != FinEjecucion::Finalizada) {
            ASSERT_EQ(ui.errores.size(), 1u);
            if (!HayConfirmacionPendiente(tablas)) {
                EXPECT_EQ(Todo(trabajo), antes) << ui.errores[0];
            }
        }
        if (HayConfirmacionPendiente(tablas)) {
            EXPECT_TRUE(ArreglarCarpetaTablas(tablas).has_value());
        }
        EXPECT_EQ(Todo(trabajo), fin == FinEjecucion::Finalizada ? despues : antes);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ExportacionConFallos,
                         ::testing::Values(Modo{"falla_una", false}, Modo{"fallan_todas_desde_k", true}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Las otras clases de fallo por el mismo camino: el documento o una tabla
// en uso por otro programa, el disco lleno. Lo de antes o lo nuevo, nunca
// una mezcla; el mensaje dice la causa, y al sustituir un fichero en uso,
// con la frase de "en uso" (la clase del error llega hasta la confirmación).
struct CasoClase {
    const char* nombre;
    TipoFallo tipo;
    Operacion operacion;
    // Lo que dice el mensaje ("lleno": "el disco está lleno" o, del
    // documento, "¿disco lleno?"); nullptr: no la dice (abrir el documento).
    const char* causa;
};

class ExportacionConFallosDeClase : public ExportacionConFallosDe<CasoClase> {};

TEST_P(ExportacionConFallosDeClase, CadaOperacionDejaTodoViejoONuevo)
{
    const CasoClase& caso = GetParam();
    const fs::path viejo = temporal / "viejo";
    fs::create_directories(viejo / "KTEMP");
    fs::create_directories(viejo / "docs");
    fs::copy_file(Muestra, viejo / "docs" / "instituto.xml");
    {
        EstadoPrograma e;
        e.CarpetaTablas = viejo / "KTEMP";
        const fs::path documento = viejo / "docs" / "instituto.xml";
        ModeloPlantillas m(ModoPlantillas::Conversion, Idioma::Valenciano, documento, e.CarpetaTablas);
        m.Activar();
        plantilla = m.Resultado();
        InteraccionGuionada ui;
        ui.fichero = documento;
        ui.resultadoPlantillas = plantilla;
        ASSERT_EQ(EjecutarConversion(e, ui).fin, FinEjecucion::Finalizada);
    }
    EscribirSoluc(viejo / "KTEMP");
    EscribirFichero(viejo / "docs" / "ResultadoHoravexinstituto.xml", "<centro/>");
    const Foto antes = Todo(viejo);

    const fs::path nuevo = temporal / "nuevo";
    fs::copy(viejo, nuevo, fs::copy_options::recursive);
    FallosInyectados::Armar(0, caso.tipo, false, caso.operacion);
    InteraccionGuionada uiBien;
    ASSERT_EQ(Exportar(nuevo, uiBien), FinEjecucion::Finalizada);
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    const Foto despues = Todo(nuevo);
    ASSERT_GT(operaciones, 0u);

    std::size_t fallidas = 0;
    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k) + " de " + std::to_string(operaciones));
        const fs::path trabajo = temporal / "trabajo";
        fs::remove_all(trabajo);
        fs::copy(viejo, trabajo, fs::copy_options::recursive);
        InteraccionGuionada ui;
        FallosInyectados::Armar(k, caso.tipo, false, caso.operacion);
        const FinEjecucion fin = Exportar(trabajo, ui);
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
        const fs::path tablas = trabajo / "KTEMP";
        if (HayConfirmacionPendiente(tablas)) {
            ASSERT_TRUE(ArreglarCarpetaTablas(tablas).has_value());
        }
        EXPECT_EQ(Todo(trabajo), fin == FinEjecucion::Finalizada ? despues : antes);
    }
    EXPECT_GT(fallidas, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExportacionConFallosDeClase,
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
