/*
 * Maps the --idioma option to an Idioma: no option or "valencia" gives Valenciano, "castellano"
 * gives Castellano, and any other text is a usage error.
 */
#pragma once
// --idioma valencia|castellano: el idioma de los textos.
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

} // namespace molvaren::cli
