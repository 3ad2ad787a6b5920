#pragma once
// En qué idioma se recogen los textos del documento: nombres de asignaturas
// y tareas, días de la rejilla y descripción de la plantilla. Los textos de
// los combos que lo eligen son de quien los enseña.

#include <string>

namespace molvaren {

enum class Idioma {
    Valenciano,
    Castellano,
    // Lo escrito a mano en el combo (se puede escribir) que no es ninguno de
    // los dos textos. Cada paso lo trata como siempre lo ha tratado: los días
    // como valenciano, los nombres y descripciones como castellano, y la
    // asignatura de un contenido no se busca por su nombre.
    Otro,
};

// Su nombre al contar una conversión, escrito como en el combo de la
// ventana (UTF-8); Otro no tiene.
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

} // namespace molvaren
