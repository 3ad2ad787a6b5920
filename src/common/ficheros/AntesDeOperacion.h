#pragma once
// Lo que se hace justo antes de cada operación de OperacionesFichero.h. En el
// programa, nada (AntesDeOperacion_programa.cpp). Las pruebas enlazan en su
// lugar la suya (tests/apoyo/FallosInyectados.cpp), que cuenta las
// operaciones, hace fallar la que se le pida o para el proceso ahí para
// matarlo: nada de eso va en el programa que se entrega.
#include <filesystem>

namespace molvaren {

// Puede lanzar ErrorFichero: la operación no se hace.
void AntesDeOperacion(const char* verbo, const std::filesystem::path& ruta);

} // namespace molvaren
