// Entendimiento con otras implementaciones de dBase: TDbf de Free Pascal lee
// las tablas de nivel 7 del motor y escribe tablas que el motor lee;
// python-dbf escribe tablas dBase III que el motor lee.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "export/PruebaExportacion.h"

namespace molvaren {
namespace {

namespace fs = std::filesystem;

using pruebas::CarpetaTemporal;

// Wraps a path in single quotes so that spaces in it stay one shell word.
std::string Comillas(const fs::path& p) { return "'" + p.string() + "'"; }

// Ejecuta una orden y devuelve su código de salida; la salida estándar queda
// en "salida".
int Ejecutar(const std::string& orden, std::string& salida)
{
    // popen captures standard output only, so callers add 2>&1 when they want error messages in
    // salida too.
    salida.clear();
    FILE* p = ::popen(orden.c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        salida.append(buf, n);
    const int estado = ::pclose(p);
    // Returns -1 both when popen fails and when the child did not exit normally, for example when
    // it was killed by a signal.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Splits on '\n'. A final newline does not produce an empty last element.
std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

// Writes two uppercase hex digits per byte, so "\xC1" becomes "C1". Text from a single-byte code
// page can then be compared exactly, whatever the terminal encoding.
std::string Hex(const std::string& bytes)
{
    static const char* d = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : bytes) {
        r.push_back(d[c >> 4]);
        r.push_back(d[c & 15]);
    }
    return r;
}

// --- TDbf --------------------------------------------------------------------

class TDbf : public ::testing::Test {
protected:
    // Cada caso es un proceso: el programa Pascal se compila sólo si falta o
    // es más viejo que su fuente.
    static void SetUpTestSuite()
    {
        // The compiler path is fixed at build time. An empty value, one containing NOTFOUND, or a
        // path that does not exist all make the suite skip rather than fail.
        const std::string fpc = MOLVAREN_FPC;
        if (fpc.empty() || fpc.find("NOTFOUND") != std::string::npos || !fs::exists(fpc)) {
            motivo_ = "no está instalado fpc (paquete fp-compiler)";
            return;
        }
        const fs::path dir = fs::path(MOLVAREN_INTEROP_BINARIOS) / "tdbf";
        fs::create_directories(dir);
        std::error_code eh, ef;
        const fs::path hecho = dir / "tdbf_prueba";
        // The error_code overloads keep last_write_time from throwing when the binary or the
        // source is missing. Either error forces a rebuild.
        const auto deHecho = fs::last_write_time(hecho, eh);
        const auto deFuente = fs::last_write_time(MOLVAREN_TDBF_FUENTE, ef);
        if (!eh && !ef && deHecho >= deFuente) {
            programa_ = hecho;
            return;
        }
        // Uno a medio escribir no debe pasar por bueno la próxima vez.
        fs::remove(hecho, eh);
        const fs::path log = dir / "fpc.log";
        std::string salida;
        // The compiler's own output goes to fpc.log, not to salida, so the log is read back below
        // to explain a failure.
        const int r = Ejecutar(Comillas(fpc) + " -v0 -FE" + Comillas(dir) + " -FU" + Comillas(dir) + " " +
                                   Comillas(MOLVAREN_TDBF_FUENTE) + " > " + Comillas(log) + " 2>&1",
                               salida);
        std::ifstream in(log);
        const std::string texto((std::istreambuf_iterator<char>(in)), {});
        if (r != 0) {
            // A missing dbf unit is a missing package, so the tests are skipped. Any other compile
            // error is stored in error_ and fails every test in the suite.
            if (texto.find("Can't find unit dbf") != std::string::npos)
                motivo_ = "falta la unidad dbf de Free Pascal (paquete fp-units-fcl)";
            else
                error_ = "fpc no compila tdbf_prueba.pas:\n" + texto;
            return;
        }
        programa_ = dir / "tdbf_prueba";
    }

    // SetUpTestSuite runs once, and this check runs before each test. It turns the stored result
    // into a skip or a failure.
    void SetUp() override
    {
        if (!motivo_.empty())
            GTEST_SKIP() << "Sin TDbf: " << motivo_;
        ASSERT_TRUE(error_.empty()) << error_;
    }

    // Uses EXPECT rather than ASSERT so the lines are still returned and compared after a failed
    // run.
    static std::vector<std::string> Leer(const fs::path& fichero)
    {
        std::string salida;
        const int r = Ejecutar(Comillas(programa_) + " leer " + Comillas(fichero) + " 2>&1", salida);
        EXPECT_EQ(r, 0) << salida;
        return Lineas(salida);
    }

    // Static state shared by every test of the suite. It is filled only in SetUpTestSuite.
    static inline std::string motivo_;
    static inline std::string error_;
    static inline fs::path programa_;
};

// One field of each type, with two character fields, so both a long and a short text column go
// through the writer.
Disposicion CamposPrueba()
{
    return {{"ABREV_ITACA", TipoCampo::Caracter, 20, 0},
            {"NOMBRE", TipoCampo::Caracter, 80, 0},
            {"SESION_ORDEN", TipoCampo::Entero, 4, 0},
            {"HORAS", TipoCampo::Flotante, 8, 0},
            {"ESTAREA", TipoCampo::Logico, 1, 0}};
}

TEST_F(TDbf, LeeLasTablasQueEscribeElMotor)
{
    CarpetaTemporal dir;
    Tabla t("PRUEBA", CamposPrueba());
    t.Anadir();
    t.PonerTexto("ABREV_ITACA", "MAT01");
    t.PonerTexto("NOMBRE", "\xC1lgebra i geometria (\xE0)");
    t.PonerEntero("SESION_ORDEN", 3);
    t.PonerFlotante("HORAS", 2.5);
    t.PonerLogico("ESTAREA", true);
    t.Grabar();
    // A row with nothing set. TDbf must read every field as null.
    t.Anadir();   // nada puesto
    t.Grabar();
    t.Anadir();
    t.PonerTexto("ABREV_ITACA", "BORRADA");
    t.Grabar();
    // The third row is deleted after saving. The expected output has only four data rows, so TDbf
    // skips it.
    t.Borrar();
    t.Anadir();
    // 31 bytes go in, and the 20-byte field keeps the first byte plus 19 X, as the expected line
    // below shows.
    t.PonerTexto("ABREV_ITACA", "\xD1" + std::string(30, 'X'));   // se corta a 20
    // An empty text is expected back as null, not as an empty string.
    t.PonerTexto("NOMBRE", "");
    t.PonerEntero("SESION_ORDEN", -7);
    t.PonerFlotante("HORAS", -0.25);
    t.PonerLogico("ESTAREA", false);
    t.Grabar();
    t.Anadir();
    // 2147483647 is the largest value of a signed 32-bit integer, so the integer field must carry
    // the full range.
    t.PonerEntero("SESION_ORDEN", 2147483647);
    t.PonerFlotante("HORAS", 0.0);
    t.Grabar();
    EscribirDbf(t, dir / "PRUEBA.DBF");

    // TDbf prints a header line first (table level and code page), then one line per visible row.
    const std::vector<std::string> esperado = {
        "NIVEL=7;PAGINA=1252",
        "ABREV_ITACA=S:" + Hex("MAT01") + ";NOMBRE=S:" + Hex("\xC1lgebra i geometria (\xE0)") +
            ";SESION_ORDEN=I:3;HORAS=R:2.5;ESTAREA=L:T",
        "ABREV_ITACA=<nulo>;NOMBRE=<nulo>;SESION_ORDEN=<nulo>;HORAS=<nulo>;ESTAREA=<nulo>",
        "ABREV_ITACA=S:" + Hex("\xD1" + std::string(19, 'X')) +
            ";NOMBRE=<nulo>;SESION_ORDEN=I:-7;HORAS=R:-0.25;ESTAREA=L:F",
        "ABREV_ITACA=<nulo>;NOMBRE=<nulo>;SESION_ORDEN=I:2147483647;HORAS=R:0;ESTAREA=<nulo>",
    };
    EXPECT_EQ(Leer(dir / "PRUEBA.DBF"), esperado);
}

// Every working table gets one row, with character fields filled to their width with 'Z', logical
// fields set to true and any other field set to 4.
TEST_F(TDbf, LeeTodasLasTablasDeTrabajo)
{
    CarpetaTemporal dir;
    {
        BaseTablas base(dir.Ruta());
        for (const char* nombre : TablasDeTrabajo) {
            Tabla& t = base.Recrear(nombre);
            t.Anadir();
            for (const auto& c : t.Campos()) {
                if (c.tipo == TipoCampo::Caracter)
                    t.PonerTexto(c.nombre, std::string(static_cast<size_t>(c.ancho), 'Z'));
                else if (c.tipo == TipoCampo::Logico)
                    t.PonerLogico(c.nombre, true);
                else
                    t.PonerEntero(c.nombre, 4);
            }
            t.Grabar();
        }
        // Confirmar runs inside the block, so the tables are written and base is gone before TDbf
        // reads the files.
        base.Confirmar();
    }
    for (const char* nombre : TablasDeTrabajo) {
        const auto lineas = Leer(dir / (std::string(nombre) + ".DBF"));
        ASSERT_EQ(lineas.size(), 2u) << nombre;
        EXPECT_EQ(lineas[0], "NIVEL=7;PAGINA=1252") << nombre;
        std::string esperada;
        for (const auto& c : DisposicionDe(nombre)) {
            if (!esperada.empty())
                esperada += ';';
            esperada += c.nombre + '=';
            if (c.tipo == TipoCampo::Caracter)
                esperada += "S:" + Hex(std::string(static_cast<size_t>(c.ancho), 'Z'));
            else if (c.tipo == TipoCampo::Logico)
                esperada += "L:T";
            else if (c.tipo == TipoCampo::Entero)
                esperada += "I:4";
            else
                esperada += "R:4";
        }
        EXPECT_EQ(lineas[1], esperada) << nombre;
    }
}

// TDbf's "escribir" mode writes a table with the same fields, and the engine must read every type
// back.
TEST_F(TDbf, ElMotorLeeLasTablasQueEscribeTDbf)
{
    CarpetaTemporal dir;
    const fs::path f = dir / "TDBF.DBF";
    std::string salida;
    ASSERT_EQ(Ejecutar(Comillas(programa_) + " escribir " + Comillas(f) + " 2>&1", salida), 0) << salida;

    Tabla t = LeerDbf(f, "TDBF");
    ASSERT_EQ(t.Campos().size(), 5u);
    EXPECT_EQ(t.Campos()[0].nombre, "ABREV_ITACA");
    EXPECT_EQ(t.Campos()[2].tipo, TipoCampo::Entero);
    EXPECT_EQ(t.Campos()[3].tipo, TipoCampo::Flotante);
    EXPECT_EQ(t.Campos()[4].tipo, TipoCampo::Logico);
    EXPECT_EQ(t.NumFilas(), 3u);

    t.Primero();
    EXPECT_EQ(t.LeerTexto("ABREV_ITACA"), "MAT01");
    EXPECT_EQ(t.LeerTexto("NOMBRE"), "\xC1lgebra i geometria (\xE0)");
    EXPECT_EQ(t.LeerEntero("SESION_ORDEN"), 3);
    EXPECT_EQ(t.LeerFlotante("HORAS"), 2.5);
    EXPECT_EQ(t.LeerLogico("ESTAREA"), true);

    t.Siguiente();
    // An empty character field reads as "", while empty numeric and logical fields read as
    // nullopt.
    EXPECT_EQ(t.LeerTexto("ABREV_ITACA"), "");
    EXPECT_EQ(t.LeerEntero("SESION_ORDEN"), std::nullopt);
    EXPECT_EQ(t.LeerFlotante("HORAS"), std::nullopt);
    EXPECT_EQ(t.LeerLogico("ESTAREA"), std::nullopt);

    // NumFilas is 3 while the third visible row is record 4, so the deleted record 3 is skipped
    // but keeps its number.
    t.Siguiente();   // la borrada no se ve, pero cuenta en el número
    EXPECT_EQ(t.NumRegistro(), 4);
    EXPECT_EQ(t.LeerTexto("ABREV_ITACA"), "\xD1");
    EXPECT_EQ(t.LeerEntero("SESION_ORDEN"), -7);
    EXPECT_EQ(t.LeerFlotante("HORAS"), -0.25);
    EXPECT_EQ(t.LeerLogico("ESTAREA"), false);

    t.Siguiente();
    // Only three visible rows exist, so moving past the last one must end the table.
    EXPECT_TRUE(t.Fin());
}

// --- python-dbf ----------------------------------------------------------------

TEST(PythonDbf, ElMotorLeeTablasDbase3)
{
    const std::string python = MOLVAREN_PYTHON;
    std::string salida;
    if (!fs::exists(python))
        GTEST_SKIP() << "Sin python-dbf: no existe " << python;
    // Skips rather than fails when the interpreter or its dbf module is missing, since nothing can
    // be written without them.
    if (Ejecutar(Comillas(python) + " -c 'import dbf' 2>&1", salida) != 0)
        GTEST_SKIP() << "Sin python-dbf: " << python << " no tiene el módulo dbf (paquete python3-dbf)";

    CarpetaTemporal dir;
    const fs::path f = dir / "DB3.DBF";
    ASSERT_EQ(Ejecutar(Comillas(python) + " " + Comillas(MOLVAREN_GUION_DB3) + " " + Comillas(f) + " 2>&1", salida),
              0)
        << salida;

    Tabla t = LeerDbf(f, "DB3");
    EXPECT_EQ(t.NumFilas(), 3u);
    struct Fila {
        int registro;
        std::string asig, dia, hora, fecha;
        std::optional<bool> fija;
    };
    // Records 1, 3 and 4 are visible, so record 2 is deleted. Numeric and date fields are read
    // here as text: blanks give "" and a blank logical gives nullopt.
    const std::vector<Fila> esperadas = {{1, "Val\xE8ncia", "1", "3.50", "20240131", true},
                                         {3, "\xD1", "", "", "", std::nullopt},
                                         {4, "MAT", "12", "-7.25", "19991231", false}};
    size_t i = 0;
    for (t.Primero(); !t.Fin(); t.Siguiente(), ++i) {
        ASSERT_LT(i, esperadas.size());
        const auto& e = esperadas[i];
        EXPECT_EQ(t.NumRegistro(), e.registro);
        EXPECT_EQ(t.LeerTexto("ASIG"), e.asig);
        EXPECT_EQ(t.LeerTexto("DIA"), e.dia);
        EXPECT_EQ(t.LeerTexto("HORA"), e.hora);
        EXPECT_EQ(t.LeerTexto("FECHA"), e.fecha);
        EXPECT_EQ(t.LeerLogico("FIJA"), e.fija);
    }
    EXPECT_EQ(i, esperadas.size());
    // Localizar moves to the row with ASIG equal to MAT. The same fields read above as text are
    // now read as numbers: "12" gives 12 and "-7.25" gives -7.25.
    ASSERT_TRUE(t.Localizar("ASIG", "MAT"));
    EXPECT_EQ(t.LeerEntero("DIA"), 12);
    EXPECT_EQ(t.LeerFlotante("HORA"), -7.25);
}

// Una SOLUC de python-dbf (dBase III, HORA guardada "3.0000", una fila
// borrada) se exporta igual que una del motor.
class SolucPythonDbf : public pruebas::PruebaExportacion {};

TEST_F(SolucPythonDbf, SeExportaComoUnaDelMotor)
{
    const std::string python = MOLVAREN_PYTHON;
    std::string salida;
    if (!fs::exists(python) || Ejecutar(Comillas(python) + " -c 'import dbf' 2>&1", salida) != 0)
        GTEST_SKIP() << "Sin python-dbf (paquete python3-dbf)";
    // The script writes SOLUC.DBF straight into the export's working folder, in place of one
    // written by the engine.
    ASSERT_EQ(Ejecutar(Comillas(python) + " " + Comillas(MOLVAREN_GUION_SOLUC) + " " + Comillas(ktemp / "SOLUC.DBF") +
                           " 2>&1",
                       salida),
              0)
        << salida;

    ASSERT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
    const auto grupo = Sesiones("horario_grupo");
    ASSERT_EQ(grupo.size(), 1u);
    EXPECT_EQ(grupo[0].Valor("dia_semana"), "M");
    EXPECT_EQ(grupo[0].Valor("sesion_orden"), "4");
    EXPECT_EQ(grupo[0].Valor("grupo"), "G1A");
    EXPECT_EQ(grupo[0].Valor("aula"), "AULA-1");
    const auto ocupacion = Sesiones("horario_ocupacion");
    ASSERT_EQ(ocupacion.size(), 1u);
    EXPECT_EQ(ocupacion[0].Valor("dia_semana"), "V");
    EXPECT_EQ(ocupacion[0].Valor("docente"), "22222222B");
    EXPECT_EQ(ocupacion[0].Valor("ocupacion"), "OC-7");
    // Nothing is omitted, but one SOLUC row is counted as not placed.
    EXPECT_TRUE(informe.sesiones.omitidas.empty());
    EXPECT_EQ(informe.sesiones.sinColocar, 1u);
}

} // namespace
} // namespace molvaren
