/*
 * Converts UTF-8 to Windows-1252 and back, one code point at a time, through Windows1252.h. Text
 * that is pure ASCII is returned unchanged.
 */
#include "common/texto/Codificacion.h"

#include "common/texto/ComposicionAcentos.h"
#include "common/texto/TextHelpers.h"
#include "common/texto/Utf8.h"
#include "common/texto/Windows1252.h"

namespace molvaren {

std::string Utf8ACp1252(std::string_view utf8, size_t* sustituidos)
{
    if (EsAscii(utf8))
        return std::string(utf8);
    std::string compuesto;
    if (ComponerAcentos(utf8, compuesto))
        utf8 = compuesto;
    std::string resultado;
    resultado.reserve(utf8.size());
    size_t cambiados = 0;
    for (size_t i = 0; i < utf8.size();) {
        const PuntoUtf8 p = LeerUtf8(utf8, i);
        unsigned char byte = 0;
        if (p.valido && UnicodeAWindows1252(p.codigo, byte)) {
            resultado += static_cast<char>(byte);
        } else {
            // Invalid sequences and characters that Windows-1252 lacks both become '?' and are
            // counted; sustituidos is added to, so it can total several calls.
            resultado += '?';
            ++cambiados;
        }
        i += p.largo;
    }
    if (sustituidos)
        *sustituidos += cambiados;
    return resultado;
}

std::string Cp1252AUtf8(std::string_view cp1252)
{
    if (EsAscii(cp1252))
        return std::string(cp1252);
    std::string resultado;
    resultado.reserve(cp1252.size() * 2);
    for (char c : cp1252)
        EscribirUtf8(resultado, Windows1252AUnicode(static_cast<unsigned char>(c)));
    return resultado;
}

} // namespace molvaren
