/*
 * Answers a system file dialog like a user would: EnumWindows walks top-level windows, and
 * MirarVentana keeps the first visible one of this process whose title matches exactly, with
 * Busqueda carrying the title in and the handle out. An empty path posts Cancel; otherwise the
 * path is typed into the focused child and Open is posted.
 */
#include "DialogoNativo.h"

#include <windows.h>

#include <string>

namespace molvaren::pruebas {

namespace {

struct Busqueda {
    std::wstring titulo;
    HWND encontrado = nullptr;
};

BOOL CALLBACK MirarVentana(HWND ventana, LPARAM datos)
{
    auto* b = reinterpret_cast<Busqueda*>(datos);
    DWORD proceso = 0;
    GetWindowThreadProcessId(ventana, &proceso);
    if (proceso != GetCurrentProcessId() || !IsWindowVisible(ventana))
        return TRUE;
    // Titles longer than 255 characters are cut off here and so never match.
    wchar_t titulo[256] = {};
    GetWindowTextW(ventana, titulo, 256);
    if (b->titulo != titulo)
        return TRUE;
    b->encontrado = ventana;
    // Returning FALSE stops EnumWindows at the first match.
    return FALSE;
}

} // namespace

DialogoNativo ContestarDialogoNativo(const QString& titulo, const QString& ruta)
{
    Busqueda b{titulo.toStdWString()};
    EnumWindows(MirarVentana, reinterpret_cast<LPARAM>(&b));
    if (!b.encontrado)
        return DialogoNativo::NoHay;
    if (ruta.isEmpty()) {
        PostMessageW(b.encontrado, WM_COMMAND, IDCANCEL, 0);
        return DialogoNativo::Contestado;
    }
    // Al abrirse, el teclado está en el nombre del fichero: se escribe allí,
    // como lo haría el usuario, y se pulsa Abrir.
    HWND nombre = GetFocus();
    if (!nombre || !IsChild(b.encontrado, nombre))
        return DialogoNativo::NoHay;
    SetWindowTextW(nombre, ruta.toStdWString().c_str());
    PostMessageW(b.encontrado, WM_COMMAND, IDOK, 0);
    return DialogoNativo::Contestado;
}

} // namespace molvaren::pruebas
