#include "export/FechaExportacion.h"

#include <windows.h>

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

std::string Utf8DeAncho(const wchar_t* texto, int largo)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto, largo, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, texto, largo, s.data(), n, nullptr, nullptr);
    return s;
}

} // namespace

std::string TextoFechaExportacion()
{
    SYSTEMTIME ahora;
    GetLocalTime(&ahora);
    wchar_t fecha[128] = L"";
    wchar_t hora[128] = L"";
    const int nf = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &ahora, nullptr, fecha, 128, nullptr);
    const int nh = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &ahora, nullptr, hora, 128);
    // Los tamaños devueltos cuentan el nulo final.
    const std::string texto = Utf8DeAncho(fecha, nf > 0 ? nf - 1 : 0) + " " + Utf8DeAncho(hora, nh > 0 ? nh - 1 : 0);
    return Utf8ACp1252(texto);
}

} // namespace molvaren
