#include "cli/TextoArgumento.h"

#include <windows.h>
#include <shellapi.h>

#include "common/texto/Utf16.h"

namespace molvaren::cli {

// argv viene en la página ANSI: se vuelve a leer la línea en UTF-16.
std::vector<std::string> ArgumentosUtf8(int argc, char** argv)
{
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!w)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> argumentos;
    for (int i = 1; i < n; ++i)
        argumentos.push_back(Utf16AUtf8(reinterpret_cast<const char16_t*>(w[i])));
    LocalFree(w);
    return argumentos;
}

} // namespace molvaren::cli
