// Ventana que hace de Horavex en Windows (no es parte del programa): abre
// una ventana, arranca molvaren.exe incrustado en ella como lo arranca el
// producto de horarios, espera a que termine y dice qué bandera dejó en
// Horavex.ini, junto a molvaren.exe.
//
//   molvaren-anfitrion-windows [DIRECCION [MOLVAREN.EXE]]
//
// DIRECCION: exportar (por omisión), importar u otra (las dos mitades).
// MOLVAREN.EXE: por omisión, el que esté junto a este programa.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

#include "Anfitrion.h"

namespace {

namespace a = molvaren::anfitrion;

// El área que el producto de horarios deja a Molvaren: la de su ventana.
constexpr int kAnchoCliente = 632;
constexpr int kAltoCliente = 266;

const wchar_t* Significado(int bandera)
{
    switch (bandera) {
    case 1:
        return L"conversión terminada";
    case 0:
        return L"cerrado sin convertir";
    case -1:
        return L"faltaba un fichero";
    default:
        return L"valor desconocido";
    }
}

void Escribir(const std::wstring& texto)
{
    // En la consola de Windows, en UTF-16; redirigida, en UTF-8.
    HANDLE salida = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD escritos = 0;
    if (GetFileType(salida) == FILE_TYPE_CHAR && WriteConsoleW(salida, texto.c_str(), static_cast<DWORD>(texto.size()),
                                                               &escritos, nullptr))
        return;
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.c_str(), static_cast<int>(texto.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.c_str(), static_cast<int>(texto.size()), utf8.data(), n, nullptr, nullptr);
    WriteFile(salida, utf8.data(), static_cast<DWORD>(utf8.size()), &escritos, nullptr);
}

} // namespace

int main()
{
    int cuantos = 0;
    wchar_t** argumentos = CommandLineToArgvW(GetCommandLineW(), &cuantos);
    if (!argumentos || cuantos > 3) {
        Escribir(L"uso: molvaren-anfitrion-windows [DIRECCION [MOLVAREN.EXE]]\n");
        return 2;
    }
    const std::wstring direccion = cuantos >= 2 ? argumentos[1] : L"exportar";
    const std::wstring programa =
        cuantos >= 3 ? std::wstring(argumentos[2]) : a::CarpetaDe(a::ProgramaPropio()) + L"\\molvaren.exe";
    LocalFree(argumentos);

    HWND ventana = a::CrearVentanaAnfitriona(kAnchoCliente, kAltoCliente, L"Horavex (anfitrión de prueba)");
    if (!ventana) {
        Escribir(L"No se pudo crear la ventana anfitriona.\n");
        return 1;
    }
    Escribir(L"Ventana anfitriona " + a::VentanaEnHexadecimal(ventana) + L"\n");

    auto hijo = a::ArrancarIncrustado(programa, direccion, ventana);
    if (!hijo) {
        Escribir(L"No se pudo arrancar " + programa + L" (error " + std::to_wstring(GetLastError()) + L").\n");
        DestroyWindow(ventana);
        return 1;
    }
    Escribir(L"Arrancado: " + programa + L" " + direccion + L" " + a::VentanaEnHexadecimal(ventana) + L"\n");

    a::EsperarAtendiendo(hijo->proceso, INFINITE);
    DWORD codigo = 0;
    GetExitCodeProcess(hijo->proceso, &codigo);
    CloseHandle(hijo->proceso);
    DestroyWindow(ventana);

    // Sin clave no hay valor que inventar: se dice aparte.
    constexpr int kSinBandera = 0x7fffffff;
    const int bandera = a::LeerBandera(a::CarpetaDe(programa), kSinBandera);
    Escribir(L"Molvaren terminó con código " + std::to_wstring(codigo) + L".\n");
    if (bandera == kSinBandera) {
        Escribir(L"Horavex.ini no tiene Transformado en [Transformadores].\n");
        return 1;
    }
    Escribir(L"Transformado=" + std::to_wstring(bandera) + L" (" + Significado(bandera) + L")\n");
    return 0;
}
