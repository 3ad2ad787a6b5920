#pragma once
// La hora de ahora, para la fecha que se lee en el nombre de una copia de
// seguridad. En el programa, la del sistema (HoraActual_programa.cpp). Las
// pruebas enlazan en su lugar la suya (tests/apoyo/RelojPrueba.cpp), que se
// puede atrasar como un cambio de hora: nada de eso va en el programa.
#include <ctime>

namespace molvaren {

std::time_t HoraActual();

} // namespace molvaren
