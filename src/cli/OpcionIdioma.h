#pragma once
// --idioma valencia|castellano: el idioma de los textos, y su nombre en la
// salida, escrito como en el combo de la ventana.
#include <optional>
#include <string>

#include "cli/ErrorCli.h"
#include "common/programa/Idioma.h"

namespace molvaren::cli {

inline Idioma IdiomaDeOpcion(const std::optional<std::string>& opcion)
{
    if (!opcion || *opcion == "valencia")
        return Idioma::Valenciano;
    if (*opcion == "castellano")
        return Idioma::Castellano;
    throw ErrorUso("Idioma desconocido: " + *opcion + " (use valencia o castellano)");
}

// En UTF-8. La línea de órdenes sólo da los dos de --idioma.
inline std::string NombreIdioma(Idioma idioma)
{
    switch (idioma) {
    case Idioma::Valenciano:
        return "VALENCIÁ";
    case Idioma::Castellano:
        return "CASTELLANO";
    case Idioma::Otro:
        break;
    }
    return "";
}

} // namespace molvaren::cli
