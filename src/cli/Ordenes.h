#pragma once
// Las órdenes del programa, en una tabla: su nombre, la línea que las
// presenta en la ayuda general, su ayuda y cómo se crea cada una (su
// setup() y su run() son los de su Comando). Añadir una orden es añadir
// una fila.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/Comando.h"

namespace molvaren::cli {

struct Orden {
    const char* nombre;
    const char* sinopsis;   // lo que hace, en una línea de la ayuda general
    std::string (*ayuda)();
    std::unique_ptr<Comando> (*crear)();
};

// En el orden en que las presenta la ayuda general.
std::span<const Orden> Ordenes();

// nullptr si no hay orden con ese nombre.
const Orden* BuscarOrden(std::string_view nombre);

} // namespace molvaren::cli
