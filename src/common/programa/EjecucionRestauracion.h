#pragma once
// Volver a lo de antes sin la línea de órdenes: la última copia de seguridad
// de la carpeta de tablas, con la confirmación del usuario, todo o nada.
#include <filesystem>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/FinEjecucion.h"
#include "common/programa/Interaccion.h"

namespace molvaren {

// ¿Hay alguna copia que volver a poner en la carpeta de tablas?
bool HayCopiaQueRestaurar(const std::filesystem::path& carpetaTablas);

// Pregunta (con No por omisión) y vuelve a poner la copia más nueva; lo que
// hay ahora queda a su vez como copia. Cancelada si contesta No; Rechazada
// si no hay ninguna copia.
FinEjecucion EjecutarRestauracion(EstadoPrograma& estado, Interaccion& ui);

} // namespace molvaren
