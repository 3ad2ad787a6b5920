#pragma once
// Ejecuta una orden del sistema y devuelve su estado de salida.
#include <string>

namespace molvaren::pruebas {

// orden: línea para el intérprete del sistema, con sus redirecciones.
int EjecutarPrograma(const std::string& orden);

// Lo que devuelve EjecutarConLimite si la orden no terminó a tiempo.
constexpr int SinTerminarATiempo = -2;

// Como EjecutarPrograma, pero si no termina en `segundos` la para y devuelve
// SinTerminarATiempo: una prueba de algo que podría quedarse esperando
// falla en lugar de no acabar nunca. (En Windows, sin límite.)
int EjecutarConLimite(const std::string& orden, int segundos);

// Pone una variable de entorno para los programas que se ejecuten después.
void PonerVariable(const std::string& nombre, const std::string& valor);

// Comillas para un argumento de la línea de órdenes.
std::string Citar(const std::string& argumento);

} // namespace molvaren::pruebas
