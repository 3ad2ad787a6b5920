// molvaren-cli exportar de verdad, matado con SIGKILL en cada momento de su
// escritura de tablas: tras arreglar la carpeta, las tablas son las de antes
// o las nuevas, nunca una mezcla. Se usa su compilación de pruebas
// (molvaren-cli-pruebas): MOLVAREN_PARAR_EN_OPERACION=k la para justo antes
// de su operación de fichero k, y la prueba la mata ahí.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "apoyo/Ficheros.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/tablas/BaseTablas.h"
#include "EjecutarPrograma.h"

extern char** environ;

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

const fs::path Muestra = fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

// Tope de intentos y de tiempo por intento: la prueba nunca se cuelga.
constexpr int MaxIntentos = 300;
constexpr auto MaxPorIntento = std::chrono::seconds(20);

enum class Final { Parado, Terminado, Colgado };

struct Ejecucion {
    Final final;
    int estado = -1;
};

// Arranca molvaren-cli con la parada en la operación k (0: sin parada) y, si
// se para, lo mata con SIGKILL.
Ejecucion Lanzar(const std::vector<std::string>& argumentos, std::size_t k)
{
    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "MOLVAREN_PARAR_EN_OPERACION=", 28) != 0)
            entorno.emplace_back(*e);
    if (k != 0)
        entorno.push_back("MOLVAREN_PARAR_EN_OPERACION=" + std::to_string(k));
    std::vector<char*> env, argv;
    for (auto& e : entorno)
        env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<std::string> args{MOLVAREN_CLI_PRUEBAS};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, MOLVAREN_CLI_PRUEBAS, &acciones, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (r != 0)
        return {Final::Colgado};

    const auto limite = std::chrono::steady_clock::now() + MaxPorIntento;
    for (;;) {
        int estado = 0;
        const pid_t w = waitpid(pid, &estado, WNOHANG | WUNTRACED);
        if (w == pid && WIFSTOPPED(estado)) {
            kill(pid, SIGKILL);
            waitpid(pid, &estado, 0);
            return {Final::Parado};
        }
        if (w == pid)
            return {Final::Terminado, WIFEXITED(estado) ? WEXITSTATUS(estado) : -1};
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid, SIGKILL);
            waitpid(pid, &estado, 0);
            return {Final::Colgado};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Los conjuntos de copias de seguridad de la carpeta: cuántos hay enteros
// (con su CONTENIDO); -1 si queda alguno a medias o algo que no es un
// conjunto.
int CopiasEnteras(const fs::path& tablas)
{
    const fs::path copias = tablas / NombreCarpetaCopias;
    if (!fs::exists(copias))
        return 0;
    int n = 0;
    for (const auto& e : fs::directory_iterator(copias)) {
        if (!EsNombreCopia(e.path().filename().string()) || !fs::exists(e.path() / NombreContenidoCopia))
            return -1;
        ++n;
    }
    return n == 0 ? -1 : n;   // una carpeta de copias vacía tampoco se queda
}

TEST(ConfirmacionMatada, CadaMomentoDejaLasTablasViejasONuevas)
{
    CarpetaTemporal raiz;
    const fs::path viejas = raiz / "viejas";
    const fs::path nuevas = raiz / "nuevas";
    fs::create_directory(viejas);
    // Las de antes: la misma muestra con los nombres en castellano, y restos
    // que la nueva conversión quita.
    ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", viejas.string(), "--idioma", "castellano"}, 0).estado,
              0);
    EscribirFichero(viejas / "PROFT.MDX", "indice viejo");
    EscribirFichero(viejas / "SOLUC.DBF", "solucion de Horavex");
    const auto antes = Instantanea(viejas);

    fs::copy(viejas, nuevas);
    ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", nuevas.string()}, 0).estado, 0);
    const auto despues = Instantanea(nuevas);
    ASSERT_NE(antes, despues);

    int matados = 0, viejasTras = 0, nuevasTras = 0, arreglos = 0;
    bool terminado = false;
    for (int k = 1; k <= MaxIntentos && !terminado; ++k) {
        SCOPED_TRACE("parado en la operación " + std::to_string(k));
        const fs::path trabajo = raiz / "trabajo";
        fs::remove_all(trabajo);
        fs::copy(viejas, trabajo);
        const Ejecucion e = Lanzar({"exportar", Muestra.string(), "--carpeta", trabajo.string()}, k);
        ASSERT_NE(e.final, Final::Colgado);
        if (e.final == Final::Terminado) {
            // k pasa ya del número de operaciones: la ejecución entera.
            EXPECT_EQ(e.estado, 0);
            terminado = true;
        } else {
            ++matados;
        }
        if (HayConfirmacionPendiente(trabajo)) {
            ++arreglos;
            // La recuperación, como la haría la próxima orden.
            EXPECT_TRUE(ArreglarCarpetaTablas(trabajo).has_value());
        }
        const auto tras = Instantanea(trabajo);
        // Con las tablas de antes, ninguna copia; con las nuevas, la copia
        // entera de las de antes.
        if (tras == antes) {
            ++viejasTras;
            EXPECT_EQ(CopiasEnteras(trabajo), 0);
        } else if (tras == despues) {
            ++nuevasTras;
            EXPECT_EQ(CopiasEnteras(trabajo), 1);
        } else {
            ADD_FAILURE() << "mezcla de tablas viejas y nuevas";
        }
    }
    EXPECT_TRUE(terminado) << "más de " << MaxIntentos << " operaciones";
    EXPECT_GT(arreglos, 0);
    EXPECT_GT(nuevasTras, 1);   // también matado después del último renombre
    RecordProperty("matados", matados);
    RecordProperty("viejas", viejasTras);
    RecordProperty("nuevas", nuevasTras);
    RecordProperty("arreglos", arreglos);
}

// Restaurar, matado en cada momento: las tablas son las de antes de
// restaurar o las de la copia, y las copias, las de antes o una más entera.
TEST(ConfirmacionMatada, RestaurarDejaLasTablasViejasOLasDeLaCopia)
{
    CarpetaTemporal raiz;
    const fs::path preparada = raiz / "preparada";
    fs::create_directory(preparada);
    ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", preparada.string(), "--idioma", "castellano"}, 0)
                  .estado,
              0);
    const auto copia = Instantanea(preparada);
    ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", preparada.string()}, 0).estado, 0);
    const auto antes = Instantanea(preparada);
    ASSERT_EQ(CopiasEnteras(preparada), 1);

    int matados = 0, viejasTras = 0, restauradasTras = 0;
    bool terminado = false;
    for (int k = 1; k <= MaxIntentos && !terminado; ++k) {
        SCOPED_TRACE("parado en la operación " + std::to_string(k));
        const fs::path trabajo = raiz / "trabajo";
        fs::remove_all(trabajo);
        fs::copy(preparada, trabajo, fs::copy_options::recursive);
        const Ejecucion e = Lanzar({"restaurar", "--carpeta", trabajo.string()}, k);
        ASSERT_NE(e.final, Final::Colgado);
        if (e.final == Final::Terminado) {
            EXPECT_EQ(e.estado, 0);
            terminado = true;
        } else {
            ++matados;
        }
        if (HayConfirmacionPendiente(trabajo)) {
            EXPECT_TRUE(ArreglarCarpetaTablas(trabajo).has_value());
        }
        const auto tras = Instantanea(trabajo);
        if (tras == antes) {
            ++viejasTras;
            EXPECT_EQ(CopiasEnteras(trabajo), 1);
        } else if (tras == copia) {
            ++restauradasTras;
            EXPECT_EQ(CopiasEnteras(trabajo), 2);
        } else {
            ADD_FAILURE() << "mezcla de tablas";
        }
    }
    EXPECT_TRUE(terminado);
    EXPECT_GT(matados, 0);
    EXPECT_GT(restauradasTras, 1);   // también matada después del último renombre
    RecordProperty("matados", matados);
    RecordProperty("viejas", viejasTras);
}

// Los conjuntos que lista la carpeta, si todos están enteros (su CONTENIDO y
// cada fichero que dice guardar); -1 si alguno no.
int ConjuntosEnteros(const fs::path& tablas)
{
    const auto lista = ListarCopias(tablas);
    for (const CopiaGuardada& c : lista) {
        if (c.contenido.ficheros.empty())
            return -1;
        for (const auto& f : c.contenido.ficheros)
            if (f.guardado && !fs::exists(tablas / NombreCarpetaCopias / c.nombre / f.destino.filename()))
                return -1;
    }
    return static_cast<int>(lista.size());
}

bool HayApartados(const fs::path& tablas)
{
    for (const auto& e : fs::directory_iterator(tablas / NombreCarpetaCopias))
        if (e.path().filename().string().rfind(".borrando-", 0) == 0)
            return true;
    return false;
}

// Con las copias ya llenas, cada ejecución poda la más vieja: matada en
// cada momento, también a mitad de la poda, ninguna copia listada queda a
// medias, y la siguiente poda termina lo que quedó apartado.
TEST(ConfirmacionMatada, LaPodaCortadaNoDejaCopiasAMedias)
{
    CarpetaTemporal raiz;
    const fs::path preparada = raiz / "preparada";
    fs::create_directory(preparada);
    for (std::size_t i = 0; i <= CopiasQueSeGuardan; ++i) {
        std::vector<std::string> args{"exportar", Muestra.string(), "--carpeta", preparada.string()};
        if (i % 2 == 0)
            args.insert(args.end(), {"--idioma", "castellano"});
        ASSERT_EQ(Lanzar(args, 0).estado, 0);
    }
    ASSERT_EQ(ConjuntosEnteros(preparada), static_cast<int>(CopiasQueSeGuardan));
    const auto antes = Instantanea(preparada);

    int apartados = 0;
    bool terminado = false;
    for (int k = 1; k <= MaxIntentos && !terminado; ++k) {
        SCOPED_TRACE("parado en la operación " + std::to_string(k));
        const fs::path trabajo = raiz / "trabajo";
        fs::remove_all(trabajo);
        fs::copy(preparada, trabajo, fs::copy_options::recursive);
        const Ejecucion e = Lanzar({"exportar", Muestra.string(), "--carpeta", trabajo.string()}, k);
        ASSERT_NE(e.final, Final::Colgado);
        if (e.final == Final::Terminado) {
            EXPECT_EQ(e.estado, 0);
            terminado = true;
        }
        if (HayConfirmacionPendiente(trabajo)) {
            EXPECT_TRUE(ArreglarCarpetaTablas(trabajo).has_value());
        }
        const int enteros = ConjuntosEnteros(trabajo);
        if (Instantanea(trabajo) == antes)
            EXPECT_EQ(enteros, static_cast<int>(CopiasQueSeGuardan));
        else
            EXPECT_TRUE(enteros == static_cast<int>(CopiasQueSeGuardan) ||
                        enteros == static_cast<int>(CopiasQueSeGuardan) + 1)
                << enteros;
        // La siguiente poda termina lo apartado.
        apartados += HayApartados(trabajo);
        EXPECT_TRUE(PodarCopias(trabajo, CopiasQueSeGuardan, "").empty());
        EXPECT_FALSE(HayApartados(trabajo));
        EXPECT_EQ(ConjuntosEnteros(trabajo), static_cast<int>(CopiasQueSeGuardan));
    }
    EXPECT_TRUE(terminado);
    EXPECT_GT(apartados, 0);   // también matada a mitad de la poda
    RecordProperty("apartados", apartados);
}

// La siguiente orden de molvaren-cli arregla la carpeta antes de nada y lo
// cuenta en una línea.
TEST(ConfirmacionMatada, LaSiguienteOrdenArreglaYLoDice)
{
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "ktemp";
    fs::create_directory(tablas);
    ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", tablas.string()}, 0).estado, 0);
    const auto antes = Instantanea(tablas);
    // Parado a mitad de los renombres (la operación la cuenta el diario).
    std::size_t k = 1;
    for (; k < MaxIntentos; ++k) {
        fs::remove_all(raiz / "t");
        fs::copy(tablas, raiz / "t");
        ASSERT_EQ(Lanzar({"exportar", Muestra.string(), "--carpeta", (raiz / "t").string(), "--idioma",
                          "castellano"},
                         k)
                      .final,
                  Final::Parado);
        const std::string diario = LeerFichero(raiz / "t" / ".molvaren-diario");
        if (diario.find("renombrando") != std::string::npos && Instantanea(raiz / "t") != Instantanea(tablas))
            break;
    }
    ASSERT_LT(k, static_cast<std::size_t>(MaxIntentos));
    const std::string salida = (raiz / "salida.txt").string(), errores = (raiz / "errores.txt").string();
    // Aunque luego la orden se rechace (el fichero no existe), la carpeta
    // queda arreglada antes.
    const int codigo = EjecutarPrograma(Citar(MOLVAREN_CLI) + " exportar " + Citar((raiz / "falta.xml").string()) +
                                        " --carpeta " + Citar((raiz / "t").string()) + " >" + Citar(salida) + " 2>" +
                                        Citar(errores));
    EXPECT_EQ(codigo, 1);
    const std::string texto = LeerFichero(errores);
    EXPECT_NE(texto.find("molvaren-cli: Se han dejado como estaban los ficheros de una confirmación que "
                         "quedó cortada ("),
              std::string::npos)
        << texto;
    EXPECT_FALSE(HayConfirmacionPendiente(raiz / "t"));
    EXPECT_EQ(Instantanea(raiz / "t"), antes);
}

// Las rutas como se escriben (con "./", "..", barra al final, barras
// dobles, relativas): cada orden, matada en su escritura, se arregla igual
// aunque la siguiente orden nombre la carpeta de otra manera. Antes, el
// diario guardaba la ruta tal cual y la siguiente orden no lo reconocía.
struct CasoRutas {
    const char* nombre;
    const char* orden;        // exportar, importar o restaurar
    const char* documento;    // relativo a la carpeta de la prueba
    const char* carpeta;      // la de tablas, como se escribe al ejecutar
    const char* otraCarpeta;  // y como se escribe al arreglarla
};

void PrintTo(const CasoRutas& c, std::ostream* os) { *os << c.nombre; }

class RutasEscritasDeOtraManera : public ::testing::TestWithParam<CasoRutas> {};

// La carpeta de trabajo del proceso, mientras dure la prueba.
class EnCarpeta {
public:
    explicit EnCarpeta(const fs::path& carpeta) : antes_(fs::current_path()) { fs::current_path(carpeta); }
    ~EnCarpeta() { fs::current_path(antes_); }

private:
    fs::path antes_;
};

TEST_P(RutasEscritasDeOtraManera, MatadaSeArreglaConOtraRuta)
{
    const CasoRutas& c = GetParam();
    CarpetaTemporal raiz;
    EnCarpeta en(raiz.Ruta());
    const fs::path tablas0 = raiz / "kt0";
    const fs::path documentos0 = raiz / "doc0";
    fs::create_directories(tablas0);
    fs::create_directories(documentos0);
    fs::copy_file(Muestra, documentos0 / "instituto.xml");
    // Lo de antes, preparado con rutas enteras: tablas (y su copia de
    // seguridad, para restaurar) y la solución del anfitrión.
    const std::string documento0 = (documentos0 / "instituto.xml").string();
    ASSERT_EQ(Lanzar({"exportar", documento0, "--carpeta", tablas0.string(), "--idioma", "castellano"}, 0).estado, 0);
    ASSERT_EQ(Lanzar({"exportar", documento0, "--carpeta", tablas0.string()}, 0).estado, 0);
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas0.string()) + " >/dev/null"), 0);

    const std::vector<std::string> orden =
        std::string(c.orden) == "restaurar"
            ? std::vector<std::string>{"restaurar", "--carpeta", c.carpeta}
            : std::vector<std::string>{c.orden, c.documento, "--carpeta", c.carpeta};
    auto preparar = [&] {
        for (const char* d : {"kt", "doc"})
            fs::remove_all(raiz / d);
        fs::copy(tablas0, raiz / "kt", fs::copy_options::recursive);
        fs::copy(documentos0, raiz / "doc", fs::copy_options::recursive);
    };
    auto foto = [&] {
        auto f = Instantanea(raiz / "kt");
        // Del resultado, sólo que está y su largo: lleva la hora en que se
        // escribió.
        // El informe HTML (y su temporal) se escribe después de confirmar, aparte:
        // no es parte del todo o nada, y también lleva la hora.
        for (const auto& [n, b] : Instantanea(raiz / "doc"))
            if (n.find("InformeHoravex") == std::string::npos)
                f["doc/" + n] = n.rfind("ResultadoHoravex", 0) == 0 ? std::to_string(b.size()) : b;
        return f;
    };
    preparar();
    const auto antes = foto();
    ASSERT_EQ(Lanzar(orden, 0).estado, 0);
    const auto despues = foto();
    ASSERT_NE(antes, despues);

    int matados = 0;
    bool terminado = false;
    for (int k = 1; k <= MaxIntentos && !terminado; k += 2) {
        SCOPED_TRACE("parado en la operación " + std::to_string(k));
        preparar();
        const Ejecucion e = Lanzar(orden, k);
        ASSERT_NE(e.final, Final::Colgado);
        terminado = e.final == Final::Terminado;
        matados += terminado ? 0 : 1;
        // La siguiente orden, con la carpeta escrita de otra manera, lo
        // reconoce como suyo y lo arregla.
        EXPECT_EQ(Lanzar({"copias", "--carpeta", c.otraCarpeta}, 0).estado, 0);
        EXPECT_FALSE(HayConfirmacionPendiente(raiz / "kt"));
        const auto tras = foto();
        EXPECT_TRUE(tras == antes || tras == despues) << "mezcla";
        EXPECT_GE(ConjuntosEnteros(raiz / "kt"), 1);
    }
    EXPECT_TRUE(terminado);
    EXPECT_GT(matados, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RutasEscritasDeOtraManera,
    ::testing::Values(CasoRutas{"exportar_punto_y_barra", "exportar", "./doc/instituto.xml", "kt/", "./kt"},
                      CasoRutas{"exportar_vuelta_atras", "exportar", "doc/../doc/instituto.xml", "doc/../kt", "kt//"},
                      CasoRutas{"importar_punto", "importar", "./doc/instituto.xml", "./kt/", "kt"},
                      CasoRutas{"importar_vuelta_atras", "importar", "doc/../doc//instituto.xml", "kt//", "./doc/../kt/"},
                      CasoRutas{"restaurar_barra", "restaurar", "", "kt/", "./kt"},
                      CasoRutas{"restaurar_vuelta_atras", "restaurar", "", "doc/../kt", "kt/"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
