/*
 * Formats the current local time with the user's short date and long time formats through the wide
 * Windows API. The two parts are joined by one space, converted from UTF-16 to UTF-8, and then
 * converted to Windows-1252.
 */
#include "export/FechaExportacion.h"

#include <windows.h>

#include "common/texto/Codificacion.h"
#include "common/texto/Utf16.h"

namespace molvaren {

namespace {

std::string Utf8DeAncho(const wchar_t* texto, int largo)
{
    return Utf16AUtf8({reinterpret_cast<const char16_t*>(texto), static_cast<size_t>(largo)});
}

} // namespace

std::string TextoFechaExportacion()
{
    SYSTEMTIME ahora;
    GetLocalTime(&ahora);
    wchar_t fecha[128] = L"";
    wchar_t hora[128] = L"";
    // A failed call returns 0, and the length guards turn that into an empty part instead of a
    // negative length.
    const int nf = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &ahora, nullptr, fecha, 128, nullptr);
    const int nh = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &ahora, nullptr, hora, 128);
    // Los tamaños devueltos cuentan el nulo final.
    const std::string texto = Utf8DeAncho(fecha, nf > 0 ? nf - 1 : 0) + " " + Utf8DeAncho(hora, nh > 0 ? nh - 1 : 0);
    return Utf8ACp1252(texto);
}

} // namespace molvaren
