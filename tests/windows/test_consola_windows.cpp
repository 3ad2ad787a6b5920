// Los argumentos llegan enteros al programa aunque lleven letras que la
// página ANSI no tiene, y lo que escribe se lee bien en una consola y en una
// tubería. La prueba se lanza a sí misma con CreateProcessW y el hijo
// devuelve por su salida lo que ha recibido, o escribe un texto con acentos.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/PrepararConsola.h"
#include "cli/TextoArgumento.h"

namespace {

constexpr const char* kEco = "--eco-argumentos";
constexpr const char* kEscribir = "--escribir-acentos";

// Lo que el hijo escribe, como los informes de molvaren-cli.
const std::string TextoAcentos = "José ha leído «ocupación»";

std::string Hex(const std::string& s)
{
    static const char* d = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : s) {
        r += d[c >> 4];
        r += d[c & 15];
    }
    return r;
}

std::wstring LineaPropia(const std::wstring& argumentos)
{
    wchar_t propio[MAX_PATH];
    GetModuleFileNameW(nullptr, propio, MAX_PATH);
    return L"\"" + std::wstring(propio) + L"\" " + argumentos;
}

// Lanza este mismo programa con esos argumentos, la salida a una tubería, y
// devuelve lo que escribe.
std::string Ejecutar(const std::wstring& argumentos)
{
    std::wstring linea = LineaPropia(argumentos);

    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
    HANDLE leer = nullptr, escribir = nullptr;
    if (!CreatePipe(&leer, &escribir, &sa, 0))
        return "sin tubería";
    SetHandleInformation(leer, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = escribir;
    si.hStdError = escribir;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, linea.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
        CloseHandle(leer);
        CloseHandle(escribir);
        return "sin proceso";
    }
    CloseHandle(escribir);
    std::string salida;
    char trozo[512];
    DWORD leidos = 0;
    while (ReadFile(leer, trozo, sizeof(trozo), &leidos, nullptr) && leidos > 0)
        salida.append(trozo, leidos);
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    CloseHandle(leer);
    return salida;
}

struct CasoArgumentos {
    const char* nombre;
    std::wstring linea;
    std::vector<std::string> esperados;   // UTF-8
};

void PrintTo(const CasoArgumentos& c, std::ostream* os) { *os << c.nombre; }

class ArgumentosWindows : public ::testing::TestWithParam<CasoArgumentos> {};

TEST_P(ArgumentosWindows, LleganEnterosEnUtf8)
{
    std::string esperado;
    for (const auto& a : GetParam().esperados)
        esperado += Hex(a) + ";";
    EXPECT_EQ(Ejecutar(L"--eco-argumentos " + GetParam().linea), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArgumentosWindows,
    ::testing::Values(
        CasoArgumentos{"Ascii", L"exportar horario.xml", {"exportar", "horario.xml"}},
        CasoArgumentos{"AcentosDeLaPagina", L"\"C:\\Centre Pla\u00E7a\\hor\u00E0ri.xml\" --curso 2026",
                       {"C:\\Centre Plaça\\horàri.xml", "--curso", "2026"}},
        CasoArgumentos{"FueraDeLaPagina", L"\u0141\u00F3d\u017A.xml --plantilla \u0151",
                       {"Łódź.xml", "--plantilla", "ő"}}),
    ::testing::PrintToStringParamName());

TEST(TextoArgumento, PasaAWindows1252ConInterrogacion)
{
    using molvaren::cli::ArgumentoACp1252;
    EXPECT_EQ(ArgumentoACp1252("Plaça"), "Pla\xE7" "a");
    EXPECT_EQ(ArgumentoACp1252("ő"), "?");
}


// Lanza este mismo programa en una consola propia (una pseudoconsola) y
// devuelve lo que la consola muestra, en UTF-8 con sus secuencias de
// control.
std::string EjecutarEnConsola(const std::wstring& argumentos)
{
    HANDLE entradaLeer = nullptr, entradaEscribir = nullptr, salidaLeer = nullptr, salidaEscribir = nullptr;
    if (!CreatePipe(&entradaLeer, &entradaEscribir, nullptr, 0) ||
        !CreatePipe(&salidaLeer, &salidaEscribir, nullptr, 0))
        return "sin tubería";
    HPCON consola = nullptr;
    if (FAILED(CreatePseudoConsole({120, 25}, entradaLeer, salidaEscribir, 0, &consola)))
        return "sin consola";
    CloseHandle(entradaLeer);
    CloseHandle(salidaEscribir);

    // Lo que la consola muestra se lee a la vez: si nadie lo lee, se para.
    std::string mostrado;
    std::thread lector([&] {
        char trozo[512];
        DWORD leidos = 0;
        while (ReadFile(salidaLeer, trozo, sizeof(trozo), &leidos, nullptr) && leidos > 0)
            mostrado.append(trozo, leidos);
    });

    SIZE_T tamano = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &tamano);
    std::vector<char> atributos(tamano);
    auto* lista = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(atributos.data());
    InitializeProcThreadAttributeList(lista, 1, 0, &tamano);
    UpdateProcThreadAttribute(lista, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, consola, sizeof(consola), nullptr,
                              nullptr);
    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof(si);
    // Sin esto, el hijo heredaría la salida de la prueba y no la consola.
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.lpAttributeList = lista;
    PROCESS_INFORMATION pi{};
    std::wstring linea = LineaPropia(argumentos);
    const bool lanzado = CreateProcessW(nullptr, linea.data(), nullptr, nullptr, FALSE, EXTENDED_STARTUPINFO_PRESENT,
                                        nullptr, nullptr, &si.StartupInfo, &pi);
    if (lanzado) {
        WaitForSingleObject(pi.hProcess, 30000);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    DeleteProcThreadAttributeList(lista);
    ClosePseudoConsole(consola);
    lector.join();
    CloseHandle(entradaEscribir);
    CloseHandle(salidaLeer);
    return lanzado ? mostrado : "sin proceso";
}

// En la consola, los acentos se ven como letras, con la página de códigos
// que tenga la consola (la del sistema, no UTF-8, en la mayoría).
TEST(SalidaWindows, LaConsolaMuestraLosAcentos)
{
    const std::string mostrado = EjecutarEnConsola(L"--escribir-acentos");
    EXPECT_NE(mostrado.find(TextoAcentos), std::string::npos) << mostrado;
    EXPECT_EQ(mostrado.find("Ã"), std::string::npos) << mostrado;
}

// Por una tubería (o a un fichero) salen los bytes UTF-8 tal cual.
TEST(SalidaWindows, LaTuberiaRecibeUtf8)
{
    // La biblioteca de C escribe el fin de línea de Windows.
    EXPECT_EQ(Ejecutar(L"--escribir-acentos"), TextoAcentos + "\r\n" + TextoAcentos + "\r\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == kEco) {
        const auto argumentos = molvaren::cli::ArgumentosUtf8(argc, argv);
        for (size_t i = 1; i < argumentos.size(); ++i)
            std::printf("%s;", Hex(argumentos[i]).c_str());
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == kEscribir) {
        // En la pseudoconsola, Wine no da la consola como salida: se pone
        // a mano, como la tiene un programa lanzado desde cmd.
        if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr) {
            HANDLE consola = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
            SetStdHandle(STD_OUTPUT_HANDLE, consola);
            SetStdHandle(STD_ERROR_HANDLE, consola);
        }
        molvaren::cli::PrepararConsola();
        // Una consola en la página OEM, la de muchos equipos.
        SetConsoleOutputCP(850);
        std::cout << TextoAcentos << "\n" << std::flush;
        std::cerr << TextoAcentos << "\n";
        return std::cout && std::cerr ? 0 : 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
