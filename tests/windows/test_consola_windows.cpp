// Los argumentos llegan enteros al programa aunque lleven letras que la
// página ANSI no tiene. La prueba se lanza a sí misma con CreateProcessW y
// el hijo devuelve por su salida lo que ha recibido, en hexadecimal.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/TextoArgumento.h"

namespace {

constexpr const char* kEco = "--eco-argumentos";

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

// Lanza este mismo programa con la línea dada y devuelve lo que escribe.
std::string EjecutarEco(const std::wstring& argumentos)
{
    wchar_t propio[MAX_PATH];
    GetModuleFileNameW(nullptr, propio, MAX_PATH);
    std::wstring linea = L"\"" + std::wstring(propio) + L"\" --eco-argumentos " + argumentos;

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
    EXPECT_EQ(EjecutarEco(GetParam().linea), esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArgumentosWindows,
    ::testing::Values(
        CasoArgumentos{"Ascii", L"exportar horario.xml", {"exportar", "horario.xml"}},
        CasoArgumentos{"AcentosDeLaPagina", L"\"C:\\Centre Pla\u00E7a\\hor\u00E0ri.xml\" --curso 2026",
                       {"C:\\Centre Pla\xC3\xA7" "a\\hor\xC3\xA0ri.xml", "--curso", "2026"}},
        CasoArgumentos{"FueraDeLaPagina", L"\u0141\u00F3d\u017A.xml --plantilla \u0151",
                       {"\xC5\x81\xC3\xB3" "d\xC5\xBA.xml", "--plantilla", "\xC5\x91"}}),
    ::testing::PrintToStringParamName());

TEST(TextoArgumento, PasaAWindows1252ConInterrogacion)
{
    using molvaren::cli::ArgumentoACp1252;
    EXPECT_EQ(ArgumentoACp1252("Pla\xC3\xA7" "a"), "Pla\xE7" "a");
    EXPECT_EQ(ArgumentoACp1252("\xC5\x91"), "?");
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
