#include "common/itaca/CodificacionesXml.h"

#include <windows.h>

#include <libxml/encoding.h>

#include <array>
#include <mutex>

namespace molvaren {

namespace {

// Windows-1252 byte a byte, tal como lo da MultiByteToWideChar. Los cinco
// bytes que la página no define (0x81, 0x8D, 0x8F, 0x90, 0x9D) Windows los
// pasa a controles C1; aquí quedan sin carácter, como con iconv en Linux,
// para que un documento así falle igual en los dos sistemas.
struct Tabla1252 {
    std::array<char16_t, 256> aUnicode{};
    std::array<unsigned char, 0x10000> deUnicode{}; // 0: no existe (salvo U+0000)
};

const Tabla1252& Tabla()
{
    static const Tabla1252 tabla = [] {
        Tabla1252 t;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            wchar_t w = 0;
            if (MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &c, 1, &w, 1) != 1)
                continue;
            if (b >= 0x80 && b <= 0x9F && w == static_cast<wchar_t>(b))
                continue;
            t.aUnicode[b] = static_cast<char16_t>(w);
            t.deUnicode[static_cast<char16_t>(w)] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return tabla;
}

// De Windows-1252 a UTF-8; para en el primer byte sin carácter (-2).
int Cp1252AUtf8Xml(unsigned char* out, int* outlen, const unsigned char* in, int* inlen)
{
    if (out == nullptr || outlen == nullptr || inlen == nullptr)
        return -1;
    if (in == nullptr) {
        *outlen = 0;
        *inlen = 0;
        return 0;
    }
    const Tabla1252& t = Tabla();
    unsigned char* const inicioSalida = out;
    unsigned char* const finSalida = out + *outlen;
    const unsigned char* const inicio = in;
    const unsigned char* const fin = in + *inlen;
    int estado = 0;
    while (in < fin) {
        const unsigned char b = *in;
        const char16_t c = b < 0x80 ? b : t.aUnicode[b];
        if (b >= 0x80 && c == 0) {
            estado = -2;
            break;
        }
        const int largo = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (finSalida - out < largo)
            break;
        if (largo == 1) {
            *out++ = static_cast<unsigned char>(c);
        } else if (largo == 2) {
            *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
            *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
        ++in;
    }
    *outlen = static_cast<int>(out - inicioSalida);
    *inlen = static_cast<int>(in - inicio);
    return estado < 0 ? estado : *outlen;
}

// De UTF-8 a Windows-1252. Ante un carácter que la página no tiene devuelve
// -2 con lo consumido hasta él: libxml2 lo escribe entonces como referencia
// de carácter (&#NNN;). Una secuencia cortada al final del trozo se deja
// para el siguiente.
int Utf8ACp1252Xml(unsigned char* out, int* outlen, const unsigned char* in, int* inlen)
{
    if (out == nullptr || outlen == nullptr || inlen == nullptr)
        return -1;
    if (in == nullptr) {
        *outlen = 0;
        *inlen = 0;
        return 0;
    }
    const Tabla1252& t = Tabla();
    unsigned char* const inicioSalida = out;
    unsigned char* const finSalida = out + *outlen;
    const unsigned char* const inicio = in;
    const unsigned char* const fin = in + *inlen;
    int estado = 0;
    while (in < fin) {
        const unsigned char d = *in;
        unsigned int c;
        int siguen;
        if (d < 0x80) {
            c = d;
            siguen = 0;
        } else if (d < 0xC0) {
            estado = -2;
            break;
        } else if (d < 0xE0) {
            c = d & 0x1F;
            siguen = 1;
        } else if (d < 0xF0) {
            c = d & 0x0F;
            siguen = 2;
        } else if (d < 0xF8) {
            c = d & 0x07;
            siguen = 3;
        } else {
            estado = -2;
            break;
        }
        if (fin - in - 1 < siguen)
            break;
        bool roto = false;
        for (int i = 1; i <= siguen; ++i) {
            if ((in[i] & 0xC0) != 0x80) {
                roto = true;
                break;
            }
            c = (c << 6) | (in[i] & 0x3F);
        }
        if (roto) {
            estado = -2;
            break;
        }
        unsigned char b;
        if (c < 0x80)
            b = static_cast<unsigned char>(c);
        else if (c <= 0xFFFF && t.deUnicode[c] != 0)
            b = t.deUnicode[c];
        else {
            estado = -2;
            break;
        }
        if (out >= finSalida)
            break;
        *out++ = b;
        in += 1 + siguen;
    }
    *outlen = static_cast<int>(out - inicioSalida);
    *inlen = static_cast<int>(in - inicio);
    return estado < 0 ? estado : *outlen;
}

} // namespace

void PrepararCodificacionesXml()
{
    static std::once_flag una;
    std::call_once(una, [] {
        // xmlNewCharEncodingHandler también la registra, con el nombre en
        // mayúsculas; los alias son los otros nombres con que se declara.
        xmlNewCharEncodingHandler("WINDOWS-1252", Cp1252AUtf8Xml, Utf8ACp1252Xml);
        xmlAddEncodingAlias("WINDOWS-1252", "CP1252");
        xmlAddEncodingAlias("WINDOWS-1252", "MS-ANSI");
    });
}

} // namespace molvaren
