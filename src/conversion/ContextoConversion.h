#pragma once
// Lo que comparte cada paso de la conversión: el estado del programa, las
// tablas de la ejecución (todo o nada), el usuario y lo que los pasos
// apuntan para el informe.
#include "common/programa/EstadoPrograma.h"
#include "common/programa/UsuarioEjecucion.h"
#include "common/tablas/BaseTablas.h"
#include "conversion/RegistroConversion.h"

namespace molvaren {

struct ContextoConversion {
    EstadoPrograma& estado;
    BaseTablas& tablas;
    UsuarioEjecucion& usuario;   // Cancelar en una pregunta para la ejecución
    RegistroConversion registro = {};
};

} // namespace molvaren
