#include "common/texto/Codificacion.h"
#include "common/texto/CodificacionSistema.h"

#include <windows.h>

#include <cstddef>
#include <string>

namespace molvaren {

namespace {

constexpr UINT kCp1252 = 1252;

bool EsAscii(std::string_view texto)
{
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool EsContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

// UTF-8 leído a mano y no con MultiByteToWideChar, para que un trozo roto
// dé los mismos "?" que en los demás sistemas: una secuencia mal formada,
// completa o cortada, cuenta como un solo carácter; un byte suelto, como uno.
// Lo que no cabe en UTF-16 sin pareja suplente tampoco cabe en Windows-1252:
// pasa directamente a "?".
std::wstring Utf8AUtf16(std::string_view texto)
{
    std::wstring w;
    w.reserve(texto.size());
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const size_t n = texto.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            w += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        size_t largo = 1;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            largo = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            largo = 3;
            if (b == 0xE0)
                min2 = 0xA0;
            if (b == 0xED)
                max2 = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            largo = 4;
            if (b == 0xF0)
                min2 = 0x90;
            if (b == 0xF4)
                max2 = 0x8F;
        }
        // Bytes que forman la secuencia, sea válida o no.
        size_t tomados = 1;
        while (tomados < largo && i + tomados < n && EsContinuacion(p[i + tomados]))
            ++tomados;
        const bool valida = largo > 1 && tomados == largo && p[i + 1] >= min2 && p[i + 1] <= max2;
        if (!valida || largo == 4) {
            w += L'?';
        } else {
            unsigned codigo = b & (largo == 2 ? 0x1Fu : 0x0Fu);
            for (size_t k = 1; k < largo; ++k)
                codigo = (codigo << 6) | (p[i + k] & 0x3Fu);
            w += static_cast<wchar_t>(codigo);
        }
        i += tomados;
    }
    return w;
}

std::wstring AUtf16(std::string_view texto, UINT pagina)
{
    if (texto.empty())
        return {};
    if (pagina == CP_UTF8)
        return Utf8AUtf16(texto);
    const int n = MultiByteToWideChar(pagina, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(pagina, 0, texto.data(), static_cast<int>(texto.size()), w.data(), n);
    return w;
}

std::string DeUtf16(const std::wstring& w, UINT pagina)
{
    if (w.empty())
        return {};
    // Sin "mejor aproximación": lo que la página no tiene pasa a "?", nunca a
    // una letra parecida que cambiaría un nombre en silencio.
    const DWORD flags = pagina == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* porDefecto = pagina == CP_UTF8 ? nullptr : "?";
    const int n = WideCharToMultiByte(pagina, flags, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                      porDefecto, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(pagina, flags, w.data(), static_cast<int>(w.size()), s.data(), n, porDefecto, nullptr);
    return s;
}

} // namespace

std::string Utf8ACp1252DelSistema(std::string_view utf8)
{
    return DeUtf16(AUtf16(utf8, CP_UTF8), kCp1252);
}

std::string Cp1252AUtf8(std::string_view cp1252)
{
    if (EsAscii(cp1252))
        return std::string(cp1252);
    return DeUtf16(AUtf16(cp1252, kCp1252), CP_UTF8);
}

} // namespace molvaren
