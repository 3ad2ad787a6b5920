// La exportación de SOLUC a ITACA: qué sesiones salen de cada fila, el
// documento escrito, lo que se deja fuera y los fallos, que no tocan nada.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "PruebaExportacion.h"
#include "apoyo/NombreCaso.h"
#include "common/tablas/FicheroDbf.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// Sesión escrita, en pocas palabras: nombre y valores en orden.
std::string Resumen(const ElementoLeido& e)
{
    // Joins the element name and each attribute value, in document order, with "|". Attribute
    // names are dropped, so the expected strings depend on attribute order. An empty last value
    // leaves a trailing "|", as the empty idioma of group sessions does.
    std::string s = e.nombre;
    for (const auto& a : e.atributos)
        s += "|" + a.second;
    return s;
}

// Filas de clase y de tarea corrientes.
FilaSoluc Clase(int dia, int hora, std::string grupo = "1A", std::string asig = "MAT", std::string prof = "ANA",
                std::string aula = "A1")
{
    // A class row with TAREA fixed to "*479" and MARCO "0". Against the fixture tables, Clase(1,
    // 1) summarises as G + "L|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|": CLAVE, ENSENANZA and
    // CLAVECURSO of 1A, ABREV_ITACA of MAT, DNI of ANA and ABREV_ITACA of A1.
    return FilaSoluc{asig, "*479", dia, hora, "0", grupo, prof, aula};
}
FilaSoluc Tarea(int dia, int hora, std::string prof = "LUIS", std::string asig = "GUARD")
{
    // A task row has TAREA equal to ASIG and no group or classroom; the default GUARD is the
    // ASIGNOMT entry with ESTAREA set, so it becomes an occupation with ocupacion OC-7.
    return FilaSoluc{asig, asig, dia, hora, "0", "", prof, ""};
}

// One case: SOLUC rows, the sessions written, the rows left out, and the count of rows with no day
// or hour.
struct CasoFilas {
    const char* nombre;
    std::vector<FilaSoluc> filas;
    std::vector<std::string> sesiones;    // Resumen de cada elemento, en orden
    std::vector<std::string> omitidas;    // "fila:motivo:código"
    // Rows whose DIA or HORA is 0, as in DiaCeroNoSeExporta, where both rows count here and
    // nothing is written.
    size_t sinColocar = 0;
};

std::string Omitida(const SesionOmitida& o)
{
    // Builds the "fila:motivo:código" form; fila is the SOLUC row numbered from 1, so an unknown
    // group in the first row gives "1:0:9Z".
    return std::to_string(o.fila) + ":" + std::to_string(static_cast<int>(o.motivo)) + ":" + o.codigo;
}

// Expected prefixes: the section element name followed by the plantilla value M, the code the
// fixture chooses.
const std::string G = "horario_grupo|M|";
const std::string O = "horario_ocupacion|M|";
const std::string Motivo[] = {"0", "1", "2", "3", "4"};   // Grupo, Asignatura, Tarea, Profesor, Tramo

class Filas : public PruebaExportacion, public ::testing::WithParamInterface<CasoFilas> {};

TEST_P(Filas, SesionesYOmitidas)
{
    const CasoFilas& c = GetParam();
    Soluc(c.filas);
    // Sin ninguna sesión no se escribe nada, pero se cuenta igual por qué.
    const FinEjecucion esperado = c.sesiones.empty() ? FinEjecucion::Fallida : FinEjecucion::Finalizada;
    // ASSERT stops the case on the wrong outcome and shows the first error, since the file and
    // counts checked below would not mean anything then.
    ASSERT_EQ(Exportar(), esperado) << (ui.errores.empty() ? "" : ui.errores[0]);
    EXPECT_EQ(std::filesystem::exists(Resultado()), !c.sesiones.empty());
    std::vector<std::string> sesiones;
    // All group sessions are read before all occupation sessions, so every expected list puts the
    // horario_grupo summaries first, whatever the SOLUC order.
    if (std::filesystem::exists(Resultado()))
        for (const char* seccion : {"horario_grupo", "horario_ocupacion"})
            for (const ElementoLeido& e : Sesiones(seccion))
                sesiones.push_back(Resumen(e));
    EXPECT_EQ(sesiones, c.sesiones);
    std::vector<std::string> omitidas;
    for (const SesionOmitida& o : informe.sesiones.omitidas)
        omitidas.push_back(Omitida(o));
    EXPECT_EQ(omitidas, c.omitidas);
    EXPECT_EQ(informe.sesiones.sinColocar, c.sinColocar);
}

// Worked cases: HORA 3 picks the third grid line, " 4 de 10:10 a 11:05", so sesion_orden is 4. DIA
// 8 finds hour 2 but gets no letter. An unknown teacher or classroom in a class only empties that
// attribute, while an unknown task teacher omits the row with motivo 3. MARCO "0XYZ" still finds
// hour 1, but an empty MARCO is omitted with code "HORA 1, MARCO ". With both group and subject
// unknown, only the group is reported.
INSTANTIATE_TEST_SUITE_P(
    Exportacion, Filas,
    ::testing::Values(
        CasoFilas{"ClaseCompleta", {Clase(1, 1)}, {G + "L|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|"}, {}},
        // HORA es la posición en la rejilla; sesion_orden, el orden de ITACA.
        CasoFilas{"HoraTresEsElOrdenCuatro", {Clase(5, 3)}, {G + "V|4|10:10|11:05|G1A|3|C1|1001|11111111A|AULA-1|"}, {}},
        CasoFilas{"LetrasDeLosSieteDias",
                  {Clase(1, 1), Clase(2, 1), Clase(3, 1), Clase(4, 1), Clase(5, 1), Clase(6, 1), Clase(7, 1)},
                  {G + "L|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "M|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "X|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "J|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "V|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "S|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "D|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|"},
                  {}},
        CasoFilas{"DiaCeroNoSeExporta", {Clase(0, 1), Tarea(0, 2)}, {}, {}, 2},
        CasoFilas{"HoraCeroNoSeExporta", {Clase(1, 0), Tarea(2, 0)}, {}, {}, 2},
        // La rejilla tiene los siete días: el 8 encuentra su hora y sale sin letra.
        CasoFilas{"DiaOchoSinLetra", {Clase(8, 2)}, {G + "|2|08:55|09:50|G1A|3|C1|1001|11111111A|AULA-1|"}, {}},
        CasoFilas{"ProfesorDesconocidoEnClase", {Clase(1, 1, "1A", "MAT", "NADIE")},
                  {G + "L|1|08:00|08:55|G1A|3|C1|1001||AULA-1|"}, {}},
        CasoFilas{"AulaDesconocida", {Clase(1, 1, "1A", "MAT", "ANA", "A9")},
                  {G + "L|1|08:00|08:55|G1A|3|C1|1001|11111111A||"}, {}},
        CasoFilas{"ProfesorDesconocidoEnTarea", {Tarea(1, 1, "NADIE"), Tarea(1, 2)},
                  {O + "L|2|08:55|09:50|22222222B|5|OC-7"}, {"1:" + Motivo[3] + ":NADIE"}},
        CasoFilas{"TareaConProfesor", {Tarea(3, 1, "ANA")}, {O + "X|1|08:00|08:55|11111111A|3|OC-7"}, {}},
        CasoFilas{"MarcoDeVariosCaracteres", {FilaSoluc{"MAT", "", 1, 1, "0XYZ", "2B", "LUIS", "A1"}},
                  {G + "L|1|08:00|08:55|G2B|5|C2|1001|22222222B|AULA-1|"}, {}},
        CasoFilas{"MarcoVacio", {FilaSoluc{"MAT", "", 1, 1, "", "2B", "LUIS", "A1"}}, {},
                  {"1:" + Motivo[4] + ":HORA 1, MARCO "}},
        CasoFilas{"DosFilasParaUnHueco", {Clase(2, 2), Clase(2, 2, "2B", "LEN", "LUIS")},
                  {G + "M|2|08:55|09:50|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "M|2|08:55|09:50|G2B|5|C2|1002|22222222B|AULA-1|"},
                  {}},
        CasoFilas{"GrupoDesconocido", {Clase(1, 1, "9Z")}, {}, {"1:" + Motivo[0] + ":9Z"}},
        // Las búsquedas distinguen mayúsculas.
        CasoFilas{"GrupoEnMinusculas", {Clase(1, 1, "1a")}, {}, {"1:" + Motivo[0] + ":1a"}},
        CasoFilas{"AsignaturaDesconocida", {Clase(1, 1, "1A", "FIS")}, {}, {"1:" + Motivo[1] + ":FIS"}},
        CasoFilas{"TareaDesconocida", {Tarea(1, 1, "LUIS", "RECREO")}, {}, {"1:" + Motivo[2] + ":RECREO"}},
        CasoFilas{"HoraFueraDeLaRejilla", {Clase(1, 4)}, {}, {"1:" + Motivo[4] + ":HORA 4, MARCO 0"}},
        // El primer paso que falla es el que se cuenta.
        CasoFilas{"GrupoYAsignaturaDesconocidos", {Clase(1, 1, "9Z", "FIS")}, {}, {"1:" + Motivo[0] + ":9Z"}},
        // Nada pasa de una fila a la siguiente.
        CasoFilas{"SinArrastreEntreFilas", {Clase(1, 1), Clase(1, 2, "2B", "LEN", "NADIE", "A9")},
                  {G + "L|1|08:00|08:55|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "L|2|08:55|09:50|G2B|5|C2|1002|||"},
                  {}},
        // Clases y tareas mezcladas: cada sección en el orden de SOLUC.
        CasoFilas{"SeccionesEnOrdenDeSoluc", {Tarea(1, 3), Clase(1, 2), Tarea(1, 1, "ANA"), Clase(1, 1, "2B")},
                  {G + "L|2|08:55|09:50|G1A|3|C1|1001|11111111A|AULA-1|",
                   G + "L|1|08:00|08:55|G2B|5|C2|1001|11111111A|AULA-1|", O + "L|4|10:10|11:05|22222222B|5|OC-7",
                   O + "L|1|08:00|08:55|11111111A|3|OC-7"},
                  {}}),
    [](const ::testing::TestParamInfo<CasoFilas>& i) { return std::string(i.param.nombre); });

// DIA y HORA se leen como números sea cual sea el tipo del campo; una hora
// guardada "3.0000" busca "3" en DIASHORAST.
class TiposNumericos : public PruebaExportacion, public ::testing::WithParamInterface<char> {};

// The same three rows are stored with DIA and HORA as integer, float, numeric text with four
// decimals or float text with two. Clase(4, 3) must give J and sesion_orden 4, Tarea(2, 2) must
// give M from 08:55, and Clase(0, 1) is counted as unplaced.
TEST_P(TiposNumericos, DiaYHoraSeLeenComoNumeros)
{
    Soluc({Clase(4, 3), Tarea(2, 2), Clase(0, 1)}, GetParam());
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const auto grupo = Sesiones("horario_grupo");
    ASSERT_EQ(grupo.size(), 1u);
    EXPECT_EQ(grupo[0].Valor("dia_semana"), "J");
    EXPECT_EQ(grupo[0].Valor("sesion_orden"), "4");
    const auto ocupacion = Sesiones("horario_ocupacion");
    ASSERT_EQ(ocupacion.size(), 1u);
    EXPECT_EQ(ocupacion[0].Valor("dia_semana"), "M");
    EXPECT_EQ(ocupacion[0].Valor("hora_desde"), "08:55");
    EXPECT_TRUE(informe.sesiones.omitidas.empty());
    // The DIA 0 row is unplaced rather than omitted, whatever the field type.
    EXPECT_EQ(informe.sesiones.sinColocar, 1u);
}

// Case names for the four field types; any character other than I, O or N falls to FlotanteF.
INSTANTIATE_TEST_SUITE_P(Exportacion, TiposNumericos, ::testing::Values('I', 'O', 'N', 'F'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(i.param == 'I'   ? "Entero"
                                                : i.param == 'O' ? "RealNivel7"
                                                : i.param == 'N' ? "NumericoConDecimales"
                                                                 : "FlotanteF");
                         });

// Checks the whole written document for one class and one task. The five elements are centro,
// horarios_grupo, the group session, horarios_ocupaciones and the occupation session, each with
// its attributes in a fixed order.
TEST_F(PruebaExportacion, RaizYSeccionesDelDocumento)
{
    Soluc({Clase(1, 1), Tarea(1, 2)});
    // The course dialog is scripted to return 2025, which must appear as the centro curso and in
    // Elecciones.CursoDestino.
    ui.cursoTocado = true;
    ui.curso = "2025";
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada);
    const auto elementos = ElementosDe(LeerFichero(Resultado()));
    ASSERT_EQ(elementos.size(), 5u);
    const ElementoLeido& centro = elementos[0];
    EXPECT_EQ(centro.nombre, "centro");
    EXPECT_EQ(centro.Nombres(),
              (std::vector<std::string>{"codigo", "denominacion", "curso", "fecha_exportacion", "version"}));
    // codigo and denominacion come from the fixture's source document centro/para_exportar.xml.
    EXPECT_EQ(centro.Valor("codigo"), "46001234");
    EXPECT_EQ(centro.Valor("denominacion"), "IES Prueba");
    EXPECT_EQ(centro.Valor("curso"), "2025");
    EXPECT_EQ(centro.Valor("version"), "1.2");
    // Fecha corta y hora larga de la máquina; en un Windows en español la
    // hora no lleva cero delante (2:05:09).
    EXPECT_TRUE(std::regex_match(centro.Valor("fecha_exportacion"),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d?\d:\d\d:\d\d)")))
        << centro.Valor("fecha_exportacion");
    EXPECT_EQ(elementos[1].nombre, "horarios_grupo");
    EXPECT_EQ(elementos[2].Nombres(),
              (std::vector<std::string>{"plantilla", "dia_semana", "sesion_orden", "hora_desde", "hora_hasta", "grupo",
                                        "ensenanza", "curso", "contenido", "docente", "aula", "idioma"}));
    // idioma is written even when empty, so Valor returns "" here, not "<falta>".
    EXPECT_EQ(elementos[2].Valor("idioma"), "");
    EXPECT_EQ(elementos[3].nombre, "horarios_ocupaciones");
    EXPECT_EQ(elementos[4].Nombres(), (std::vector<std::string>{"plantilla", "dia_semana", "sesion_orden",
                                                                "hora_desde", "hora_hasta", "docente", "ensenanza",
                                                                "ocupacion"}));
    // Sin nada más: las secciones del documento leído no pasan.
    const std::string texto = LeerFichero(Resultado());
    // Neither the template section of the source nor the attribute spelling fechaExportacion is
    // carried into the result.
    EXPECT_EQ(texto.find("plantillas_horario"), std::string::npos);
    EXPECT_EQ(texto.find("fechaExportacion"), std::string::npos);

    // El curso del documento, si el usuario no lo cambia.
    EXPECT_EQ(estado.Elecciones.CursoDestino, "2025");
    // The course dialog opens exactly once, and the template dialog once, recorded with mode 2.
    EXPECT_EQ(ui.dialogosCurso, 1);
    EXPECT_EQ(ui.modosPlantillas, std::vector<int>{2});
    // Debajo, la copia de seguridad con la rejilla de antes.
    EXPECT_EQ(ui.mensajes.back().rfind("Proceso finalizado\n\nSe ha escrito el documento «" + Resultado().string() +
                                           "»\ncon 1 sesión de grupo y 1 sesión de ocupación.\n\nLo que había antes se "
                                           "ha guardado como copia de seguridad ",
                                       0),
              0u)
        << ui.mensajes.back();
    // The report holds the written path and one session of each kind, matching the counts in the
    // message above.
    EXPECT_EQ(informe.documentoEscrito, Resultado());
    EXPECT_EQ(informe.sesiones.grupo, 1u);
    EXPECT_EQ(informe.sesiones.ocupacion, 1u);
}

// Un documento sin ninguna sesión borraría en ITACA el horario entero: una
// SOLUC vacía, sin colocar o que no se puede traducir no escribe nada, y el
// mensaje dice por qué, antes del diálogo del curso.
struct CasoSinSesiones {
    // A SOLUC that yields no session, and the fragments its single error message must contain.
    const char* nombre;
    std::vector<FilaSoluc> filas;
    std::vector<std::string> enMensaje;
};

class SinSesiones : public PruebaExportacion, public ::testing::WithParamInterface<CasoSinSesiones> {};

TEST_P(SinSesiones, NoEscribeNadaYDicePorQue)
{
    const CasoSinSesiones& c = GetParam();
    Soluc(c.filas);
    // An earlier result file, plus a snapshot of ktemp taken before running, lets the test prove
    // that the failure writes nothing, not even the DIASHORAST rebuild.
    EscribirFichero(Resultado(), "resultado anterior");
    const auto antes = Instantanea(ktemp);
    estado.ModoIncrustado = true;

    EXPECT_EQ(Exportar(), FinEjecucion::Fallida);
    EXPECT_EQ(Instantanea(ktemp), antes);
    EXPECT_EQ(LeerFichero(Resultado()), "resultado anterior");
    // Se sabe antes de preguntar el curso.
    EXPECT_EQ(ui.dialogosCurso, 0);
    // Las cuentas son las de SOLUC entera: sólo se guardan las primeras de
    // cada motivo, pero se cuentan todas.
    EXPECT_EQ(informe.sesiones.TotalOmitidas() + informe.sesiones.sinColocar, c.filas.size());
    // Exactly one error carries the whole explanation, and no end-of-process message follows it.
    ASSERT_EQ(ui.errores.size(), 1u);
    for (const std::string& trozo : c.enMensaje)
        EXPECT_NE(ui.errores[0].find(trozo), std::string::npos) << trozo << "\n" << ui.errores[0];
    EXPECT_TRUE(ui.mensajes.empty());
}

// NadaSeTraduce adds up to its four rows: one unknown group, one task with an unknown teacher, one
// HORA 4 outside the three-line grid and one DIA 0 row left unplaced.
INSTANTIATE_TEST_SUITE_P(
    Exportacion, SinSesiones,
    ::testing::Values(
        CasoSinSesiones{"SolucVacia", {}, {"No se ha exportado nada", "SOLUC no tiene ninguna fila"}},
        CasoSinSesiones{"NadaColocado", {Clase(0, 1), Clase(1, 0)},
                        {"De sus 2 sesiones:\n  2 sesiones: sin colocar (sin día u hora)", "guárdelo"}},
        CasoSinSesiones{"NadaSeTraduce", {Clase(1, 1, "9Z"), Tarea(1, 1, "NADIE"), Clase(1, 4), Clase(0, 1)},
                        {"De sus 4 sesiones:\n  1 sesión: sin colocar",
                         "\n  1 sesión: el grupo no está entre los que se dieron a Horavex",
                         "\n  1 sesión: el profesor de la ocupación no está entre los que se dieron a Horavex",
                         "\n  1 sesión: la hora no está en la rejilla de la plantilla elegida",
                         "Lo más probable", "Restaurar copia", "quedan como estaban"}}),
    [](const ::testing::TestParamInfo<CasoSinSesiones>& i) { return std::string(i.param.nombre); });

TEST_F(PruebaExportacion, LoDejadoFueraSeDiceAlFinal)
{
    // Five rows: Clase(1, 1) is written. Groups 9Z and 8Y are unknown, the task teacher NADIE is
    // unknown, and HORA 4 is outside the grid, so four rows are left out and counted by reason in
    // the closing message.
    Soluc({Clase(1, 1), Clase(1, 1, "9Z"), Clase(1, 2, "8Y"), Tarea(1, 1, "NADIE"), Clase(1, 4)});
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada);
    const std::string& fin = ui.mensajes.back();
    // The message is cut before the backup paragraph, so only the part that depends on the rows is
    // compared; singular and plural follow each count.
    EXPECT_EQ(fin.substr(0, fin.find("\n\nLo que había antes")), "Proceso finalizado\n\nSe ha escrito el documento «" + Resultado().string() +
                   "»\ncon 1 sesión de grupo y 0 sesiones de ocupación.\n\n"
                   "Se han dejado fuera 4 sesiones que no se han podido traducir a ITACA:\n"
                   "  2 sesiones: el grupo no está entre los que se dieron a Horavex (CODGRUPO, en GRUPOST)\n"
                   "  1 sesión: el profesor de la ocupación no está entre los que se dieron a Horavex (PROF, en PROFT)\n"
                   "  1 sesión: la hora no está en la rejilla de la plantilla elegida (HORA y MARCO, en DIASHORAST)");
}

// After a successful export DIASHORAST is rebuilt from template M: seven days times its three
// lines gives 21 rows. Day names follow the chosen language, and the choice is stored in
// Elecciones.
TEST_F(PruebaExportacion, RehaceDiasHorasConLaPlantillaYElIdioma)
{
    Soluc({Clase(1, 1)});
    estado.Elecciones.IdiomaTextos = Idioma::Castellano;
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada);
    Tabla dias = LeerDbf(ktemp / "DIASHORAST.DBF", "DIASHORAST");
    EXPECT_EQ(dias.NumFilas(), 21u);
    dias.Primero();
    EXPECT_EQ(dias.LeerTexto("TEXTODIA"), "Lunes");
    EXPECT_EQ(dias.LeerTexto("MARCOXML"), "M");
    EXPECT_EQ(estado.Elecciones.PlantillaElegida, "M");
    EXPECT_EQ(estado.Elecciones.LineasSesion, LineasM);
}

TEST_F(PruebaExportacion, FaltaElFicheroOLaSolucion)
{
    // Sin SOLUC.
    ASSERT_EQ(Exportar(), FinEjecucion::Rechazada);
    // Without SOLUC.DBF the export is rejected with one message naming the path it looked for.
    EXPECT_EQ(ui.mensajes, (std::vector<std::string>{"No existe archivo XML o Solución.\n\nNo existe la solución de "
                                                     "Horavex «" + (ktemp / "SOLUC.DBF").string() +
                                                         "»: Horavex aún no ha guardado ningún horario en esta carpeta."}));
    // Cancelado en el primer clic, incrustado: no es una falta ni un error.
    Soluc({Clase(1, 1)});
    // A fresh state and an interaction with nothing scripted, unlike the fixture's ui with its
    // source file and template M. The run ends Cancelada, with neither rejection nor error, and
    // writes no result.
    EstadoPrograma otro;
    otro.CarpetaTablas = ktemp;
    otro.ModoIncrustado = true;
    InteraccionGuionada cancela;
    const ResultadoExportacion cancelada = EjecutarExportacion(otro, cancela);
    EXPECT_EQ(cancelada.fin, FinEjecucion::Cancelada);
    EXPECT_FALSE(cancelada.rechazo);
    EXPECT_TRUE(cancelada.error.empty());
    EXPECT_FALSE(std::filesystem::exists(Resultado()));
}

// Cualquier fallo deja las tablas y un resultado anterior como estaban.
struct CasoFallo {
    // One way to make the export fail and a fragment of the single expected error; an empty
    // documento keeps the fixture's source.
    const char* nombre;
    std::string documento;          // vacío: el de siempre
    bool solucSinMarco = false;
    bool sinAsigt = false;
    bool destinoEsCarpeta = false;
    std::string enError;
};

class Fallos : public PruebaExportacion, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(Fallos, NoCambiaNada)
{
    const CasoFallo& c = GetParam();
    if (!c.documento.empty())
        Documento(c.documento);
    if (c.solucSinMarco) {
        // SOLUC is written with every field that Soluc writes except MARCO.
        Tabla s("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0}, {"TAREA", TipoCampo::Caracter, 10, 0},
                          {"DIA", TipoCampo::Entero, 4, 0}, {"HORA", TipoCampo::Entero, 4, 0},
                          {"CODGRUPO", TipoCampo::Caracter, 10, 0}, {"PROF", TipoCampo::Caracter, 10, 0},
                          {"AULA", TipoCampo::Caracter, 10, 0}});
        EscribirDbf(s, ktemp / "SOLUC.DBF");
    } else {
        Soluc({Clase(1, 1)});
    }
    // Removing ASIGT.DBF after the fixture created it, or making the result path a folder, forces
    // a failure when reading the tables or when writing the document.
    if (c.sinAsigt)
        std::filesystem::remove(ktemp / "ASIGT.DBF");
    if (c.destinoEsCarpeta)
        std::filesystem::create_directory(Resultado());
    else
        EscribirFichero(Resultado(), "resultado anterior");
    // The snapshot is taken after all setup, so any change the export makes to the tables folder
    // shows up.
    const auto antes = Instantanea(ktemp);

    EXPECT_EQ(Exportar(), FinEjecucion::Fallida);
    ASSERT_EQ(ui.errores.size(), 1u);
    EXPECT_NE(ui.errores[0].find(c.enError), std::string::npos) << ui.errores[0];
    EXPECT_EQ(Instantanea(ktemp), antes);
    // A folder in place of the result has no earlier text to compare.
    if (!c.destinoEsCarpeta) {
        EXPECT_EQ(LeerFichero(Resultado()), "resultado anterior");
    }
    // Sólo el documento, su resultado (o carpeta) y la carpeta de tablas.
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Exportacion, Fallos,
    ::testing::Values(CasoFallo{"DocumentoQueNoEsXml", "<centro><sin cerrar", false, false, false, "no es un documento XML"},
                      CasoFallo{"RaizQueNoEsCentro", "<?xml version=\"1.0\"?><escuela codigo=\"1\"/>", false, false,
                                false, "no es un documento de ITACA"},
                      CasoFallo{"SolucSinMarco", "", true, false, false, "el campo MARCO"},
                      CasoFallo{"FaltaAsigt", "", false, true, false, "ASIGT"},
                      CasoFallo{"NoSePuedeEscribirElResultado", "", false, false, true, "ResultadoHoravexhorario.xml"}),
    [](const ::testing::TestParamInfo<CasoFallo>& i) { return std::string(i.param.nombre); });

// Un descuido en el diálogo de plantillas no puede vaciar ni correr de hora
// el horario: sin plantilla, con una que el documento no tiene o con un
// documento sin plantillas no se escribe nada; con otra que la de las tablas,
// sólo si el usuario dice que sí.
struct CasoPlantilla {
    // One choice from the template dialog, the optional answer to the other-template question, the
    // expected outcome and the error fragment.
    const char* nombre;
    std::string codigo;                  // lo elegido en el diálogo
    std::optional<bool> respuesta;       // a la pregunta de otra plantilla
    FinEjecucion fin;
    std::string enError;
    bool documentoSinPlantillas = false;
};

class PlantillaElegida : public PruebaExportacion, public ::testing::WithParamInterface<CasoPlantilla> {};

TEST_P(PlantillaElegida, NadaCambiaSinUnaPlantillaValida)
{
    const CasoPlantilla& c = GetParam();
    // This source has no template section, so even M, the template of the tables, cannot be found.
    if (c.documentoSinPlantillas)
        Documento(DatoPrueba("centro/resultado_exportacion.xml"));
    Soluc({Clase(1, 1)});
    EscribirFichero(Resultado(), "resultado anterior");
    const auto antes = Instantanea(ktemp);
    ui.resultadoPlantillas.CodigoElegido = c.codigo;
    // An answer is scripted only for the cases that expect the question.
    if (c.respuesta)
        ui.respuestas.push_back(*c.respuesta);

    EXPECT_EQ(Exportar(), c.fin) << (ui.errores.empty() ? "" : ui.errores[0]);
    // Only a finished export both replaces the earlier result and changes ktemp; OtraContestandoNo
    // ends Cancelada and leaves both as they were.
    const bool escrito = c.fin == FinEjecucion::Finalizada;
    EXPECT_EQ(LeerFichero(Resultado()) == "resultado anterior", !escrito);
    EXPECT_EQ(Instantanea(ktemp) == antes, !escrito);
    if (c.enError.empty()) {
        EXPECT_TRUE(ui.errores.empty());
    } else {
        ASSERT_EQ(ui.errores.size(), 1u);
        EXPECT_NE(ui.errores[0].find(c.enError), std::string::npos) << ui.errores[0];
    }
    // La pregunta sólo llega con otra plantilla del documento, y nombra las dos.
    if (c.respuesta) {
        ASSERT_EQ(ui.preguntasConTipo.size(), 1u);
        EXPECT_EQ(ui.preguntasConTipo[0].tipo, TipoPregunta::OtraPlantilla);
        // M is the template the fixture records in DIASHORAST through MARCOXML, and V is the one
        // chosen in the dialog; the question must name both.
        EXPECT_NE(ui.preguntas[0].find("«M»"), std::string::npos) << ui.preguntas[0];
        EXPECT_NE(ui.preguntas[0].find("«V»"), std::string::npos) << ui.preguntas[0];
    } else {
        EXPECT_TRUE(ui.preguntas.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exportacion, PlantillaElegida,
    ::testing::Values(
        CasoPlantilla{"LaDeLasTablas", "M", std::nullopt, FinEjecucion::Finalizada, ""},
        CasoPlantilla{"Ninguna", "", std::nullopt, FinEjecucion::Fallida, "No se ha elegido ninguna plantilla"},
        CasoPlantilla{"QueElDocumentoNoTiene", "X", std::nullopt, FinEjecucion::Fallida,
                      "La plantilla horaria «X» no está en el documento"},
        CasoPlantilla{"OtraContestandoNo", "V", false, FinEjecucion::Cancelada, ""},
        CasoPlantilla{"OtraContestandoSi", "V", true, FinEjecucion::Finalizada, ""},
        // El resultado de una exportación anterior, elegido como origen.
        CasoPlantilla{"DocumentoSinPlantillas", "M", std::nullopt, FinEjecucion::Fallida,
                      "no tiene plantillas horarias", true}),
    [](const ::testing::TestParamInfo<CasoPlantilla>& i) { return std::string(i.param.nombre); });

// El fichero escrito sigue la declaración y la codificación del leído, y
// conserva lo que había fuera de la raíz.
struct CasoCodificacion {
    // One source document with the expected start, denomination bytes and ending of the written
    // file.
    const char* nombre;
    std::string documento;          // bytes del fichero leído
    std::string principio;          // con lo que empieza el escrito
    std::string denominacion;       // bytes de la denominación escrita
    std::string final;              // con lo que acaba
};

class Codificaciones : public PruebaExportacion, public ::testing::WithParamInterface<CasoCodificacion> {};

// The written file keeps the source's declaration, and the comments and processing instructions
// outside the root, and writes the denomination bytes unchanged.
TEST_P(Codificaciones, DeclaracionYBytes)
{
    const CasoCodificacion& c = GetParam();
    Documento(c.documento);
    Soluc({Clase(1, 1)});
    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const std::string texto = LeerFichero(Resultado());
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(texto.rfind(c.principio, 0), 0u) << texto;
    EXPECT_NE(texto.find("denominacion=\"" + c.denominacion + "\""), std::string::npos) << texto;
    // Guards the suffix substr below, which would throw on a file shorter than the expected
    // ending.
    ASSERT_GE(texto.size(), c.final.size());
    EXPECT_EQ(texto.substr(texto.size() - c.final.size()), c.final) << texto;
}

// In Latin1 the trailing comment is moved before <centro>, so the file ends with </centro> and a
// newline. In Utf8 the processing instruction gets its own line, and with no task rows the
// occupations section is an empty element. Without a declaration, none is added.
INSTANTIATE_TEST_SUITE_P(
    Exportacion, Codificaciones,
    ::testing::Values(
        CasoCodificacion{"Latin1",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- de ITACA -->\n"
                         "<centro codigo=\"1\" denominacion=\"IES Ausi\xE0s\" curso=\"2023\" version=\"1\">"
                         "<plantillas_horario><plantilla_horario codigo=\"M\"/></plantillas_horario></centro>\n"
                         "<!-- fin -->\n",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- de ITACA -->\n<!-- fin -->\n"
                         "<centro codigo=\"1\"",
                         "IES Ausi\xE0s", "</centro>\n"},
        CasoCodificacion{"Utf8",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?estilo tipo=\"a\"?>"
                         "<centro codigo=\"1\" denominacion=\"IES Ausiàs\" curso=\"2023\" version=\"1\">"
                         "<plantillas_horario><plantilla_horario codigo=\"M\"/></plantillas_horario></centro>",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?estilo tipo=\"a\"?>\n<centro ", "IES Ausiàs",
                         "<horarios_ocupaciones/></centro>\n"},
        CasoCodificacion{"SinDeclaracion",
                         "<centro codigo=\"1\" denominacion=\"IES Ausiàs\" curso=\"2023\" version=\"1\">"
                         "<plantillas_horario><plantilla_horario codigo=\"M\"/></plantillas_horario></centro>",
                         "<centro codigo=\"1\" denominacion=", "IES Ausiàs", "</centro>\n"}),
    [](const ::testing::TestParamInfo<CasoCodificacion>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
