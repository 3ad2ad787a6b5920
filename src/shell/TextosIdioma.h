#pragma once
// Los dos textos de los combos de idioma (Windows-1252) y el idioma que dice
// lo escrito en ellos. Los combos se pueden escribir: lo escrito se enseña
// tal cual y el núcleo sólo ve su idioma.
#include <string>

#include "common/programa/Idioma.h"

namespace molvaren::ventanas {

inline const std::string TextoValenciano = "VALENCI\xC1";   // "VALENCIÁ"
inline const std::string TextoCastellano = "CASTELLANO";

// Sólo los dos textos exactos; cualquier otro, Idioma::Otro.
inline Idioma IdiomaDeTexto(const std::string& cp1252)
{
    if (cp1252 == TextoValenciano)
        return Idioma::Valenciano;
    if (cp1252 == TextoCastellano)
        return Idioma::Castellano;
    return Idioma::Otro;
}

} // namespace molvaren::ventanas
