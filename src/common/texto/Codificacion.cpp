#include "common/texto/Codificacion.h"

#include <algorithm>
#include <cstddef>

#include "common/texto/CodificacionSistema.h"
#include "common/texto/ComposicionAcentos.h"

namespace molvaren {

namespace {

bool EsAscii(std::string_view texto)
{
    return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string Utf8ACp1252(std::string_view utf8, size_t* sustituidos)
{
    if (EsAscii(utf8))
        return std::string(utf8);
    std::string compuesto;
    if (ComponerAcentos(utf8, compuesto))
        utf8 = compuesto;
    std::string resultado = Utf8ACp1252DelSistema(utf8);
    // Cada sistema sólo escribe "?" donde ya lo había o donde un carácter no
    // cabe: los que sobran son los sustituidos.
    if (sustituidos) {
        const auto antes = std::count(utf8.begin(), utf8.end(), '?');
        const auto despues = std::count(resultado.begin(), resultado.end(), '?');
        *sustituidos += static_cast<size_t>(despues - antes);
    }
    return resultado;
}

} // namespace molvaren
