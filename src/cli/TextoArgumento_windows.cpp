#include "cli/TextoArgumento.h"

#include <windows.h>
#include <shellapi.h>

namespace molvaren::cli {

namespace {

std::string Utf16AUtf8(const wchar_t* w)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.resize(static_cast<size_t>(n - 1));
    return s;
}

} // namespace

// argv viene en la página ANSI: se vuelve a leer la línea en UTF-16.
std::vector<std::string> ArgumentosUtf8(int argc, char** argv)
{
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!w)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> argumentos;
    for (int i = 1; i < n; ++i)
        argumentos.push_back(Utf16AUtf8(w[i]));
    LocalFree(w);
    return argumentos;
}

} // namespace molvaren::cli
