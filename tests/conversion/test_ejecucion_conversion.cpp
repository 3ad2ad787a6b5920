// El recorrido de BExportar con un usuario de guion: qué se le pide, cómo
// acaba cada caso y en qué estado queda el programa.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/DatosPrueba.h"
#include "apoyo/Ficheros.h"
#include "apoyo/InteraccionGuionada.h"
#include "apoyo/NombreCaso.h"
#include "common/programa/EstadoPrograma.h"
#include "conversion/CuentaConversion.h"
#include "conversion/EjecucionConversion.h"
#include "PruebaPaso.h"

namespace molvaren::pruebas {
namespace {

// Dos plantillas, M y T; las sesiones de M, desordenadas.
const std::string ConPlantillas = DatoPrueba("centro/dos_plantillas.xml");

const std::string SinPlantillas = R"(<centro codigo="46000001">
  <docentes><docente apellido1="A"/><docente apellido1="B"/></docentes>
</centro>
)";

const std::string NoEsXml = "<centro><docentes>";

// Lo que escribe una exportación: sólo la raíz y los horarios.
const std::string ResultadoAnterior = DatoPrueba("centro/resultado_exportacion.xml");

enum class Fichero { Cancela, NoExiste, Escrito };

struct CasoEjecucion {
    const char* nombre;
    Fichero fichero;
    std::string documento;   // si se escribe
    bool incrustado;
    std::optional<std::vector<std::string>> lineasDialogo;   // fuerza las líneas que devuelve el diálogo

    FinEjecucion fin;
    std::vector<std::string> mensajes;
    size_t errores;
    size_t dialogos;
    const char* plantilla = "M";   // la que devuelve el diálogo
};

using apoyo::PrintTo;

// La conversión, con lo que la ventana enseñaría de su resultado apuntado en
// el usuario de guion.
FinEjecucion Convertir(EstadoPrograma& estado, InteraccionGuionada& ui)
{
    const ResultadoConversion r = EjecutarConversion(estado, ui);
    ui.Contar(r, MensajeFinConversion(r));
    return r.fin;
}

const std::vector<std::string> Fin = {"Proceso finalizado"};
const std::vector<std::string> Falta = {"No existe archivo"};
// Bajo la línea de siempre, qué falta ({no_esta}: el fichero del caso, con
// el separador del sistema).
const std::vector<std::string> FaltaEscrito = {"No existe archivo\n\nNo existe el fichero «{no_esta}»."};

const std::vector<CasoEjecucion> Casos = {
    // Cancelar no es un fichero que falta: no hay ejecución ni mensaje.
    {"cancela_al_primer_clic", Fichero::Cancela, "", false, std::nullopt, FinEjecucion::Cancelada, {}, 0, 0},
    {"incrustado_cancela", Fichero::Cancela, "", true, std::nullopt, FinEjecucion::Cancelada,
     {}, 0, 0},
    {"fichero_escrito_que_no_existe", Fichero::NoExiste, "", false, std::nullopt, FinEjecucion::Rechazada,
     FaltaEscrito,
     0, 0},
    {"terminada_independiente", Fichero::Escrito, ConPlantillas, false, std::nullopt, FinEjecucion::Finalizada, Fin,
     0, 1},
    {"terminada_incrustada", Fichero::Escrito, ConPlantillas, true, std::nullopt, FinEjecucion::Finalizada, Fin,
     0, 1},
    {"sin_plantillas_sin_dialogo", Fichero::Escrito, SinPlantillas, false, std::nullopt, FinEjecucion::Finalizada,
     Fin, 0, 0},
    // Sin plantilla, o con una que no es del documento, el horario quedaría
    // vacío: error, sin tablas y sin "Proceso finalizado".
    {"plantilla_en_blanco_no_convierte", Fichero::Escrito, ConPlantillas, true, std::nullopt, FinEjecucion::Fallida,
     {}, 1, 1, ""},
    {"plantilla_que_no_es_del_documento", Fichero::Escrito, ConPlantillas, false, std::nullopt,
     FinEjecucion::Fallida, {}, 1, 1, "X"},
    // El resultado de una exportación se rechaza antes del diálogo.
    {"resultado_de_exportacion_sin_dialogo", Fichero::Escrito, ResultadoAnterior, false, std::nullopt,
     FinEjecucion::Fallida, {}, 1, 0},
    {"no_es_xml_se_rechaza_con_mensaje", Fichero::Escrito, NoEsXml, true, std::nullopt, FinEjecucion::Fallida, {}, 1, 0},
    // La rejilla, último paso, no puede leer la línea: error a mitad.
    {"error_a_mitad_incrustada", Fichero::Escrito, ConPlantillas, true,
     std::vector<std::string>{"xx de 08:00 a 08:55"}, FinEjecucion::Fallida, {}, 1, 1},
};

class EjecucionConversionPrueba : public ::testing::TestWithParam<CasoEjecucion> {
protected:
    void SetUp() override
    {
        tablas = carpeta / "ktemp";
        std::filesystem::create_directories(tablas);
        estado.CarpetaTablas = tablas;
    }

    CarpetaTemporal temporal;
    std::filesystem::path carpeta = temporal.Ruta(), tablas;
    EstadoPrograma estado;
    InteraccionGuionada ui;
};

TEST_P(EjecucionConversionPrueba, AcabaComoDebe)
{
    const CasoEjecucion& c = GetParam();
    estado.ModoIncrustado = c.incrustado;
    if (c.fichero == Fichero::NoExiste) {
        ui.fichero = carpeta / "no_esta.xml";
    } else if (c.fichero == Fichero::Escrito) {
        ui.fichero = carpeta / "centro.xml";
        std::ofstream(*ui.fichero, std::ios::binary) << c.documento;
    }
    ui.plantillas = [&c](const PeticionPlantillas& p) {
        ResultadoPlantillas r;
        r.CodigoElegido = c.plantilla;
        r.TurnoElegido = "Mat\xED";
        r.IdiomaTextos = p.idioma;
        r.Lineas = c.lineasDialogo.value_or(std::vector<std::string>{" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50"});
        return r;
    };

    EXPECT_EQ(Convertir(estado, ui), c.fin);
    std::vector<std::string> mensajes = c.mensajes;
    for (std::string& m : mensajes)
        if (const size_t i = m.find("{no_esta}"); i != std::string::npos)
            m.replace(i, 9, (carpeta / "no_esta.xml").string());
    EXPECT_EQ(ui.mensajes, mensajes);
    EXPECT_EQ(ui.errores.size(), c.errores);
    EXPECT_EQ(ui.modosPlantillas.size(), c.dialogos);
    // Rechazo o fallo: ninguna tabla escrita.
    if (c.fin != FinEjecucion::Finalizada) {
        EXPECT_TRUE(std::filesystem::is_empty(tablas));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EjecucionConversionPrueba, ::testing::ValuesIn(Casos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

class EjecucionConversionEstado : public ::testing::Test {
protected:
    void SetUp() override
    {
        estado.CarpetaTablas = carpeta / "ktemp";
        std::filesystem::create_directories(estado.CarpetaTablas);
        fichero = carpeta / "centro.xml";
        std::ofstream(fichero, std::ios::binary) << ConPlantillas;
    }
    CarpetaTemporal temporal;
    std::filesystem::path carpeta = temporal.Ruta(), fichero;
    EstadoPrograma estado;
    InteraccionGuionada ui;
};

TEST_F(EjecucionConversionEstado, ResultadosDelDialogoPasanAlEstado)
{
    ui.fichero = fichero;
    ui.resultadoPlantillas.CodigoElegido = "T";
    ui.resultadoPlantillas.TurnoElegido = "Vesprada";
    ui.idiomaPlantillas = Idioma::Castellano;
    ui.resultadoPlantillas.Lineas = {" 1 de 15:00 a 15:55"};
    estado.Elecciones.PlantillaElegida = "vieja";

    ASSERT_EQ(Convertir(estado, ui), FinEjecucion::Finalizada);
    EXPECT_EQ(ui.modosPlantillas, std::vector<int>{0});
    EXPECT_EQ(ui.documentosSinPlantillas, 0);
    EXPECT_EQ(estado.Elecciones.FicheroXML, fichero);
    EXPECT_EQ(estado.Elecciones.PlantillaElegida, "T");
    EXPECT_EQ(estado.Elecciones.TurnoPlantilla, "Vesprada");
    EXPECT_EQ(estado.Elecciones.IdiomaTextos, Idioma::Castellano);
    EXPECT_EQ(estado.Elecciones.LineasSesion, std::vector<std::string>{" 1 de 15:00 a 15:55"});
}

TEST_F(EjecucionConversionEstado, SinPlantillasSeConservaLoAnterior)
{
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << SinPlantillas;
    ui.fichero = fichero;
    estado.Elecciones.PlantillaElegida = "M";
    estado.Elecciones.TurnoPlantilla = "Mat\xED";
    estado.Elecciones.IdiomaTextos = Idioma::Castellano;

    ASSERT_EQ(Convertir(estado, ui), FinEjecucion::Finalizada);
    EXPECT_TRUE(ui.modosPlantillas.empty());
    EXPECT_EQ(ui.documentosSinPlantillas, 1);
    EXPECT_EQ(estado.Elecciones.PlantillaElegida, "M");
    EXPECT_EQ(estado.Elecciones.TurnoPlantilla, "Mat\xED");
    EXPECT_EQ(estado.Elecciones.IdiomaTextos, Idioma::Castellano);
}

// Quien había pedido una plantilla puede cancelar ante un documento que no
// tiene ninguna: nada escrito, sin error.
TEST_F(EjecucionConversionEstado, SinPlantillasSePuedeCancelar)
{
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << SinPlantillas;
    ui.fichero = fichero;
    ui.cancelaSinPlantillas = true;
    EXPECT_EQ(Convertir(estado, ui), FinEjecucion::Cancelada);
    EXPECT_EQ(ui.documentosSinPlantillas, 1);
    EXPECT_TRUE(ui.errores.empty());
    EXPECT_TRUE(std::filesystem::is_empty(estado.CarpetaTablas));
}

TEST_F(EjecucionConversionEstado, CancelarNoConvierteElFicheroDeAntes)
{
    estado.Elecciones.FicheroXML = fichero;   // elegido en una ejecución anterior
    ui.fichero = std::nullopt;
    EXPECT_EQ(Convertir(estado, ui), FinEjecucion::Cancelada);
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_TRUE(ui.rechazos.empty());
    EXPECT_TRUE(std::filesystem::is_empty(estado.CarpetaTablas));
}

struct CasoNoConvierte {
    const char* nombre;
    std::string documento;
    const char* plantilla;
    std::vector<std::string> dice;   // trozos del mensaje de error
};

// Tras una conversión buena, un descuido no cambia ni un byte de la carpeta
// de tablas (ni de sus copias de seguridad), y el error dice por qué.
TEST_F(EjecucionConversionEstado, UnDescuidoNoTocaLasTablas)
{
    const std::vector<CasoNoConvierte> casos = {
        {"PlantillaEnBlanco", ConPlantillas, "", {"No se ha elegido ninguna plantilla", "(M, T)"}},
        {"PlantillaDesconocida", ConPlantillas, "MM", {"«MM» no está", "M, T"}},
        {"ResultadoAnterior", ResultadoAnterior, "M",
         {"no tiene docentes, grupos, contenidos (asignaturas) ni plantillas horarias",
          "resultado de una exportación anterior"}},
        {"DocumentoVacio", "<centro codigo=\"1\"/>", "M", {"no tiene docentes"}},
    };
    ui.fichero = fichero;
    ui.resultadoPlantillas.CodigoElegido = "M";
    ui.resultadoPlantillas.Lineas = {" 1 de 08:00 a 08:55"};
    ASSERT_EQ(Convertir(estado, ui), FinEjecucion::Finalizada);
    const auto antes = Instantanea(estado.CarpetaTablas);

    for (const CasoNoConvierte& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::ofstream(fichero, std::ios::binary | std::ios::trunc) << c.documento;
        ui.errores.clear();
        ui.resultadoPlantillas.CodigoElegido = c.plantilla;
        EXPECT_EQ(Convertir(estado, ui), FinEjecucion::Fallida);
        ASSERT_EQ(ui.errores.size(), 1u);
        for (const std::string& trozo : c.dice)
            EXPECT_NE(ui.errores[0].find(trozo), std::string::npos) << ui.errores[0];
        EXPECT_EQ(Instantanea(estado.CarpetaTablas), antes);
    }
}

// El mensaje del final cuenta lo que hizo la conversión: la plantilla, las
// preguntas, las filas por tabla y lo pasado por alto; el detalle, aparte.
TEST_F(EjecucionConversionEstado, ElFinalDiceLoQueHizo)
{
    std::ofstream(fichero, std::ios::binary | std::ios::trunc) << R"(<centro codigo="46000001">
  <docentes><docente apellido1="A" nombre="Ana" documento="1"/><docente apellido1="B" nombre="Bea" documento="2"/></docentes>
  <plantillas_horario><plantilla_horario codigo="M" turno="Mat"/><plantilla_horario codigo="T"/></plantillas_horario>
  <ocupaciones><ocupacion codigo="99" nombre_val="Guardia" nombre_cas="Guardia"/>
    <ocupacion codigo="97" nombre_val="Reunio" nombre_cas="Reunion"/></ocupaciones>
  <horarios_ocupaciones>
    <horario_ocupacion ocupacion="99" docente="1" plantilla="M"/>
    <horario_ocupacion ocupacion="98" docente="3" plantilla="M"/>
  </horarios_ocupaciones>
</centro>
)";
    ui.fichero = fichero;
    ui.resultadoPlantillas.CodigoElegido = "M";
    ui.resultadoPlantillas.TurnoElegido = "Mat";
    ui.resultadoPlantillas.Lineas = {" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50"};
    ASSERT_EQ(Convertir(estado, ui), FinEjecucion::Finalizada);
    ASSERT_EQ(ui.finales.size(), 1u);
    const MensajeFinal& f = ui.finales[0];
    EXPECT_EQ(f.mensaje, "Proceso finalizado");
    for (const char* trozo : {"Plantilla horaria: M, turno Mat, 2 sesiones por día.",
                              "¿Cargar los datos de todas las plantillas? No se ha preguntado",
                              "PROFT 2,", "DIASHORAST 14.",
                              "Entradas de horario pasadas por alto: 2",
                              "de ocupación, docente no encontrado: 1",
                              "de ocupación, ocupación no encontrada: 1"})
        EXPECT_NE(f.resumen.find(trozo), std::string::npos) << trozo << "\n" << f.resumen;
    EXPECT_NE(f.detalle.find("horario_ocupacion 2: docente no encontrado: \"3\""), std::string::npos) << f.detalle;
}

TEST_F(EjecucionConversionEstado, TrasUnFalloSePuedeRepetir)
{
    ui.fichero = fichero;
    ui.resultadoPlantillas.CodigoElegido = "M";
    ui.resultadoPlantillas.Lineas = {"xx de 08:00 a 08:55"};
    ASSERT_EQ(Convertir(estado, ui), FinEjecucion::Fallida);

    ui.resultadoPlantillas.Lineas = {" 1 de 08:00 a 08:55"};
    EXPECT_EQ(Convertir(estado, ui), FinEjecucion::Finalizada);
    EXPECT_EQ(ui.errores.size(), 1u);
}

} // namespace
} // namespace molvaren::pruebas
