#pragma once
// Argumentos de la línea de órdenes. Dentro del programa van siempre en
// UTF-8: en Windows se leen en UTF-16 del propio sistema, porque la página
// ANSI de main perdería lo que no tiene (una ruta con "ő" no se abriría).
#include <string>
#include <vector>

namespace molvaren::cli {

// Los argumentos tras el nombre del programa, en UTF-8.
std::vector<std::string> ArgumentosUtf8(int argc, char** argv);

// Texto de un argumento en Windows-1252, la codificación de los datos del
// documento (código de plantilla, curso).
std::string ArgumentoACp1252(const std::string& argumentoUtf8);

} // namespace molvaren::cli
