#pragma once
// Asignaturas: ASIGNOMT y las listas de la ejecución.
#include <string>

#include "conversion/ContextoConversion.h"

namespace molvaren {

void CrearAsignaturas(ContextoConversion& ctx);

// Forma corta de un nombre (CODLARGO), para asignaturas y tareas: hasta diez
// letras, o la inicial y las iniciales de las palabras si el nombre es largo;
// sólo a-z pasan a mayúsculas.
std::string FormaCorta(const std::string& nombre);

} // namespace molvaren
