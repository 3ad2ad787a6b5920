#include "common/itaca/CodificacionesXml.h"

#include "common/texto/Utf8.h"
#include "common/texto/Windows1252.h"

#include <libxml/encoding.h>

#include <mutex>
#include <string_view>

namespace molvaren {

namespace {

// De Windows-1252 a UTF-8. Todos los bytes tienen carácter: sólo se para
// cuando no queda sitio en la salida.
int Cp1252AUtf8Xml(unsigned char* out, int* outlen, const unsigned char* in, int* inlen)
{
    if (out == nullptr || outlen == nullptr || inlen == nullptr)
        return -1;
    if (in == nullptr) {
        *outlen = 0;
        *inlen = 0;
        return 0;
    }
    int leidos = 0;
    int escritos = 0;
    while (leidos < *inlen) {
        char bytes[4];
        const int largo = static_cast<int>(EscribirUtf8(bytes, Windows1252AUnicode(in[leidos])));
        if (*outlen - escritos < largo)
            break;
        for (int k = 0; k < largo; ++k)
            out[escritos++] = static_cast<unsigned char>(bytes[k]);
        ++leidos;
    }
    *outlen = escritos;
    *inlen = leidos;
    return escritos;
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
    const std::string_view entrada(reinterpret_cast<const char*>(in), static_cast<size_t>(*inlen));
    size_t leidos = 0;
    int escritos = 0;
    int estado = 0;
    while (leidos < entrada.size()) {
        const PuntoUtf8 p = LeerUtf8(entrada, leidos);
        if (p.cortado)
            break;
        unsigned char byte = 0;
        if (!p.valido || !UnicodeAWindows1252(p.codigo, byte)) {
            estado = -2;
            break;
        }
        if (escritos >= *outlen)
            break;
        out[escritos++] = byte;
        leidos += p.largo;
    }
    *outlen = escritos;
    *inlen = static_cast<int>(leidos);
    return estado < 0 ? estado : escritos;
}

} // namespace

void PrepararCodificacionesXml()
{
    static std::once_flag una;
    std::call_once(una, [] {
        // Registrada, va antes que las que libxml2 conoce por sí misma (iconv
        // en Linux). xmlNewCharEncodingHandler la registra con el nombre en
        // mayúsculas; los alias son los otros nombres con que se declara.
        xmlNewCharEncodingHandler("WINDOWS-1252", Cp1252AUtf8Xml, Utf8ACp1252Xml);
        xmlAddEncodingAlias("WINDOWS-1252", "CP1252");
        xmlAddEncodingAlias("WINDOWS-1252", "MS-ANSI");
    });
}

} // namespace molvaren
