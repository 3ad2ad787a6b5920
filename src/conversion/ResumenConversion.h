#pragma once
// Lo que hizo una conversión, contado para el mensaje del final de la
// ventana: plantilla, respuestas a las dos preguntas y qué hicieron, filas
// escritas por tabla y entradas de horario pasadas por alto por motivo; y
// el detalle, una entrada por línea (UTF-8).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "conversion/EjecucionConversion.h"
#include "conversion/RegistroConversion.h"

namespace molvaren {

// "de otra plantilla", "docente no encontrado"... (UTF-8).
const char* NombreMotivoOmision(MotivoOmision motivo);
// "horario_grupo", "horario_ocupacion".
const char* NombreSeccionHorario(SeccionHorario seccion);

std::string ResumenConversion(const ResultadoConversion& conversion);

// Vacío si no se pasó nada por alto o no se guardó el detalle.
std::string DetalleConversion(const RegistroConversion& registro);

} // namespace molvaren
