/*
 * Creates a visible top-level host window, starts a child program whose command line carries a
 * direction and that window's handle in hex, and waits for it while pumping this thread's message
 * queue so the host window keeps answering. The window class is registered once, before the first
 * window. AtenderDurante and EsperarAtendiendo both drain the queue through AtenderPendientes
 * before each timed wait. The remaining helpers resolve folders and read an integer flag from
 * Horavex.ini.
 */
#include "Anfitrion.h"

#include <cwchar>
#include <vector>

namespace molvaren::anfitrion {

namespace {

constexpr const wchar_t* kClase = L"MolvarenAnfitrionWindows";

LRESULT CALLBACK ProcedimientoVentana(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    return DefWindowProcW(ventana, mensaje, w, l);
}

void RegistrarClase()
{
    // Only the first call registers the class; later calls return at once.
    static bool registrada = false;
    if (registrada)
        return;
    WNDCLASSEXW clase{};
    clase.cbSize = sizeof(clase);
    clase.lpfnWndProc = ProcedimientoVentana;
    clase.hInstance = GetModuleHandleW(nullptr);
    clase.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    clase.hbrBackground = CreateSolidBrush(RGB(0x40, 0x48, 0x58));
    clase.lpszClassName = kClase;
    RegisterClassExW(&clase);
    registrada = true;
}

} // namespace

HWND CrearVentanaAnfitriona(int anchoCliente, int altoCliente, const wchar_t* titulo)
{
    RegistrarClase();
    // WS_CLIPCHILDREN: el fondo de la anfitriona no pinta encima de Molvaren.
    const DWORD estilo = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT r{0, 0, anchoCliente, altoCliente};
    // Grows the rectangle by frame and caption, so the outer size passed to CreateWindowExW leaves
    // exactly the requested client area.
    AdjustWindowRectEx(&r, estilo, FALSE, 0);
    HWND ventana = CreateWindowExW(0, kClase, titulo, estilo, 20, 20, r.right - r.left, r.bottom - r.top, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!ventana)
        return nullptr;
    ShowWindow(ventana, SW_SHOW);
    UpdateWindow(ventana);
    return ventana;
}

std::wstring VentanaEnHexadecimal(HWND ventana)
{
    wchar_t texto[32];
    // Uppercase hex without prefix, so a handle of 0x1A2B gives "1A2B"; 32 characters hold the 16
    // digits of any 64-bit value.
    std::swprintf(texto, 32, L"%llX", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(ventana)));
    return texto;
}

std::optional<ProcesoIncrustado> ArrancarIncrustado(const std::wstring& programa, const std::wstring& direccion,
                                                    HWND anfitriona)
{
    std::wstring linea = L"\"" + programa + L"\" " + direccion + L" " + VentanaEnHexadecimal(anfitriona);
    // CreateProcessW may write into the command line, so it gets a writable, null-terminated copy.
    std::vector<wchar_t> modificable(linea.begin(), linea.end());
    modificable.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    // The child starts in its own folder, so relative paths it opens resolve next to the program.
    if (!CreateProcessW(programa.c_str(), modificable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        CarpetaDe(programa).c_str(), &si, &pi))
        return std::nullopt;
    // Only the process handle is kept; the caller must close it.
    CloseHandle(pi.hThread);
    return ProcesoIncrustado{pi.hProcess, pi.dwProcessId, pi.dwThreadId};
}

namespace {

// Los mensajes que esperan en la cola de este hilo.
void AtenderPendientes()
{
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

} // namespace

void AtenderDurante(DWORD milisegundos)
{
    const ULONGLONG fin = GetTickCount64() + milisegundos;
    for (;;) {
        AtenderPendientes();
        const ULONGLONG ahora = GetTickCount64();
        if (ahora >= fin)
            return;
        // Returns early when input arrives, then the loop drains it and recomputes the remaining
        // time.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(fin - ahora), QS_ALLINPUT);
    }
}

bool EsperarAtendiendo(HANDLE proceso, DWORD milisegundos, const std::function<void()>& cadaVuelta)
{
    const ULONGLONG fin = GetTickCount64() + milisegundos;
    for (;;) {
        AtenderPendientes();
        if (WaitForSingleObject(proceso, 0) == WAIT_OBJECT_0)
            return true;
        const ULONGLONG ahora = GetTickCount64();
        if (ahora >= fin)
            return false;
        // At most 50 ms per wait, so cadaVuelta runs often: with 120 ms left it waits 50, with 30
        // left it waits 30.
        const DWORD espera = static_cast<DWORD>(fin - ahora < 50 ? fin - ahora : 50);
        MsgWaitForMultipleObjects(1, &proceso, FALSE, espera, QS_ALLINPUT);
        if (cadaVuelta)
            cadaVuelta();
    }
}

int LeerBandera(const std::wstring& carpeta, int siFalta)
{
    const std::wstring ini = carpeta + L"\\Horavex.ini";
    // Returns siFalta when the file, section or key is absent.
    return static_cast<int>(GetPrivateProfileIntW(L"Transformadores", L"Transformado", siFalta, ini.c_str()));
}

std::wstring CarpetaDe(const std::wstring& ruta)
{
    const std::size_t barra = ruta.find_last_of(L"\\/");
    // "C:\\a\\b.exe" gives "C:\\a"; a path with no separator gives ".".
    return barra == std::wstring::npos ? L"." : ruta.substr(0, barra);
}

std::wstring ProgramaPropio()
{
    std::vector<wchar_t> ruta(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size()));
        // A full buffer means truncation, so the buffer doubles and the call repeats.
        if (n < ruta.size())
            return std::wstring(ruta.data(), n);
        ruta.resize(ruta.size() * 2);
    }
}

} // namespace molvaren::anfitrion
