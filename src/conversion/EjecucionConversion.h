#pragma once
// La ejecución de BExportar: fichero, documento, plantilla, los pasos en su
// orden, y el final. Igual para la ventana, la línea de órdenes y las pruebas.
#include <string>
#include <utility>
#include <vector>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/FinEjecucion.h"
#include "common/programa/Interaccion.h"
#include "conversion/RegistroConversion.h"

namespace molvaren {

// Lo escrito, para quien quiera contarlo (la línea de órdenes).
struct InformeConversion {
    bool conDetalle = false;   // entrada: guardar cada entrada pasada por alto
    std::vector<std::pair<std::string, size_t>> filasPorTabla;   // en orden de paso
    RegistroConversion registro;   // preguntas, respuestas y entradas pasadas por alto
};

FinEjecucion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, InformeConversion* informe = nullptr);

} // namespace molvaren
