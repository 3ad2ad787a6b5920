#include "cli/PrepararConsola.h"

#include <iostream>

#include <windows.h>

#include "cli/BufferConsola.h"

namespace molvaren::cli {

namespace {

// Escribe en la consola en UTF-16; si la consola acepta sólo una parte,
// sigue con el resto.
bool EscribirEnConsola(HANDLE consola, std::u16string_view texto)
{
    while (!texto.empty()) {
        DWORD escritos = 0;
        const auto n = static_cast<DWORD>(texto.size());
        if (!WriteConsoleW(consola, reinterpret_cast<const wchar_t*>(texto.data()), n, &escritos, nullptr) ||
            escritos == 0)
            return false;
        texto.remove_prefix(escritos);
    }
    return true;
}

// Sólo una consola de verdad recibe UTF-16; una tubería o un fichero siguen
// recibiendo los bytes UTF-8 tal cual.
void DesviarSiEsConsola(std::ostream& flujo, DWORD cual)
{
    HANDLE h = GetStdHandle(cual);
    DWORD modo = 0;
    if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &modo))
        return;
    flujo.flush();
    // Vive hasta el final del proceso: el flujo se vacía aún al salir.
    flujo.rdbuf(new BufferConsola([h](std::u16string_view texto) { return EscribirEnConsola(h, texto); }));
}

} // namespace

// Los bytes UTF-8 que la biblioteca de C manda a la consola salen como
// letras de otra página (José → JosÃ©): a la consola se le escribe en
// UTF-16, que no depende de su página de códigos.
void PrepararConsola()
{
    SetConsoleOutputCP(CP_UTF8);
    DesviarSiEsConsola(std::cout, STD_OUTPUT_HANDLE);
    DesviarSiEsConsola(std::cerr, STD_ERROR_HANDLE);
}

} // namespace molvaren::cli
