#pragma once
// Volver a lo de antes sin la línea de órdenes: la copia de seguridad de la
// carpeta de tablas que el usuario elige, con su confirmación, todo o nada.
#include <filesystem>
#include <optional>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/Interaccion.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/tablas/RestaurarCopia.h"

namespace molvaren {

struct ResultadoRestauracion : ResultadoEjecucion {
    std::optional<Restauracion> hecha;   // terminada: lo vuelto a poner y lo borrado
};

// ¿Hay alguna copia que volver a poner en la carpeta de tablas?
bool HayCopiaQueRestaurar(const std::filesystem::path& carpetaTablas);

// Deja elegir la copia, pregunta (con No por omisión) diciendo qué vuelve y
// qué se borra, y la vuelve a poner; lo que hay ahora queda a su vez como
// copia. Cancelada si no elige o contesta No; Rechazada (SinCopias) si no
// hay ninguna.
ResultadoRestauracion EjecutarRestauracion(const EstadoPrograma& estado, Interaccion& ui);

} // namespace molvaren
