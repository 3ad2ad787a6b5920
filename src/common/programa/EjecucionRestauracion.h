#pragma once
// Volver a lo de antes sin la línea de órdenes: la copia de seguridad de la
// carpeta de tablas que el usuario elige, con su confirmación, todo o nada.
#include <filesystem>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/FinEjecucion.h"
#include "common/programa/Interaccion.h"

namespace molvaren {

// ¿Hay alguna copia que volver a poner en la carpeta de tablas?
bool HayCopiaQueRestaurar(const std::filesystem::path& carpetaTablas);

// Deja elegir la copia, pregunta (con No por omisión) diciendo qué vuelve y
// qué se borra, y la vuelve a poner; lo que hay ahora queda a su vez como
// copia. Cancelada si no elige o contesta No; Rechazada si no hay ninguna.
FinEjecucion EjecutarRestauracion(EstadoPrograma& estado, Interaccion& ui);

} // namespace molvaren
