// La conversión entera sobre la muestra del proyecto, leyendo después las
// tablas de los ficheros; y los fallos, que no deben tocar ninguna tabla.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "apoyo/InteraccionGuionada.h"
#include "apoyo/NombreCaso.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/programa/EstadoPrograma.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/ListaTextos.h"
#include "conversion/CargarHorariosOcupacion.h"
#include "conversion/CuentaConversion.h"
#include "conversion/EjecucionConversion.h"
#include "PruebaPaso.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;

// Sample document found under the project root given by MOLVAREN_RAIZ.
const std::filesystem::path Muestra = std::filesystem::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

// Reads one field from every row of a written DBF file, in file order; the table name gives both
// the file name and the name passed to LeerDbf.
std::vector<std::string> ColumnaDbf(const std::filesystem::path& carpeta, const std::string& tabla,
                                    const std::string& campo)
{
    Tabla t = LeerDbf(carpeta / (tabla + ".DBF"), tabla);
    std::vector<std::string> v;
    for (t.Primero(); !t.Fin(); t.Siguiente())
        v.push_back(t.LeerTexto(campo));
    return v;
}

// Runs the whole conversion into a temporary folder with a scripted user, so tests can read back
// the files on disk and what the user was shown.
class CadenaConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        estado.CarpetaTablas = carpeta;
        // El diálogo de plantillas tal como lo vería el usuario, que acepta
        // la primera plantilla.
        ui.plantillas = [this](const PeticionPlantillas& p) {
            ModeloPlantillas m(p);
            m.Activar();
            ResultadoPlantillas r = m.Resultado();
            if (lineasForzadas)
                r.Lineas = *lineasForzadas;
            return r;
        };
    }

    void TearDown() override
    {
        // Only the extra files written beside the folder are removed here, and the error_code
        // makes a missing file or failed removal pass silently.
        std::error_code ec;
        for (const auto& f : ficherosExtra)
            std::filesystem::remove(f, ec);
    }

    // Stores the report and hands it, with its end message, to the scripted user, which records
    // the messages and errors a user would see; only the way the run ended is returned.
    FinEjecucion Convertir(const std::filesystem::path& fichero)
    {
        ui.fichero = fichero;
        informe = EjecutarConversion(estado, ui);
        ui.Contar(informe, MensajeFinConversion(informe));
        return informe.fin;
    }

    // Fuera de la carpeta de tablas, para no contarlo entre ellas.
    std::filesystem::path Escribir(const std::string& nombre, const std::string& contenido)
    {
        // For a tables folder named x the file becomes x-doc.xml beside it, sharing the prefix but
        // outside the folder.
        const auto f = carpeta.parent_path() / (carpeta.filename().string() + "-" + nombre);
        std::ofstream(f, std::ios::binary) << contenido;
        ficherosExtra.push_back(f);
        return f;
    }

    CarpetaTemporal temporal;
    // Declared after temporal because members are built in declaration order; placed above it,
    // this would read a folder not yet created.
    std::filesystem::path carpeta = temporal.Ruta();
    std::vector<std::filesystem::path> ficherosExtra;
    EstadoPrograma estado;
    InteraccionGuionada ui;
    ResultadoConversion informe;
    // Left empty, the template dialog's own session lines are used.
    std::optional<std::vector<std::string>> lineasForzadas;
};

TEST_F(CadenaConversion, MuestraEscribeCadaTablaComoDiceElDocumento)
{
    // On failure the first error is printed to show why the conversion stopped.
    ASSERT_EQ(Convertir(Muestra), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    EXPECT_EQ(ui.mensajes, (std::vector<std::string>{"Proceso finalizado"}));
    const DocumentoItaca doc = DocumentoItaca::Cargar(Muestra);

    // Cada tabla escrita se lee del fichero y cuenta lo que dice el informe.
    for (const auto& [tabla, filas] : informe.filasPorTabla) {
        // Each file's row count must match the report, and no MDX index file may sit beside any
        // table.
        EXPECT_EQ(LeerDbf(carpeta / (tabla + ".DBF"), tabla).NumFilas(), filas) << tabla;
        EXPECT_FALSE(std::filesystem::exists(carpeta / (tabla + ".MDX"))) << tabla;
    }

    // Profesores: uno por docente, en orden, con códigos únicos.
    const auto docentes = doc.Seleccionar("/centro/docentes/docente");
    // DNI values must match the docentes one by one, in document order.
    const auto dni = ColumnaDbf(carpeta, "PROFT", "DNI");
    ASSERT_EQ(dni.size(), docentes.size());
    for (size_t i = 0; i < dni.size(); ++i)
        EXPECT_EQ(dni[i], LeerAtributo(docentes[i], "documento"));
    // A leading zero survives only if the field is kept as text, not as a number.
    EXPECT_EQ(dni[0].substr(0, 1), "0");   // el cero delante se conserva
    // Codes are checked for uniqueness ignoring case, through the case-blind list.
    ListaSinMayusculas codigos;
    for (const auto& a : ColumnaDbf(carpeta, "PROFT", "ABREV")) {
        EXPECT_FALSE(codigos.Contiene(a)) << a;
        codigos.Anadir(a);
    }
    const auto nombres = ColumnaDbf(carpeta, "PROFT", "NOMBRE");
    // Expected name form: first surname, space, second surname, comma and space, first name.
    EXPECT_EQ(nombres[0], LeerAtributo(docentes[0], "apellido1") + " " + LeerAtributo(docentes[0], "apellido2") +
                              ", " + LeerAtributo(docentes[0], "nombre"));

    // Cursos: los que tienen padre o empiezan por cifra (PDC no entra).
    const auto estud = ColumnaDbf(carpeta, "CURSOST", "ESTUD");
    EXPECT_EQ(estud, (std::vector<std::string>{"1ESO", "2ESO", "3ESO", "4ESO", "1BACH", "2BACH", "1BACH-CT",
                                               "1BACH-HCS", "2BACH-CT", "2BACH-HCS"}));
    EXPECT_EQ(ColumnaDbf(carpeta, "CURSOST", "NIVEL")[0], "ESO");
    EXPECT_EQ(ColumnaDbf(carpeta, "CURSOST", "TURNO")[0], "M");

    // Grupos: todos con curso y tutor encontrados.
    const auto grupos = doc.Seleccionar("/centro/grupos/grupo");
    const auto clave = ColumnaDbf(carpeta, "GRUPOST", "CLAVE");
    ASSERT_EQ(clave.size(), grupos.size());
    for (size_t i = 0; i < clave.size(); ++i)
        EXPECT_EQ(clave[i], LeerAtributo(grupos[i], "codigo").substr(0, 10));
    for (const auto& c : ColumnaDbf(carpeta, "GRUPOST", "CLAVECURSO"))
        EXPECT_FALSE(c.empty());
    for (const auto& t : ColumnaDbf(carpeta, "GRUPOST", "TUTOR"))
        EXPECT_FALSE(t.empty());

    // Asignaturas: una por código de ITACA, en valenciano.
    std::vector<std::string> distintos;
    std::set<std::string> vistos;
    // Distinct subject codes in first-seen order; the table must start with exactly these, and may
    // hold further rows after them.
    for (const auto& c : doc.Seleccionar("/centro/contenidos/contenido"))
        if (vistos.insert(LeerAtributo(c, "codigo")).second)
            distintos.push_back(LeerAtributo(c, "codigo"));
    const auto asignaturas = ColumnaDbf(carpeta, "ASIGNOMT", "ABREV_ITACA");
    ASSERT_GE(asignaturas.size(), distintos.size());
    EXPECT_EQ(std::vector<std::string>(asignaturas.begin(), asignaturas.begin() + static_cast<long>(distintos.size())),
              distintos);
    EXPECT_EQ(ColumnaDbf(carpeta, "ASIGNOMT", "NOMBRE")[0], "Valenci\xE0: Llengua i Literatura");

    // Aulas: una por aula, códigos únicos.
    EXPECT_EQ(ColumnaDbf(carpeta, "AULAT", "ABREV").size(), doc.Seleccionar("/centro/aulas/aula").size());

    // Rejilla: seis sesiones el lunes en la primera plantilla (sin la 4).
    const auto primera = LeerAtributo(doc.Seleccionar("/centro/plantillas_horario/plantilla_horario")[0], "codigo");
    const auto textohor = ColumnaDbf(carpeta, "DIASHORAST", "TEXTOHOR");
    // The counts and texts checked here come from the sample document and must change with it.
    ASSERT_EQ(textohor.size(), 42u);
    EXPECT_EQ(textohor[21], "5-11:15-12:10");
    EXPECT_EQ(ColumnaDbf(carpeta, "DIASHORAST", "HORA")[21], "4");
    EXPECT_EQ(ColumnaDbf(carpeta, "DIASHORAST", "TEXTODIA")[0], "Dilluns");
    // Only the first grid row is checked to refer back to the first template's code.
    EXPECT_EQ(ColumnaDbf(carpeta, "DIASHORAST", "MARCOXML")[0], primera);
}

// ASIGT de la muestra, fila a fila, contra un modelo hecho aparte: la
// oferta (contenido a contenido, grupos de su curso en orden), cada fila con
// las entradas de la plantilla elegida que le tocan (el primer profesor en
// la fila de la oferta, los demás en filas añadidas al final, por orden de
// aparición), sin las filas que el horario no usa, y después una fila de
// tarea por profesor y ocupación. En la muestra todos los profesores están.
TEST_F(CadenaConversion, MuestraAsigtFilaAFila)
{
    ASSERT_EQ(Convertir(Muestra), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const DocumentoItaca doc = DocumentoItaca::Cargar(Muestra);
    // The template chosen by the dialog during the run, read back afterwards.
    const std::string plantilla = estado.Elecciones.PlantillaElegida;

    // Códigos de las tablas escritas.
    Tabla proft = LeerDbf(carpeta / "PROFT.DBF", "PROFT");
    Tabla aulat = LeerDbf(carpeta / "AULAT.DBF", "AULAT");
    Tabla asignomt = LeerDbf(carpeta / "ASIGNOMT.DBF", "ASIGNOMT");
    // Finds a row by the given fields and values and returns one of its fields, or an empty string
    // when nothing matches; several fields are separated by a semicolon, as in the duty lookup
    // below.
    auto codigo = [](Tabla& t, const char* campos, std::vector<std::string> valores, const char* campo) {
        return t.Localizar(campos, valores) ? t.LeerTexto(campo) : std::string();
    };

    struct Fila {
        std::string casig, cprof, cgrup, caula, clave, curso, asig, ctarea;
        double horas = 0;
    };
    // The offer model: for each contenido in document order, one row per group of its course in
    // GRUPOST order, with no teacher, room or hours yet.
    std::vector<Fila> oferta;
    const auto grupos = ColumnaDbf(carpeta, "GRUPOST", "ABREV");
    const auto clavesGrupo = ColumnaDbf(carpeta, "GRUPOST", "CLAVE");
    const auto cursosGrupo = ColumnaDbf(carpeta, "GRUPOST", "CLAVECURSO");
    for (const auto& c : doc.Seleccionar("/centro/contenidos/contenido")) {
        const std::string asig = LeerAtributo(c, "codigo"), curso = LeerAtributo(c, "curso");
        const std::string cod = codigo(asignomt, "ABREV_ITACA", {asig}, "COD");
        ASSERT_FALSE(cod.empty()) << asig;
        for (size_t g = 0; g < grupos.size(); ++g)
            if (cursosGrupo[g] == curso)
                oferta.push_back({cod, "", grupos[g], "", clavesGrupo[g], curso, asig, "*479"});
    }

    // Key is group|course|subject; try_emplace keeps the first offer row for a repeated key, so
    // the key always points to the earliest row.
    std::map<std::string, size_t> primeraDeClave;                 // clave -> fila de la oferta
    // Indexes below oferta.size() point into oferta; higher ones point into anadidas, offset by
    // oferta.size().
    std::map<std::pair<std::string, std::string>, size_t> deProfesor;   // (clave, profesor) -> fila
    std::vector<Fila> anadidas;
    // Marks offer rows that got a teacher; unmarked rows are left out of the expected table.
    std::vector<bool> usada(oferta.size(), false);
    for (size_t i = 0; i < oferta.size(); ++i)
        primeraDeClave.try_emplace(oferta[i].clave + "|" + oferta[i].curso + "|" + oferta[i].asig, i);
    size_t contadas = 0;
    // Entries of other templates, and entries with no matching offer row, are skipped and not
    // counted.
    for (const auto& e : doc.Seleccionar("/centro/horarios_grupo/horario_grupo")) {
        if (LeerAtributo(e, "plantilla") != plantilla)
            continue;
        const std::string clave =
            LeerAtributo(e, "grupo") + "|" + LeerAtributo(e, "curso") + "|" + LeerAtributo(e, "contenido");
        auto it = primeraDeClave.find(clave);
        if (it == primeraDeClave.end())
            continue;
        ++contadas;
        const std::string prof = codigo(proft, "DNI", {LeerAtributo(e, "docente")}, "ABREV");
        const std::string aula = codigo(aulat, "ABREV_ITACA", {LeerAtributo(e, "aula")}, "ABREV");
        ASSERT_FALSE(prof.empty());
        Fila* f = nullptr;
        // The same key and teacher again adds an hour to that teacher's row; the first teacher of
        // a key takes the offer row; each later teacher gets a copy appended with no room and zero
        // hours. For example, two entries for 1A|10|M by X and then Y give the offer row to X and
        // one added row to Y.
        if (auto p = deProfesor.find({clave, prof}); p != deProfesor.end()) {
            f = p->second < oferta.size() ? &oferta[p->second] : &anadidas[p->second - oferta.size()];
        } else if (!usada[it->second]) {
            usada[it->second] = true;
            deProfesor[{clave, prof}] = it->second;
            f = &oferta[it->second];
        } else {
            deProfesor[{clave, prof}] = oferta.size() + anadidas.size();
            Fila nueva = oferta[it->second];
            nueva.caula.clear();
            nueva.horas = 0;
            anadidas.push_back(nueva);
            f = &anadidas.back();
        }
        f->cprof = prof;
        f->horas += 1;
        // A row keeps the first non-empty room it meets; later entries never overwrite it.
        if (f->caula.empty())
            f->caula = aula;
    }
    // Expected order: used offer rows in their order, then the added rows in order of appearance.
    std::vector<Fila> esperadas;
    for (size_t i = 0; i < oferta.size(); ++i)
        if (usada[i])
            esperadas.push_back(oferta[i]);
    esperadas.insert(esperadas.end(), anadidas.begin(), anadidas.end());

    // One task row per (teacher, duty) pair, created at its first entry and given one hour per
    // entry; its subject code is the one flagged as a task for that duty.
    std::map<std::pair<std::string, std::string>, size_t> tarea;
    for (const auto& e : doc.Seleccionar("/centro/horarios_ocupaciones/horario_ocupacion")) {
        if (LeerAtributo(e, "plantilla") != plantilla)
            continue;
        const std::string ocup = LeerAtributo(e, "ocupacion");
        const std::string prof = codigo(proft, "DNI", {LeerAtributo(e, "docente")}, "ABREV");
        auto [p, nueva] = tarea.try_emplace({prof, ocup}, esperadas.size());
        if (nueva) {
            const std::string cod = codigo(asignomt, "ABREV_ITACA;ESTAREA", {ocup, "T"}, "COD");
            // Task rows carry no group, room, key or course, and the subject code also fills the
            // task field.
            esperadas.push_back({cod, prof, "", "", "", "", ocup, cod});
        }
        esperadas[p->second].horas += 1;
    }

    Tabla asigt = LeerDbf(carpeta / "ASIGT.DBF", "ASIGT");
    ASSERT_EQ(asigt.NumFilas(), esperadas.size());
    // Keeps the comparison meaningful: a sample whose entries were mostly skipped would match with
    // few rows.
    ASSERT_GT(contadas, 100u);
    size_t i = 0;
    for (asigt.Primero(); !asigt.Fin(); asigt.Siguiente(), ++i) {
        const Fila& f = esperadas[i];
        // Fields joined with | so a failure shows the whole row at once; sessions are compared
        // with PatronSesiones of the hour count.
        const std::string leida = asigt.LeerTexto("CASIG") + "|" + asigt.LeerTexto("CPROF") + "|" +
                                  asigt.LeerTexto("CGRUP") + "|" + asigt.LeerTexto("CAULA") + "|" +
                                  asigt.LeerTexto("CLAVE") + "|" + asigt.LeerTexto("CLAVECURSO") + "|" +
                                  asigt.LeerTexto("ASIG_ITACA") + "|" + asigt.LeerTexto("CTAREA") + "|" +
                                  asigt.LeerTexto("SESIONES");
        const std::string esperada = f.casig + "|" + f.cprof + "|" + f.cgrup + "|" + f.caula + "|" + f.clave + "|" +
                                     f.curso + "|" + f.asig + "|" + f.ctarea + "|" +
                                     PatronSesiones(static_cast<int64_t>(f.horas));
        EXPECT_EQ(leida, esperada) << "fila " << i + 1;
        EXPECT_EQ(asigt.LeerFlotante("HORAS"), f.horas) << "fila " << i + 1;
    }
    // The report must count exactly the entries the model counted.
    EXPECT_EQ(informe.registro.entradasGrupoContadas, contadas);
}

struct CasoFallo {
    const char* nombre;
    std::string contenido;                           // del fichero elegido
    std::optional<std::vector<std::string>> lineas;  // líneas de sesión forzadas
    std::string error;                               // trozo del mensaje
};

class FalloNoTocaTablas : public CadenaConversion, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloNoTocaTablas, TablasAnterioresIntactas)
{
    // A successful first run leaves at least six files to compare against; the failing run must
    // leave the snapshot equal.
    ASSERT_EQ(Convertir(Muestra), FinEjecucion::Finalizada);
    const auto antes = Instantanea(carpeta);
    ASSERT_GE(antes.size(), 6u);

    const CasoFallo& c = GetParam();
    lineasForzadas = c.lineas;
    // Empty content means the sample itself, which then fails only through the forced session
    // lines.
    const auto fichero = c.contenido.empty() ? Muestra : Escribir("doc.xml", c.contenido);
    // Output from the first run is cleared so only the failing run's messages and errors are
    // checked.
    ui.errores.clear();
    ui.mensajes.clear();
    EXPECT_EQ(Convertir(fichero), FinEjecucion::Fallida);
    ASSERT_EQ(ui.errores.size(), 1u);
    EXPECT_NE(ui.errores[0].find(c.error), std::string::npos) << ui.errores[0];
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_TRUE(Instantanea(carpeta) == antes);
}

// The final lambda turns each case's nombre into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cadena, FalloNoTocaTablas,
    ::testing::Values(
        CasoFallo{"NoEsXml", "esto no es XML <centro", std::nullopt, "doc.xml"},
        CasoFallo{"XmlCortado", "<?xml version=\"1.0\"?><centro><docentes><docente nombre=\"a\"/>", std::nullopt,
                  "doc.xml"},
        CasoFallo{"RaizQueNoEsCentro",
                  "<?xml version=\"1.0\"?><escuela><docentes><docente/><docente/></docentes></escuela>", std::nullopt,
                  "centro"},
        // La rejilla es el último paso: las tablas de los anteriores,
        // ya rehechas en memoria, tampoco llegan al disco.
        CasoFallo{"LineaDeSesionIlegible", "", std::vector<std::string>{" 1 de 08:00 a 08:55", "ab de 08:55 a 09:50"},
                  "'ab' no es un valor entero válido"},
        CasoFallo{"HoraSinCero", "", std::vector<std::string>{" 1 de 8:00 a 8:55"},
                  "'8:' no es un valor entero válido"}),
    [](const ::testing::TestParamInfo<CasoFallo>& i) { return std::string(i.param.nombre); });

struct CasoCancelar {
    const char* nombre;
    bool plantillas;                         // cancela el diálogo de plantillas
    std::optional<size_t> pregunta;          // o la pregunta número n
    std::optional<TipoPregunta> tipo;        // la que se cancela
    size_t respuestas;                       // las dadas antes
};

class CancelarNoTocaTablas : public CadenaConversion, public ::testing::WithParamInterface<CasoCancelar> {};

// Cancelar en cualquier diálogo o pregunta para la conversión donde está,
// sin error ni mensaje y sin tocar las tablas de antes. El documento hace
// las dos preguntas: tiene horario de grupos y un grupo sin clases.
TEST_P(CancelarNoTocaTablas, TablasAnterioresIntactas)
{
    // Unlike the sample, this document asks both questions.
    const auto ConHorario = std::filesystem::path(MOLVAREN_RAIZ) / "tests" / "shell" / "datos" / "centro_con_horario.xml";
    ASSERT_EQ(Convertir(ConHorario), FinEjecucion::Finalizada);
    const auto antes = Instantanea(carpeta);
    // A fresh scripted user loses the template callback, so SetUp runs again to install it.
    ui = InteraccionGuionada{};
    SetUp();

    const CasoCancelar& c = GetParam();
    ui.cancelaPlantillas = c.plantillas;
    ui.cancelaPregunta = c.pregunta;
    // Answers for the questions that are not cancelled, in the order they are asked.
    ui.respuestas = {false, true};
    EXPECT_EQ(Convertir(ConHorario), FinEjecucion::Cancelada);
    if (c.tipo) {
        // The cancelled question must be the last one asked, so exactly pregunta plus one
        // questions were asked.
        ASSERT_EQ(ui.preguntasConTipo.size(), *c.pregunta + 1);
        EXPECT_EQ(ui.preguntasConTipo.back().tipo, *c.tipo);
    }
    // Answers recorded before the cancel: none for the dialog or the first question, one for the
    // second question.
    EXPECT_EQ(informe.respuestas.size(), c.respuestas);
    EXPECT_TRUE(ui.errores.empty());
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_TRUE(Instantanea(carpeta) == antes);
}

INSTANTIATE_TEST_SUITE_P(
    Cadena, CancelarNoTocaTablas,
    ::testing::Values(CasoCancelar{"DialogoPlantillas", true, std::nullopt, std::nullopt, 0},
                      CasoCancelar{"PreguntaTodasLasPlantillas", false, 0, TipoPregunta::TodasLasPlantillas, 0},
                      CasoCancelar{"PreguntaSinClases", false, 1, TipoPregunta::QuitarSinClases, 1}),
    [](const ::testing::TestParamInfo<CasoCancelar>& i) { return std::string(i.param.nombre); });

TEST_F(CadenaConversion, FalloEnCarpetaVaciaNoCreaTablas)
{
    // An unreadable session line makes the last step fail; starting from an empty folder, nothing
    // may be written, not even the tables of the earlier steps.
    lineasForzadas = std::vector<std::string>{"xx"};
    EXPECT_EQ(Convertir(Muestra), FinEjecucion::Fallida);
    EXPECT_TRUE(std::filesystem::is_empty(carpeta));
}

TEST_F(CadenaConversion, DocumentoSinPlantillasDejaLaRejillaVacia)
{
    // Two teachers and no templates: the template dialog is never shown, the grid and group tables
    // come out empty, and each teacher's code is the surname.
    const auto fichero =
        Escribir("sin.xml", Centro("<docentes><docente apellido1=\"A\"/><docente apellido1=\"B\"/></docentes>"));
    ASSERT_EQ(Convertir(fichero), FinEjecucion::Finalizada);
    EXPECT_TRUE(ui.modosPlantillas.empty());
    EXPECT_TRUE(ColumnaDbf(carpeta, "DIASHORAST", "DIHO").empty());
    EXPECT_EQ(ColumnaDbf(carpeta, "PROFT", "ABREV"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ColumnaDbf(carpeta, "GRUPOST", "ABREV").empty());
}

} // namespace
} // namespace molvaren::pruebas
