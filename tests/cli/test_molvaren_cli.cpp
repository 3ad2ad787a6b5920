// El programa de línea de órdenes tal como lo llaman otras herramientas:
// estados de salida fijos, mensajes en español y tablas intactas si falla.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/tablas/FicheroDbf.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
using Textos = std::vector<std::string>;

// Tests that only read the sample use it in place. Tests whose command writes beside the document
// first copy it into raiz.
const std::filesystem::path Muestra = std::filesystem::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

// Each test gets a fresh temporary root, with tablas created empty in SetUp, so Uso can check that
// no command wrote into it. Field order matters: carpeta must come before raiz, and raiz before
// tablas.
class MolvarenCli : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(tablas); }

    // En Windows la consola escribe los saltos de línea como \r\n.
    static std::string SinRetornos(std::string texto)
    {
        std::erase(texto, '\r');
        return texto;
    }

    // Sustituye {tablas} y {muestra} en los argumentos.
    int Ejecutar(const std::vector<std::string>& argumentos)
    {
        // Placeholders are replaced first, and then each argument is quoted on its own, so paths
        // with spaces remain single arguments.
        std::string orden = Citar(MOLVAREN_CLI);
        for (std::string a : argumentos) {
            // Three placeholders are handled, {tablas}, {muestra} and {raiz}, each replaced at its
            // first occurrence only. For example, "--carpeta={tablas}" becomes "--carpeta="
            // followed by the tables path, and "{raiz}/no-existe" becomes the root path followed
            // by "/no-existe".
            for (auto [marca, valor] : {std::pair<std::string, std::string>{"{tablas}", tablas.string()},
                                        {"{muestra}", Muestra.string()},
                                        {"{raiz}", raiz.string()}})
                if (auto p = a.find(marca); p != std::string::npos)
                    a.replace(p, marca.size(), valor);
            orden += " " + Citar(a);
        }
        // stdout and stderr go to separate files, so tests can require a message in one stream and
        // its absence from the other.
        orden += " >" + Citar((raiz / "salida.txt").string()) + " 2>" + Citar((raiz / "errores.txt").string());
        const int codigo = EjecutarPrograma(orden);
        salida = SinRetornos(LeerFichero(raiz / "salida.txt"));
        errores = SinRetornos(LeerFichero(raiz / "errores.txt"));
        return codigo;
    }

    // A snapshot of the tables folder. A failing run is compared against the snapshot taken before
    // it, to show that nothing in the folder changed.
    std::map<std::string, std::string> Instantanea() { return pruebas::Instantanea(tablas); }

    // Written in binary, so the bytes of the content, including non-ASCII ones, reach the file
    // unchanged. The returned path is used directly as a command argument.
    std::filesystem::path Escribir(const std::string& nombre, const std::string& contenido)
    {
        std::ofstream(raiz / nombre, std::ios::binary) << contenido;
        return raiz / nombre;
    }

    // Reads the DBF for the named table from tablas; for example, "PROFT" reads PROFT.DBF. It
    // returns the given field of every row in file order, so front() is the first row.
    std::vector<std::string> Columna(const std::string& tabla, const std::string& campo)
    {
        Tabla t = LeerDbf(tablas / (tabla + ".DBF"), tabla);
        std::vector<std::string> v;
        for (t.Primero(); !t.Fin(); t.Siguiente())
            v.push_back(t.LeerTexto(campo));
        return v;
    }

    CarpetaTemporal carpeta;
    std::filesystem::path raiz = carpeta.Ruta();
    std::filesystem::path tablas = raiz / "ktemp";
    std::string salida, errores;
};

struct CasoUso {
    const char* nombre;
    std::vector<std::string> argumentos;
    int estado;
    std::string enSalida;
    std::string enErrores;
};

class Uso : public MolvarenCli, public ::testing::WithParamInterface<CasoUso> {};

// Every case here either prints help or stops on its arguments or inputs before writing anything.
// This is why tablas must still be empty afterwards whatever the status.
TEST_P(Uso, EstadoYMensaje)
{
    const CasoUso& c = GetParam();
    EXPECT_EQ(Ejecutar(c.argumentos), c.estado) << salida << errores;
    EXPECT_NE(salida.find(c.enSalida), std::string::npos) << salida;
    EXPECT_NE(errores.find(c.enErrores), std::string::npos) << errores;
    // Nada de esto escribe tablas.
    EXPECT_TRUE(std::filesystem::is_empty(tablas));
}

// Status 2 marks argument errors and 1 marks inputs that cannot be used. -h after the file is
// still help, but -h as the value of --plantilla is refused. Once --plantilla has its value, a
// later -h is help again. Language names are case sensitive: CASTELLANO is refused.
INSTANTIATE_TEST_SUITE_P(
    Cli, Uso,
    ::testing::Values(
        CasoUso{"SinOrden", {}, 2, "", "Falta la orden"},
        CasoUso{"Ayuda", {"--help"}, 0, "exportar", ""},
        CasoUso{"AyudaExportar", {"exportar", "--help"}, 0, "--todas-plantillas", ""},
        CasoUso{"AyudaExportarTrasElFichero", {"exportar", "{muestra}", "-h"}, 0, "--dejar-sin-clases", ""},
        CasoUso{"AyudaImportar", {"importar", "--help"}, 0, "--curso", ""},
        CasoUso{"OrdenDesconocida", {"convertir", "{muestra}"}, 2, "", "Orden desconocida: convertir"},
        CasoUso{"SinFichero", {"exportar", "--carpeta", "{tablas}"}, 2, "", "Falta el fichero"},
        CasoUso{"DosFicheros", {"exportar", "{muestra}", "{muestra}"}, 2, "", "Sobra el argumento"},
        CasoUso{"IdiomaDesconocido", {"exportar", "{muestra}", "--carpeta", "{tablas}", "--idioma", "ingles"}, 2, "",
                "Idioma desconocido"},
        CasoUso{"IdiomaEnMayusculas", {"exportar", "{muestra}", "--carpeta", "{tablas}", "--idioma", "CASTELLANO"}, 2,
                "", "Idioma desconocido"},
        CasoUso{"FaltaValor", {"exportar", "{muestra}", "--carpeta"}, 2, "", "Falta el valor de la opción --carpeta"},
        CasoUso{"OpcionDesconocida", {"exportar", "{muestra}", "--rapido"}, 2, "", "Opción desconocida: --rapido"},
        CasoUso{"OpcionCorta", {"exportar", "{muestra}", "-x"}, 2, "", "Opción desconocida: -x"},
        CasoUso{"BanderaConValor", {"exportar", "{muestra}", "--todas-plantillas=si"}, 2, "", "no lleva valor"},
        CasoUso{"OpcionRepetida", {"exportar", "{muestra}", "--plantilla", "1", "--plantilla=2"}, 2, "", "repetida"},
        CasoUso{"BanderaRepetida", {"exportar", "{muestra}", "--dejar-sin-clases", "--dejar-sin-clases"}, 2, "",
                "La opción --dejar-sin-clases está repetida"},
        // Una opción con valor nunca se come la opción siguiente.
        CasoUso{"ValorQueEsOtraOpcion", {"exportar", "{muestra}", "--carpeta", "--todas-plantillas"}, 2, "",
                "Falta el valor de la opción --carpeta"},
        CasoUso{"PlantillaMenosHNoEsAyuda", {"exportar", "{muestra}", "--plantilla", "-h"}, 2, "",
                "Falta el valor de la opción --plantilla"},
        CasoUso{"AyudaTrasLaPlantilla", {"exportar", "{muestra}", "--plantilla", "1", "-h"}, 0, "--dejar-sin-clases",
                ""},
        CasoUso{"CarpetaComoDocumento", {"exportar", "{raiz}", "--carpeta", "{tablas}"}, 1, "",
                "es una carpeta, no un documento XML"},
        CasoUso{"ImportarSinFichero", {"importar"}, 2, "", "Falta el fichero"},
        // Una carpeta como documento se nombra como carpeta, no como una SOLUC que falta.
        CasoUso{"ImportarCarpetaComoDocumento", {"importar", "{raiz}", "--carpeta", "{tablas}"}, 1, "",
                "es una carpeta, no un documento XML"},
        CasoUso{"ImportarCarpetaDeTablasQueNoExiste", {"importar", "{muestra}", "--carpeta", "{raiz}/no-existe"}, 1,
                "", "No existe la carpeta de tablas"},
        CasoUso{"ImportarSinSolucion", {"importar", "{muestra}", "--carpeta", "{tablas}", "--curso", "2024"}, 1, "",
                "No existe archivo XML o Solución"},
        CasoUso{"ImportarIdiomaDesconocido", {"importar", "{muestra}", "--idioma", "ingles"}, 2, "",
                "Idioma desconocido"},
        CasoUso{"FicheroQueNoExiste", {"exportar", "{raiz}/no-existe.xml", "--carpeta", "{tablas}"}, 1, "",
                "No existe archivo"},
        CasoUso{"CarpetaQueNoExiste", {"exportar", "{muestra}", "--carpeta", "{raiz}/no-existe"}, 1, "",
                "no-existe"}),
    [](const ::testing::TestParamInfo<CasoUso>& i) { return std::string(i.param.nombre); });

// The sample is exported and the log must name the file, template, language, tables and closing
// line. The tables are then compared with the document loaded through DocumentoItaca.
TEST_F(MolvarenCli, ExportarEscribeLasTablasYLoCuenta)
{
    ASSERT_EQ(Ejecutar({"exportar", "{muestra}", "--carpeta", "{tablas}"}), 0) << errores;
    EXPECT_TRUE(errores.empty()) << errores;
    for (const char* trozo : {"Fichero: ", "instituto.xml", "Plantilla: ", "VALENCIÁ", "Filas escritas:", "PROFT",
                              "GRUPOST", "DIASHORAST", "Proceso finalizado"})
        EXPECT_NE(salida.find(trozo), std::string::npos) << trozo << "\n" << salida;
    const DocumentoItaca doc = DocumentoItaca::Cargar(Muestra);
    const auto plantillas = doc.Seleccionar("/centro/plantillas_horario/plantilla_horario");
    // The first MARCOXML in DIASHORAST must equal the code of the document's first
    // plantilla_horario, the one used when no --plantilla is given.
    EXPECT_EQ(Columna("DIASHORAST", "MARCOXML").front(), LeerAtributo(plantillas[0], "codigo"));
    // "Dilluns" shows that, without --idioma, day names are written in Valencian.
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA").front(), "Dilluns");
    // PROFT gets one row per docente element of the document.
    EXPECT_EQ(Columna("PROFT", "ABREV").size(), doc.Seleccionar("/centro/docentes/docente").size());
}

// Lo que Windows-1252 no tiene llega a las tablas como "?", y el informe dice
// cuántos y en qué elementos; un acento combinado se compone y no cuenta.
TEST_F(MolvarenCli, CuentaLosCaracteresQueNoCabenEnWindows1252)
{
    // Three characters are inserted just after the opening quote of the first docente's nombre
    // attribute. The 9 is the length of ` nombre="`.
    std::string texto = LeerFichero(Muestra);
    const size_t docente = texto.find("<docente ");
    ASSERT_NE(docente, std::string::npos);
    const size_t nombre = texto.find(" nombre=\"", docente);
    texto.insert(nombre + 9, "Ł中é");   // "Ł", "中", "e" + U+0301
    const auto fichero = Escribir("raros.xml", texto);
    ASSERT_EQ(Ejecutar({"exportar", fichero.string(), "--carpeta", "{tablas}"}), 0) << errores;
    // Ł and 中 have no Windows-1252 byte, so the count is 2, both in docente. The e with a
    // combining accent is composed into é, which does fit, so it is not counted.
    EXPECT_NE(salida.find("Caracteres que Windows-1252 no tiene, escritos como \"?\": 2 (docente: 2)"),
              std::string::npos)
        << salida;
    bool escrito = false;
    for (const std::string& n : Columna("PROFT", "NOMBRE"))
        escrito = escrito || n.find("??\xE9") != std::string::npos;
    EXPECT_TRUE(escrito);

    // Re-exporting the unchanged sample must not mention Windows-1252 at all: the line appears
    // only when something was replaced.
    ASSERT_EQ(Ejecutar({"exportar", "{muestra}", "--carpeta", "{tablas}"}), 0) << errores;
    EXPECT_EQ(salida.find("Windows-1252"), std::string::npos) << salida;
}

// importar sobre la muestra convertida y colocada por el sustituto del
// anfitrión: el documento junto al fichero, las cuentas, y lo dejado fuera
// cuando la plantilla elegida tiene menos horas que la colocada.
TEST_F(MolvarenCli, ImportarEscribeElDocumentoYLoCuenta)
{
    // A copy is used because importar writes ResultadoHoravexinstituto.xml beside the document.
    const std::filesystem::path xml = raiz / "instituto.xml";
    std::filesystem::copy_file(Muestra, xml);
    ASSERT_EQ(Ejecutar({"exportar", xml.string(), "--carpeta", "{tablas}"}), 0) << errores;
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                               " --inventar >" + Citar((raiz / "anfitrion.txt").string())),
              0);

    // --curso 2030 replaces the course in the written document, as the curso attribute check below
    // confirms.
    ASSERT_EQ(Ejecutar({"importar", xml.string(), "--carpeta", "{tablas}", "--curso", "2030"}), 0) << errores;
    const std::filesystem::path resultado = raiz / "ResultadoHoravexinstituto.xml";
    // With no --plantilla, the template reported is 552954, the one the tables were made with,
    // according to the warning checked later.
    for (const std::string& trozo : {"Escrito: " + resultado.string(), std::string("Plantilla: 552954"),
                                    std::string("Curso: 2030"), std::string("sesiones de grupo:"),
                                    std::string("Proceso finalizado")})
        EXPECT_NE(salida.find(trozo), std::string::npos) << trozo << "\n" << salida;
    // When the tables' own template is used, no session is left out.
    EXPECT_EQ(salida.find("dejadas fuera"), std::string::npos) << salida;
    EXPECT_TRUE(errores.empty()) << errores;
    const std::string documento = LeerFichero(resultado);
    EXPECT_NE(documento.find("curso=\"2030\""), std::string::npos);
    EXPECT_NE(documento.find("<horario_grupo plantilla=\"552954\""), std::string::npos);

    // La jornada reducida tiene cinco horas: lo colocado en la sexta se deja
    // fuera y se lista fila a fila.
    ASSERT_EQ(Ejecutar({"importar", xml.string(), "--carpeta", "{tablas}", "--plantilla", "108189"}), 0) << errores;
    EXPECT_NE(salida.find("Sesiones dejadas fuera: "), std::string::npos) << salida;
    // The dropped row is reported with its HORA and MARCO values from SOLUC, here HORA 6 and MARCO
    // 0.
    EXPECT_NE(salida.find(": la hora no está en la rejilla de la plantilla elegida (HORA y MARCO, en DIASHORAST): «HORA 6, "
                          "MARCO 0»"),
              std::string::npos)
        << salida;
    // After this run, DIASHORAST holds the requested template code rather than the one from the
    // export, so importar with --plantilla rewrites the grid in the tables as well.
    EXPECT_EQ(Columna("DIASHORAST", "MARCOXML").front(), "108189");
    // Otra plantilla que la de las tablas: se hace, porque se ha pedido, con un aviso.
    EXPECT_NE(errores.find("atención: las tablas se hicieron con la plantilla \"552954\"; se exporta con \"108189\""),
              std::string::npos)
        << errores;
}

// Las dos órdenes nombran la copia de seguridad que guardó lo de antes, con
// la orden que la vuelve a poner, y no el botón de la ventana.
struct CasoCopiaNombrada {
    const char* nombre;
    std::vector<std::string> orden;
};

class CopiaNombrada : public MolvarenCli, public ::testing::WithParamInterface<CasoCopiaNombrada> {};

// The first export into empty tables must not mention a backup. After the host fills the tables,
// the command under test must name the backup it made.
TEST_P(CopiaNombrada, DiceQueCopiaGuardo)
{
    std::filesystem::copy_file(Muestra, raiz / "instituto.xml");
    ASSERT_EQ(Ejecutar({"exportar", "{raiz}/instituto.xml", "--carpeta", "{tablas}"}), 0) << errores;
    EXPECT_EQ(salida.find("copia de seguridad"), std::string::npos) << salida;   // no había nada antes
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                               " --inventar >" + Citar((raiz / "anfitrion.txt").string())),
              0);

    ASSERT_EQ(Ejecutar(GetParam().orden), 0) << errores;
    const std::string guardada = "Lo que había antes se ha guardado como copia de seguridad ";
    const size_t i = salida.find(guardada);
    ASSERT_NE(i, std::string::npos) << salida;
    // The backup name is the text between the fixed sentence and the next ':'. For example,
    // "...seguridad X: molvaren-cli restaurar X lo vuelve a poner." gives "X".
    const std::string copia = salida.substr(i + guardada.size(), salida.find(':', i + guardada.size()) - i - guardada.size());
    // The whole sentence must repeat that same name inside the restaurar command, ending the line.
    EXPECT_NE(salida.find(guardada + copia + ": molvaren-cli restaurar " + copia + " lo vuelve a poner.\n"),
              std::string::npos)
        << salida;
    EXPECT_EQ(salida.find("«Restaurar copia»"), std::string::npos) << salida;
    // El nombre es el que la orden copias lista.
    ASSERT_EQ(Ejecutar({"copias", "--carpeta", "{tablas}"}), 0) << errores;
    EXPECT_NE(salida.find(copia), std::string::npos) << salida;
}

// importar runs with --sin-informe, so the only output beside the document is the result.
INSTANTIATE_TEST_SUITE_P(
    Cli, CopiaNombrada,
    ::testing::Values(CasoCopiaNombrada{"Exportar", {"exportar", "{raiz}/instituto.xml", "--carpeta", "{tablas}"}},
                      CasoCopiaNombrada{"Importar",
                                        {"importar", "{raiz}/instituto.xml", "--carpeta", "{tablas}", "--sin-informe"}}),
    [](const ::testing::TestParamInfo<CasoCopiaNombrada>& i) { return std::string(i.param.nombre); });

// Una SOLUC que no coloca ninguna sesión no escribe un documento vacío que
// borraría en ITACA el horario: estado 1, nada escrito, el resultado anterior
// se queda.
TEST_F(MolvarenCli, ImportarSinNingunaSesionFallaYNoEscribeNada)
{
    const std::filesystem::path xml = raiz / "instituto.xml";
    std::filesystem::copy_file(Muestra, xml);
    ASSERT_EQ(Ejecutar({"exportar", xml.string(), "--carpeta", "{tablas}"}), 0) << errores;
    // A SOLUC with the expected fields but no rows at all. It is written over the one the export
    // left behind.
    Tabla soluc("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0}, {"TAREA", TipoCampo::Caracter, 10, 0},
                          {"DIA", TipoCampo::Entero, 4, 0}, {"HORA", TipoCampo::Entero, 4, 0},
                          {"MARCO", TipoCampo::Caracter, 1, 0}, {"CODGRUPO", TipoCampo::Caracter, 10, 0},
                          {"PROF", TipoCampo::Caracter, 10, 0}, {"AULA", TipoCampo::Caracter, 10, 0}});
    EscribirDbf(soluc, tablas / "SOLUC.DBF");
    // A previous result file that the failing import must leave byte for byte as it was.
    const std::filesystem::path anterior = Escribir("ResultadoHoravexinstituto.xml", "resultado anterior");
    const auto antes = Instantanea();

    // The run must exit 1 and explain in stderr why nothing was written. stdout must stay empty,
    // and both the tables and the previous result must be unchanged.
    EXPECT_EQ(Ejecutar({"importar", xml.string(), "--carpeta", "{tablas}"}), 1);
    for (const char* trozo : {"No se ha exportado nada", "SOLUC no tiene ninguna fila", "no se ha escrito nada"})
        EXPECT_NE(errores.find(trozo), std::string::npos) << trozo << "\n" << errores;
    EXPECT_TRUE(salida.empty()) << salida;
    EXPECT_EQ(Instantanea(), antes);
    EXPECT_EQ(LeerFichero(anterior), "resultado anterior");
}

// argumentos is a complete command line, document included. enErrores lists fragments that must
// all appear in stderr.
struct CasoDescuido {
    const char* nombre;
    std::vector<std::string> argumentos;   // tras la conversión buena de {raiz}/instituto.xml
    std::vector<std::string> enErrores;
};

class Descuido : public MolvarenCli, public ::testing::WithParamInterface<CasoDescuido> {};

// Tras una conversión y un horario colocado, un descuido en cualquiera de
// las dos direcciones sale con 1 y no cambia ni las tablas ni el resultado
// anterior.
TEST_P(Descuido, NoCambiaNada)
{
    const CasoDescuido& c = GetParam();
    std::filesystem::copy_file(Muestra, raiz / "instituto.xml");
    ASSERT_EQ(Ejecutar({"exportar", "{raiz}/instituto.xml", "--carpeta", "{tablas}"}), 0) << errores;
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                               " >" + Citar((raiz / "anfitrion.txt").string())),
              0);
    // This makes a document for another centre. A '9' is inserted right after codigo=" in the
    // first codigo attribute after <centro; the 8 is the length of `codigo="`. For example,
    // codigo="X" becomes codigo="9X".
    std::string otro = LeerFichero(Muestra);
    const size_t codigo = otro.find("codigo=\"", otro.find("<centro"));
    otro.insert(codigo + 8, "9");
    Escribir("otro.xml", otro);
    Escribir("ResultadoHoravexinstituto.xml", "<centro codigo=\"1\"><horarios_grupo/></centro>");
    const auto antes = Instantanea();

    EXPECT_EQ(Ejecutar(c.argumentos), 1) << salida << errores;
    for (const std::string& trozo : c.enErrores)
        EXPECT_NE(errores.find(trozo), std::string::npos) << trozo << "\n" << errores;
    EXPECT_EQ(Instantanea(), antes);
    EXPECT_EQ(LeerFichero(raiz / "ResultadoHoravexinstituto.xml"), "<centro codigo=\"1\"><horarios_grupo/></centro>");
    EXPECT_FALSE(std::filesystem::exists(raiz / "ResultadoHoravexotro.xml"));
}

// The three cases are: exporting an earlier result as if it were a source; --plantilla= with an
// empty value, which is treated as a template missing from the document; and importing another
// centre's document without --otro-centro.
INSTANTIATE_TEST_SUITE_P(
    Cli, Descuido,
    ::testing::Values(
        CasoDescuido{"ResultadoComoOrigen",
                     {"exportar", "{raiz}/ResultadoHoravexinstituto.xml", "--carpeta", "{tablas}"},
                     {"no se puede convertir", "resultado de una exportación anterior", "no se ha escrito ninguna tabla"}},
        CasoDescuido{"PlantillaEnBlanco", {"exportar", "{raiz}/instituto.xml", "--carpeta", "{tablas}", "--plantilla="},
                     {"no está en el documento"}},
        CasoDescuido{"DocumentoDeOtroCentro", {"importar", "{raiz}/otro.xml", "--carpeta", "{tablas}"},
                     {"del centro", "--otro-centro", "no se ha escrito nada"}}),
    [](const ::testing::TestParamInfo<CasoDescuido>& i) { return std::string(i.param.nombre); });

// Con --otro-centro, lo de otro centro se exporta, con un aviso; y los días
// de DIASHORAST siguen en el idioma de la conversión si no se pide otro.
TEST_F(MolvarenCli, ImportarOtroCentroPedidoYDiasEnSuIdioma)
{
    std::filesystem::copy_file(Muestra, raiz / "instituto.xml");
    // The export is in Castilian, so the day names start out as "Lunes".
    ASSERT_EQ(Ejecutar({"exportar", "{raiz}/instituto.xml", "--carpeta", "{tablas}", "--idioma", "castellano"}), 0)
        << errores;
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                               " >" + Citar((raiz / "anfitrion.txt").string())),
              0);
    // importar without --idioma keeps the conversion's language ("Lunes"). Asking for valencia
    // switches DIASHORAST to "Dilluns".
    ASSERT_EQ(Ejecutar({"importar", "{raiz}/instituto.xml", "--carpeta", "{tablas}"}), 0) << errores;
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA").front(), "Lunes");
    ASSERT_EQ(Ejecutar({"importar", "{raiz}/instituto.xml", "--carpeta", "{tablas}", "--idioma", "valencia"}), 0)
        << errores;
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA").front(), "Dilluns");

    // This builds the same altered-code document as in Descuido, this time imported with
    // permission.
    std::string otro = LeerFichero(Muestra);
    const size_t codigo = otro.find("codigo=\"", otro.find("<centro"));
    otro.insert(codigo + 8, "9");
    Escribir("otro.xml", otro);
    // With --otro-centro, the import exits 0, warns on stderr and writes ResultadoHoravexotro.xml
    // beside otro.xml.
    ASSERT_EQ(Ejecutar({"importar", "{raiz}/otro.xml", "--carpeta", "{tablas}", "--otro-centro"}), 0) << errores;
    EXPECT_NE(errores.find("como pide --otro-centro"), std::string::npos) << errores;
    EXPECT_TRUE(std::filesystem::exists(raiz / "ResultadoHoravexotro.xml"));
}

TEST_F(MolvarenCli, ImportarConDocumentoRotoNoEscribeNada)
{
    ASSERT_EQ(Ejecutar({"exportar", "{muestra}", "--carpeta", "{tablas}"}), 0) << errores;
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) +
                               " --inventar >" + Citar((raiz / "anfitrion.txt").string())),
              0);
    const auto antes = Instantanea();
    // The XML has an element that is never closed. The run must exit 1, name the problem, write no
    // result and leave the tables unchanged.
    const std::filesystem::path roto = Escribir("roto.xml", "<centro codigo=\"1\"><sin-cerrar>");
    EXPECT_EQ(Ejecutar({"importar", roto.string(), "--carpeta", "{tablas}"}), 1);
    EXPECT_NE(errores.find("no es un documento XML válido"), std::string::npos) << errores;
    EXPECT_NE(errores.find("no se ha escrito nada"), std::string::npos) << errores;
    EXPECT_EQ(Instantanea(), antes);
    EXPECT_FALSE(std::filesystem::exists(raiz / "ResultadoHoravexroto.xml"));
}

TEST_F(MolvarenCli, PlantillaEIdiomaElegidos)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(Muestra);
    // The second template in the document is chosen, so the check cannot pass by falling back to
    // the default first one.
    const std::string segunda =
        LeerAtributo(doc.Seleccionar("/centro/plantillas_horario/plantilla_horario")[1], "codigo");
    // All the export options are combined in one run, with --carpeta given in its "=value" form.
    ASSERT_EQ(Ejecutar({"exportar", "{muestra}", "--carpeta={tablas}", "--plantilla", segunda, "--idioma",
                        "castellano", "--todas-plantillas", "--dejar-sin-clases"}),
              0)
        << errores;
    EXPECT_EQ(Columna("DIASHORAST", "MARCOXML").front(), segunda);
    EXPECT_EQ(Columna("DIASHORAST", "TEXTODIA").front(), "Lunes");
    // Subject names in ASIGNOMT also follow --idioma.
    EXPECT_EQ(Columna("ASIGNOMT", "NOMBRE").front(), "Valenciano: Lengua y Literatura");
    // The log prints the chosen language in capitals.
    EXPECT_NE(salida.find("CASTELLANO"), std::string::npos);
}

TEST_F(MolvarenCli, CarpetaPorOmisionDeLaVariable)
{
    // Without --carpeta, the tables folder is taken from the MOLVAREN_KTEMP variable.
    PonerVariable("MOLVAREN_KTEMP", tablas.string());
    EXPECT_EQ(Ejecutar({"exportar", "{muestra}"}), 0) << errores;
    EXPECT_TRUE(std::filesystem::exists(tablas / "PROFT.DBF"));
}

// El generador de documentos: mismos argumentos, mismos bytes; por la salida
// estándar igual que a fichero; y lo que genera se convierte entero.
TEST_F(MolvarenCli, GeneradorDeterministaYConvertible)
{
    // The test is skipped when no Python interpreter is configured, that is, when MOLVAREN_PYTHON
    // is empty.
    if (std::string(MOLVAREN_PYTHON).empty())
        GTEST_SKIP() << "El generador es de la máquina de compilación: aquí no hay Python.";
    const std::string generador = Citar((std::filesystem::path(MOLVAREN_RAIZ) / "tools" / "generar_itaca.py").string());
    const auto a = raiz / "a.xml", b = raiz / "b.xml";
    // The same size and seed are used twice, once written with --salida and once through
    // redirected stdout. Both files must hold identical bytes.
    ASSERT_EQ(EjecutarPrograma(std::string(MOLVAREN_PYTHON) + " " + generador + " --megas 0.3 --semilla prueba --salida " + Citar(a.string())), 0);
    ASSERT_EQ(EjecutarPrograma(std::string(MOLVAREN_PYTHON) + " " + generador + " --megas 0.3 --semilla prueba > " + Citar(b.string())), 0);
    const std::string texto = LeerFichero(a);
    EXPECT_EQ(texto, LeerFichero(b));
    // --megas 0.3 must give a file between 200000 and 450000 bytes.
    EXPECT_GT(texto.size(), 200000u);
    EXPECT_LT(texto.size(), 450000u);

    ASSERT_EQ(Ejecutar({"exportar", a.string(), "--carpeta", "{tablas}"}), 0) << errores;
    const DocumentoItaca doc = DocumentoItaca::Cargar(a);
    // GRUPOST gets one row per grupo. Requiring more than 8 keeps the check from passing on an
    // almost empty document.
    EXPECT_EQ(Columna("GRUPOST", "ABREV").size(), doc.Seleccionar("/centro/grupos/grupo").size());
    EXPECT_GT(Columna("GRUPOST", "ABREV").size(), 8u);
}

// Centro pequeño con la plantilla P1: el grupo 1B y el profesor B no
// tienen clases en P1; una entrada de P2 y una ocupación de un docente que
// no está.
const std::string CentroSinClases =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><centro>"
    "<plantillas_horario><plantilla_horario codigo=\"P1\" descripcion_val=\"Matí\" turno=\"M\"/>"
    "<plantilla_horario codigo=\"P2\" descripcion_val=\"Vesprada\" turno=\"V\"/></plantillas_horario>"
    "<sesiones_horario><sesion_horario plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"1\" "
    "hora_desde=\"08:00\" hora_hasta=\"08:55\"/></sesiones_horario>"
    "<cursos><curso codigo=\"10\" abreviatura=\"1ESO\" padre=\" \"/><curso codigo=\"11\" "
    "abreviatura=\"2ESO\" padre=\" \"/></cursos>"
    "<grupos><grupo codigo=\"1A\"/><grupo codigo=\"1B\"/></grupos>"
    "<cursos_grupo><curso_grupo grupo=\"1A\" curso=\"10\"/><curso_grupo grupo=\"1B\" curso=\"10\"/>"
    "</cursos_grupo>"
    "<docentes><docente apellido1=\"A\" documento=\"111\"/><docente apellido1=\"B\" documento=\"222\"/>"
    "</docentes>"
    "<contenidos><contenido codigo=\"M\" curso=\"10\" nombre_val=\"Matemàtiques\"/>"
    "<contenido codigo=\"H\" curso=\"10\" nombre_val=\"Història\"/></contenidos>"
    "<ocupaciones><ocupacion codigo=\"901\" nombre_val=\"Guàrdia\"/><ocupacion codigo=\"902\" "
    "nombre_val=\"Pati\"/></ocupaciones>"
    "<horarios_grupo><horario_grupo plantilla=\"P1\" grupo=\"1A\" curso=\"10\" contenido=\"M\" "
    "docente=\"111\" aula=\"R9\"/><horario_grupo plantilla=\"P1\" grupo=\"1A\" curso=\"10\" "
    "contenido=\"M\" docente=\"111\" aula=\"R9\"/><horario_grupo plantilla=\"P2\" grupo=\"1B\" "
    "curso=\"10\" contenido=\"H\" docente=\"222\" aula=\" \"/></horarios_grupo>"
    "<horarios_ocupaciones><horario_ocupacion plantilla=\"P1\" ocupacion=\"901\" docente=\"999\"/>"
    "</horarios_ocupaciones></centro>";

// A zero in grupos skips the GRUPOST count, and an empty horasAsigt skips the ASIGT check.
// noEnSalida lists fragments that must not appear in the log.
struct CasoRespuestas {
    const char* nombre;
    bool muestra;                      // si no, CentroSinClases
    std::vector<std::string> opciones;
    std::vector<std::string> enSalida;
    std::vector<std::string> noEnSalida;
    size_t grupos;                     // filas de GRUPOST
    Textos horasAsigt;                 // HORAS de ASIGT; vacío: no se mira
};

class Respuestas : public MolvarenCli, public ::testing::WithParamInterface<CasoRespuestas> {};

// Cada combinación de las dos respuestas: qué se preguntó, qué se contestó,
// qué hizo, y las tablas que quedan.
TEST_P(Respuestas, DiceLoQueHizoCadaRespuesta)
{
    const CasoRespuestas& c = GetParam();
    // The document is either the sample or CentroSinClases, written to c.xml. The case's options
    // are appended after the fixed arguments.
    std::vector<std::string> argumentos{"exportar", c.muestra ? Muestra.string() : Escribir("c.xml", CentroSinClases).string(),
                                        "--carpeta", "{tablas}"};
    argumentos.insert(argumentos.end(), c.opciones.begin(), c.opciones.end());
    ASSERT_EQ(Ejecutar(argumentos), 0) << errores;
    for (const auto& trozo : c.enSalida)
        EXPECT_NE(salida.find(trozo), std::string::npos) << trozo << "\n" << salida;
    for (const auto& trozo : c.noEnSalida)
        EXPECT_EQ(salida.find(trozo), std::string::npos) << trozo << "\n" << salida;
    // Las cuentas van después de las filas escritas.
    EXPECT_LT(salida.find("Filas escritas:"), salida.find("Entradas de horario pasadas por alto:"));
    // Zero means this case does not check the group count.
    if (c.grupos) {
        EXPECT_EQ(Columna("GRUPOST", "ABREV").size(), c.grupos);
    }
    if (!c.horasAsigt.empty()) {
        EXPECT_EQ(Columna("ASIGT", "HORAS"), c.horasAsigt);
    }
}

// In CentroSinClases, group 1B and teacher B appear only in a P2 entry. When only P1 is loaded
// they are removed, leaving 1 group, and that entry is listed as belonging to another template.
// The two identical P1 entries are counted. --detail adds the per-entry lines, which are otherwise
// absent.
INSTANTIATE_TEST_SUITE_P(
    Cli, Respuestas,
    ::testing::Values(
        CasoRespuestas{"MuestraPorOmision",
                       true,
                       {},
                       {"preguntada; respuesta: No.", "Se carga sólo el horario de la plantilla",
                        "no se ha preguntado: todos los grupos tienen clases.",
                        "horario_ocupacion, de otra plantilla                        11"},
                       {"Detalle"},
                       0,
                       {}},
        CasoRespuestas{"MuestraTodasPlantillas",
                       true,
                       {"--todas-plantillas"},
                       {"preguntada; respuesta: Sí (--todas-plantillas).", "Se deja la oferta por omisión de ASIGT",
                        "no se ha preguntado ni se ha quitado nada: se han cargado los datos de todas las plantillas."},
                       {},
                       0,
                       {}},
        CasoRespuestas{"SinClasesSeQuitan",
                       false,
                       {"--detalle"},
                       {"Pregunta de los grupos y profesores sin clases (¿quitarlos?):\n  preguntada; respuesta: Sí.\n"
                        "  Quitados 1 grupos y 1 profesores sin clases.",
                        "2 entradas contadas; 0 filas añadidas", "horario_grupo 3: de otra plantilla: \"P2\"",
                        "horario_grupo 1: aula no encontrada: \"R9\"",
                        "horario_ocupacion 1: docente no encontrado: \"999\""},
                       {},
                       1,
                       {"2", "1"}},
        CasoRespuestas{"SinClasesSeDejan",
                       false,
                       {"--dejar-sin-clases"},
                       {"preguntada; respuesta: No (--dejar-sin-clases).", "No se quita ningún grupo ni profesor."},
                       {"Detalle"},
                       2,
                       {"2", "1"}},
        // Con todas las plantillas no hay segunda pregunta; la ocupación
        // cuenta y los patrones salen de las cuatro horas.
        CasoRespuestas{"TodasYDejar",
                       false,
                       {"--todas-plantillas", "--dejar-sin-clases"},
                       {"Se deja la oferta por omisión de ASIGT (4 filas", "no se ha preguntado ni se ha quitado nada"},
                       {"Quitados"},
                       2,
                       {"4", "4", "4", "4", "1"}}),
    [](const ::testing::TestParamInfo<CasoRespuestas>& i) { return std::string(i.param.nombre); });

TEST_F(MolvarenCli, SinHorarioDeGruposNoPregunta)
{
    // A centre with teachers but no group timetable: both questions must be reported as not asked,
    // each giving that reason.
    ASSERT_EQ(Ejecutar({"exportar",
                        Escribir("s.xml", "<?xml version=\"1.0\"?><centro><docentes><docente apellido1=\"A\"/>"
                                          "<docente apellido1=\"B\"/></docentes></centro>")
                            .string(),
                        "--carpeta", "{tablas}"}),
              0)
        << errores;
    EXPECT_NE(salida.find("no se ha preguntado: el documento no tiene horario de grupos."), std::string::npos)
        << salida;
    EXPECT_NE(salida.find("no se ha preguntado ni se ha quitado nada: el documento no tiene horario de grupos."),
              std::string::npos)
        << salida;
}

// An empty documento means the sample is used. Otherwise the text is written to doc.xml in raiz
// and used instead.
struct CasoRechazo {
    const char* nombre;
    std::string documento;   // vacío: la muestra
    std::vector<std::string> opciones;
    std::string enErrores;
};

class RechazoSinTocarTablas : public MolvarenCli, public ::testing::WithParamInterface<CasoRechazo> {};

// A successful export runs first, so the snapshot holds real tables. Each rejected export must
// exit 1, never reach "Proceso finalizado" and leave every table as it was.
TEST_P(RechazoSinTocarTablas, EstadoUnoYTablasIntactas)
{
    ASSERT_EQ(Ejecutar({"exportar", "{muestra}", "--carpeta", "{tablas}"}), 0) << errores;
    const auto antes = Instantanea();

    const CasoRechazo& c = GetParam();
    std::vector<std::string> argumentos{"exportar",
                                        c.documento.empty() ? Muestra.string()
                                                            : Escribir("doc.xml", c.documento).string(),
                                        "--carpeta", "{tablas}"};
    argumentos.insert(argumentos.end(), c.opciones.begin(), c.opciones.end());
    EXPECT_EQ(Ejecutar(argumentos), 1);
    EXPECT_NE(errores.find(c.enErrores), std::string::npos) << errores;
    EXPECT_EQ(salida.find("Proceso finalizado"), std::string::npos);
    EXPECT_TRUE(Instantanea() == antes);
}

// The rejections covered are: a template code missing from the document; --plantilla on a document
// with no templates; text that is not XML, whose error names doc.xml; a root element that is not
// centro; and a session hour written 8:15, whose message quotes '8:'.
INSTANTIATE_TEST_SUITE_P(
    Cli, RechazoSinTocarTablas,
    ::testing::Values(
        CasoRechazo{"PlantillaQueNoEsta", "", {"--plantilla", "999"}, "La plantilla \"999\" no está en el documento"},
        CasoRechazo{"PlantillaSinPlantillas",
                    "<?xml version=\"1.0\"?><centro><docentes><docente/><docente/></docentes></centro>",
                    {"--plantilla", "1"},
                    "no tiene plantillas horarias"},
        CasoRechazo{"NoEsXml", "esto no es XML", {}, "doc.xml"},
        CasoRechazo{"RaizQueNoEsCentro", "<?xml version=\"1.0\"?><escuela/>", {}, "centro"},
        CasoRechazo{"SesionIlegible",
                    "<?xml version=\"1.0\"?><centro><docentes><docente apellido1=\"A\"/></docentes>"
                    "<plantillas_horario><plantilla_horario codigo=\"1\"/>"
                    "</plantillas_horario><sesiones_horario>"
                    "<sesion_horario plantilla=\"1\" dia_semana=\"L\" sesion_orden=\"1\" hora_desde=\"8:15\" "
                    "hora_hasta=\"9:10\"/><sesion_horario plantilla=\"1\" dia_semana=\"M\" sesion_orden=\"1\"/>"
                    "</sesiones_horario></centro>",
                    {},
                    "'8:' no es un valor entero válido"}),
    [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
