#pragma once
// Lo que se hace justo antes de cada operación de OperacionesFichero.h. En el
// programa, nada (AntesDeOperacion_programa.cpp). Las pruebas enlazan en su
// lugar la suya (tests/apoyo/FallosInyectados.cpp), que cuenta las
// operaciones, hace fallar la que se le pida o para el proceso ahí para
// matarlo: nada de eso va en el programa que se entrega.
#include <filesystem>

namespace molvaren {

// De qué clase es cada operación, para que una prueba pueda hacer fallar
// sólo las de una clase (el primer renombre, el segundo volcado...).
enum class Operacion { Crear, Abrir, Leer, Escribir, Volcar, Renombrar, Borrar, Bloquear };

// Puede lanzar ErrorFichero: la operación no se hace. `verbo` es el del
// mensaje ("crear", "sustituir"...).
void AntesDeOperacion(Operacion operacion, const char* verbo, const std::filesystem::path& ruta);

} // namespace molvaren
