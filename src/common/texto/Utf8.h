#pragma once
// Lectura y escritura de un carácter UTF-8, la misma para el paso a
// Windows-1252, la codificación del XML y el paso desde UTF-16.
#include <cstddef>
#include <string>
#include <string_view>

namespace molvaren {

struct PuntoUtf8 {
    char32_t codigo = 0;   // sólo si es válido
    size_t largo = 1;      // bytes que ocupa, al menos uno
    bool valido = false;
    bool cortado = false;  // el texto se acaba antes de completarla
};

// El carácter que empieza en texto[i]. Una secuencia mal formada, completa o
// cortada, vale por un solo carácter (su inicial y las continuaciones que le
// siguen); un byte suelto, por uno: así cada trozo roto da un solo "?".
PuntoUtf8 LeerUtf8(std::string_view texto, size_t i);

// Escribe el carácter en `destino`, que tiene sitio para cuatro bytes, y
// dice cuántos ocupa.
size_t EscribirUtf8(char* destino, char32_t codigo);
void EscribirUtf8(std::string& salida, char32_t codigo);

} // namespace molvaren
