#include "common/texto/Codificacion.h"
#include "common/texto/CodificacionSistema.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace {

constexpr UINT kCp1252 = 1252;
constexpr UINT kUtf16Le = 1200;
constexpr UINT kUtf16Be = 1201;

bool EsAscii(std::string_view texto)
{
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Nombre de codificación en mayúsculas y sin guiones ni subrayados.
std::string Normalizar(const std::string& codificacion)
{
    std::string n;
    for (char c : codificacion)
        if (c != '-' && c != '_' && c != ' ')
            n += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return n;
}

// Las codificaciones que declaran los ficheros XML, con su página de Windows.
UINT PaginaDe(const std::string& codificacion)
{
    struct Nombre {
        const char* nombre;
        UINT pagina;
    };
    static constexpr std::array<Nombre, 16> kNombres = {{
        {"UTF8", CP_UTF8},         {"UTF16", kUtf16Le},       {"UTF16LE", kUtf16Le},
        {"UTF16BE", kUtf16Be},     {"ISO88591", 28591},       {"LATIN1", 28591},
        {"ISO885915", 28605},      {"LATIN9", 28605},         {"WINDOWS1252", kCp1252},
        {"CP1252", kCp1252},       {"USASCII", 20127},        {"ASCII", 20127},
        {"ISO88592", 28592},       {"WINDOWS1250", 1250},     {"IBM850", 850},
        {"CP850", 850},
    }};
    const std::string n = Normalizar(codificacion);
    for (const auto& c : kNombres)
        if (n == c.nombre)
            return c.pagina;
    throw ErrorMolvaren("No se conoce la codificación de caracteres «" + codificacion + "».");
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

// Una pareja suplente es un solo carácter: un solo "?" en Windows-1252.
std::wstring SinSuplentes(std::wstring w)
{
    std::wstring r;
    r.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const auto c = static_cast<unsigned>(w[i]);
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i + 1 < w.size() && static_cast<unsigned>(w[i + 1]) >= 0xDC00 &&
                static_cast<unsigned>(w[i + 1]) <= 0xDFFF)
                ++i;
            r += L'?';
        } else {
            r += w[i];
        }
    }
    return r;
}

std::wstring AUtf16(std::string_view texto, UINT pagina)
{
    if (texto.empty())
        return {};
    if (pagina == CP_UTF8)
        return Utf8AUtf16(texto);
    if (pagina == kUtf16Le || pagina == kUtf16Be) {
        std::wstring w;
        w.reserve(texto.size() / 2);
        for (size_t i = 0; i + 1 < texto.size(); i += 2) {
            const auto a = static_cast<unsigned char>(texto[i]);
            const auto b = static_cast<unsigned char>(texto[i + 1]);
            w += static_cast<wchar_t>(pagina == kUtf16Le ? (a | (b << 8)) : ((a << 8) | b));
        }
        if (texto.size() % 2)
            w += L'?';
        return SinSuplentes(std::move(w));
    }
    const int n = MultiByteToWideChar(pagina, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(pagina, 0, texto.data(), static_cast<int>(texto.size()), w.data(), n);
    return w;
}

std::string DeUtf16(const std::wstring& w, UINT pagina)
{
    if (w.empty())
        return {};
    if (pagina == kUtf16Le || pagina == kUtf16Be) {
        std::string s;
        s.reserve(w.size() * 2);
        for (wchar_t c : w) {
            const auto u = static_cast<unsigned>(c);
            const char bajo = static_cast<char>(u & 0xFF);
            const char alto = static_cast<char>((u >> 8) & 0xFF);
            s += pagina == kUtf16Le ? bajo : alto;
            s += pagina == kUtf16Le ? alto : bajo;
        }
        return s;
    }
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

std::string DeCodificacionACp1252(std::string_view texto, const std::string& codificacion)
{
    return DeUtf16(AUtf16(texto, PaginaDe(codificacion)), kCp1252);
}

std::string DeCp1252ACodificacion(std::string_view cp1252, const std::string& codificacion)
{
    return DeUtf16(AUtf16(cp1252, kCp1252), PaginaDe(codificacion));
}

} // namespace molvaren
