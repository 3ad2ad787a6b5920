// El modo incrustado con procesos de verdad en Windows (o Wine): la prueba
// hace de Horavex (su ventana, molvaren.exe arrancado con CreateProcessW y
// la ventana en hexadecimal) y mira con el API de Win32, no con píxeles, lo
// que ve el anfitrión: la ventana hija en 0,0 sin borde, Alt+S que cierra,
// la bandera de Horavex.ini y el resto del fichero intacto.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Anfitrion.h"

namespace a = molvaren::anfitrion;
namespace fs = std::filesystem;

namespace {

const wchar_t* const kTituloVentana = L"Exportar e importar datos entre Horavex e ITACA";
const wchar_t* const kTituloDialogoFichero = L"Archivo XML";
// Wine tarda en arrancar un programa Qt y en crear su primera ventana.
constexpr DWORD kPlazo = 60000;
// Mayor que la ventana de Molvaren: si ésta se estirase hasta llenar la
// anfitriona, se vería en su tamaño.
constexpr int kAnchoAnfitriona = 700;
constexpr int kAltoAnfitriona = 320;

bool EsperarQue(const std::function<bool()>& condicion, DWORD milisegundos = kPlazo)
{
    const ULONGLONG fin = GetTickCount64() + milisegundos;
    for (;;) {
        if (condicion())
            return true;
        if (GetTickCount64() >= fin)
            return false;
        a::AtenderDurante(20);
    }
}

DWORD ProcesoDe(HWND ventana)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(ventana, &pid);
    return pid;
}

// Sin mandar mensajes al otro proceso, que puede estar ocupado.
std::wstring Titulo(HWND ventana)
{
    wchar_t texto[256] = {};
    InternalGetWindowText(ventana, texto, 256);
    return texto;
}

std::wstring Clase(HWND ventana)
{
    wchar_t texto[256] = {};
    GetClassNameW(ventana, texto, 256);
    return texto;
}

// Hijas directas de una ventana que son del proceso dado.
std::vector<HWND> HijasDelProceso(HWND padre, DWORD pid)
{
    struct Busqueda {
        HWND padre;
        DWORD pid;
        std::vector<HWND> halladas;
    } b{padre, pid, {}};
    EnumChildWindows(
        padre,
        [](HWND h, LPARAM l) -> BOOL {
            auto* bus = reinterpret_cast<Busqueda*>(l);
            if (GetParent(h) == bus->padre && ProcesoDe(h) == bus->pid)
                bus->halladas.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&b));
    return b.halladas;
}

// Ventanas de primer nivel visibles del proceso: cajas y diálogos.
std::vector<HWND> VentanasVisibles(DWORD pid)
{
    struct Busqueda {
        DWORD pid;
        std::vector<HWND> halladas;
    } b{pid, {}};
    EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            auto* bus = reinterpret_cast<Busqueda*>(l);
            if (ProcesoDe(h) == bus->pid && IsWindowVisible(h))
                bus->halladas.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&b));
    return b.halladas;
}

std::vector<HWND> Descendientes(HWND ventana)
{
    std::vector<HWND> r;
    EnumChildWindows(
        ventana,
        [](HWND h, LPARAM l) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&r));
    return r;
}

std::string LeerBytes(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void EscribirBytes(const fs::path& ruta, const std::string& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f << bytes;
}

INPUT Tecla(WORD tecla, bool soltar)
{
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = tecla;
    e.ki.wScan = static_cast<WORD>(MapVirtualKeyW(tecla, MAPVK_VK_TO_VSC));
    e.ki.dwFlags = soltar ? KEYEVENTF_KEYUP : 0;
    return e;
}

// Una tecla a una ventana de Qt de otro proceso, por su cola: Qt la lleva
// al control con el foco de esa ventana aunque no sea la activa.
void MandarTecla(HWND ventana, WORD tecla)
{
    const UINT escaneo = MapVirtualKeyW(tecla, MAPVK_VK_TO_VSC);
    PostMessageW(ventana, WM_KEYDOWN, tecla, static_cast<LPARAM>(1 | (escaneo << 16)));
    PostMessageW(ventana, WM_KEYUP, tecla, static_cast<LPARAM>(1 | (escaneo << 16) | (3u << 30)));
}

class Incrustado : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temporal[MAX_PATH];
        GetTempPathW(MAX_PATH, temporal);
        static int caso = 0;
        carpeta_ = fs::path(temporal) /
                   (L"molvaren-incrustado-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++caso));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_ / L"ktemp");
        // Horavex.ini va junto al programa: una copia por caso.
        programa_ = carpeta_ / L"molvaren.exe";
        ASSERT_TRUE(CopyFileW(fs::path(MOLVAREN_PROGRAMA).c_str(), programa_.c_str(), FALSE))
            << "no se copia " << MOLVAREN_PROGRAMA;
        // La carpeta de tablas del caso, que el hijo hereda.
        SetEnvironmentVariableW(L"MOLVAREN_KTEMP", (carpeta_ / L"ktemp").c_str());
        anfitriona_ = a::CrearVentanaAnfitriona(kAnchoAnfitriona, kAltoAnfitriona, L"Horavex de prueba");
        ASSERT_NE(anfitriona_, nullptr);
    }

    void TearDown() override
    {
        if (hijo_) {
            if (WaitForSingleObject(hijo_->proceso, 0) != WAIT_OBJECT_0) {
                TerminateProcess(hijo_->proceso, 99);
                WaitForSingleObject(hijo_->proceso, 10000);
            }
            CloseHandle(hijo_->proceso);
        }
        if (IsWindow(anfitriona_))
            DestroyWindow(anfitriona_);
        std::error_code e;
        fs::remove_all(carpeta_, e);
    }

    // Arranca molvaren.exe incrustado y espera a que su ventana sea hija de
    // la anfitriona.
    HWND Arrancar(const std::wstring& direccion)
    {
        hijo_ = a::ArrancarIncrustado(programa_.wstring(), direccion, anfitriona_);
        if (!hijo_) {
            ADD_FAILURE() << "CreateProcessW falla: " << GetLastError();
            return nullptr;
        }
        HWND hija = nullptr;
        EsperarQue([&] {
            for (HWND h : HijasDelProceso(anfitriona_, hijo_->id))
                if (Titulo(h) == kTituloVentana && IsWindowVisible(h))
                    hija = h;
            return hija != nullptr;
        });
        if (!hija)
            ADD_FAILURE() << "la ventana de molvaren no llega a ser hija visible de la anfitriona";
        return hija;
    }

    bool Terminado() const { return WaitForSingleObject(hijo_->proceso, 0) == WAIT_OBJECT_0; }

    bool EsperarFin(DWORD milisegundos = kPlazo) { return a::EsperarAtendiendo(hijo_->proceso, milisegundos); }

    DWORD CodigoSalida() const
    {
        DWORD codigo = 0;
        GetExitCodeProcess(hijo_->proceso, &codigo);
        return codigo;
    }

    int Bandera() const { return a::LeerBandera(carpeta_.wstring(), 12345); }

    // El teclado del hilo de Molvaren es el nuestro mientras dure: así
    // SendInput llega a su ventana, como cuando el usuario pulsa en ella.
    void DarFoco(HWND hija)
    {
        const DWORD hiloHija = GetWindowThreadProcessId(hija, nullptr);
        AttachThreadInput(GetCurrentThreadId(), hiloHija, TRUE);
        SetForegroundWindow(anfitriona_);
        SetFocus(hija);
        AttachThreadInput(GetCurrentThreadId(), hiloHija, FALSE);
        a::AtenderDurante(200);
    }

    void PulsarAltS(HWND hija)
    {
        DarFoco(hija);
        INPUT teclas[] = {Tecla(VK_MENU, false), Tecla('S', false), Tecla('S', true), Tecla(VK_MENU, true)};
        SendInput(4, teclas, sizeof(INPUT));
    }

    // Un clic del ratón en un punto del área cliente de la ventana hija.
    void Clic(HWND hija, int x, int y)
    {
        POINT p{x, y};
        ClientToScreen(hija, &p);
        SetCursorPos(p.x, p.y);
        a::AtenderDurante(100);
        INPUT boton[2] = {};
        boton[0].type = boton[1].type = INPUT_MOUSE;
        boton[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        boton[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, boton, sizeof(INPUT));
    }

    // Contesta todo lo que Molvaren abra hasta que termine: en el diálogo de
    // fichero, la ruta dada (o Cancelar sin ella); en el resto, Escape, como
    // la prueba de Linux. Cuenta las ventanas contestadas por título.
    bool ContestarHastaElFin(const std::optional<fs::path>& fichero)
    {
        std::set<HWND> fichero_contestado;
        ULONGLONG ultimaTecla = 0;
        const bool fin = a::EsperarAtendiendo(hijo_->proceso, 3 * kPlazo, [&] {
            if (GetTickCount64() - ultimaTecla < 400)
                return;
            for (HWND v : VentanasVisibles(hijo_->id)) {
                const std::wstring titulo = Titulo(v);
                titulos_.push_back(titulo);
                if (titulo == kTituloDialogoFichero) {
                    if (fichero_contestado.insert(v).second)
                        ContestarDialogoFichero(v, fichero);
                } else {
                    MandarTecla(v, VK_ESCAPE);
                }
                ultimaTecla = GetTickCount64();
            }
        });
        return fin;
    }

    void ContestarDialogoFichero(HWND dialogo, const std::optional<fs::path>& fichero)
    {
        // Diálogo nativo: su cuadro del nombre y su botón Abrir.
        HWND nombre = nullptr;
        for (HWND h : Descendientes(dialogo)) {
            informe_ += Clase(h) + L" " + std::to_wstring(GetDlgCtrlID(h)) + L" '" + Titulo(h) + L"'\n";
            if (!nombre && Clase(h) == L"Edit" && IsWindowVisible(h))
                nombre = h;
        }
        if (!fichero) {
            PostMessageW(dialogo, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        if (nombre) {
            SendMessageTimeoutW(nombre, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fichero->c_str()), SMTO_NORMAL, 5000,
                                nullptr);
            PostMessageW(dialogo, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    }

    fs::path carpeta_;
    fs::path programa_;
    HWND anfitriona_ = nullptr;
    std::optional<a::ProcesoIncrustado> hijo_;
    std::vector<std::wstring> titulos_;
    std::wstring informe_;
};

TEST_F(Incrustado, LaVentanaEsHijaEnLaEsquinaSinBordeYAltSCierraConCeroSinTocarElRestoDelIni)
{
    // Horavex.ini ya tiene más cosas: texto Windows-1252, un comentario,
    // CRLF y un 1 de una ejecución anterior.
    const std::string antes = "[Horavex]\r\nRuta=C:\\Horavex\r\nA\xF1o=2024\r\n; comentario\r\n\r\n"
                              "[Transformadores]\r\nOtro=7\r\nTransformado=1\r\n\r\n[Final]\r\nclave=valor\r\n";
    EscribirBytes(carpeta_ / L"Horavex.ini", antes);

    // La dirección sin distinguir mayúsculas.
    HWND hija = Arrancar(L"EXPORTAR");
    ASSERT_NE(hija, nullptr);

    EXPECT_EQ(GetParent(hija), anfitriona_);
    EXPECT_TRUE(IsChild(anfitriona_, hija));
    EXPECT_EQ(GetAncestor(hija, GA_ROOT), anfitriona_);
    const LONG_PTR estilo = GetWindowLongPtrW(hija, GWL_STYLE);
    EXPECT_TRUE(estilo & WS_CHILD);
    EXPECT_FALSE(estilo & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME)) << std::hex << estilo;

    // En 0,0 del área cliente de la anfitriona, con el área cliente propia
    // (632 x 266) y sin nada alrededor.
    RECT exterior{};
    RECT cliente{};
    EXPECT_TRUE(EsperarQue(
        [&] {
            GetWindowRect(hija, &exterior);
            MapWindowPoints(HWND_DESKTOP, anfitriona_, reinterpret_cast<POINT*>(&exterior), 2);
            return exterior.left == 0 && exterior.top == 0;
        },
        5000))
        << exterior.left << "," << exterior.top;
    GetClientRect(hija, &cliente);
    EXPECT_EQ(cliente.right, 632);
    EXPECT_EQ(cliente.bottom, 266);
    EXPECT_EQ(exterior.right - exterior.left, 632);
    EXPECT_EQ(exterior.bottom - exterior.top, 266);

    PulsarAltS(hija);
    ASSERT_TRUE(EsperarFin(20000)) << "Alt+S no cierra la ventana";
    EXPECT_EQ(CodigoSalida(), 0u);
    EXPECT_EQ(Bandera(), 0);
    std::string despues = antes;
    despues.replace(despues.find("Transformado=1"), 14, "Transformado=0");
    EXPECT_EQ(LeerBytes(carpeta_ / L"Horavex.ini"), despues);
}

TEST_F(Incrustado, UnaConversionTerminadaDejaUnoYCierraLaVentanaSola)
{
    HWND hija = Arrancar(L"exportar");
    ASSERT_NE(hija, nullptr);
    // BExportar, con su panel llenando la ventana.
    DarFoco(hija);
    Clic(hija, 132, 132);
    const bool fin = ContestarHastaElFin((fs::path(MOLVAREN_DATOS) / L"centro.xml").make_preferred());
    ASSERT_TRUE(fin) << "molvaren no terminó contestando; diálogo de fichero:\n" << informe_;
    EXPECT_EQ(CodigoSalida(), 0u);
    EXPECT_EQ(Bandera(), 1);
    EXPECT_TRUE(fs::exists(carpeta_ / L"ktemp" / L"DIASHORAST.DBF"));
}

TEST_F(Incrustado, FicheroQueFaltaDejaMenosUno)
{
    HWND hija = Arrancar(L"importar");
    ASSERT_NE(hija, nullptr);
    // BImportar, con su panel llenando la ventana: aviso, un fichero escrito
    // que no existe y el mensaje de lo que falta. (Cancelar el diálogo no es
    // una falta: lo prueban las pruebas de las ventanas.)
    DarFoco(hija);
    Clic(hija, 140, 132);
    ASSERT_TRUE(ContestarHastaElFin((carpeta_ / L"no-esta.xml").make_preferred()))
        << "molvaren no terminó contestando";
    EXPECT_EQ(Bandera(), -1);
}

TEST_F(Incrustado, SiLaAnfitrionaDesapareceMolvarenTermina)
{
    HWND hija = Arrancar(L"exportar");
    ASSERT_NE(hija, nullptr);
    DestroyWindow(anfitriona_);
    EXPECT_TRUE(EsperarFin(20000)) << "molvaren sigue vivo sin anfitriona";
}

} // namespace
