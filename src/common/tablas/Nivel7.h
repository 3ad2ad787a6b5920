#pragma once
// Cómo es un campo en una fila de nivel 7, la misma en memoria y en el
// fichero: cuánto mide y cómo se guardan sus valores. Es el único sitio que
// lo sabe; la tabla en memoria, la lectura y la escritura lo usan.
//
// - Texto (C, V, M y los desconocidos): relleno de blancos al final.
// - Números en texto (N, F): a la derecha, con blancos delante; la fecha
//   (D), AAAAMMDD.
// - Entero (I, +): 32 bits big endian con el bit de signo invertido.
// - Real (O): 64 bits big endian ordenables (los positivos con el signo
//   invertido, los negativos invertidos enteros).
// - Fecha y hora (@): el real de los milisegundos, big endian.
// - Lógico (L): 'T', 'F' o blanco.
// Ceros en un campo binario (o blancos en uno lógico) son "sin valor".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/tablas/Disposiciones.h"

namespace molvaren::nivel7 {

// Ancho del campo en la fila: fijo para I, +, O, @, D y L; para los demás,
// el de su definición (0 si no tiene).
size_t Ancho(const DefCampo& def);
// Si un campo de ese ancho cabe en un descriptor de campo (1 a 255 bytes).
bool AnchoEscribible(size_t ancho);

bool TodoCeros(const unsigned char* p, size_t n);

// Campos binarios: 4 bytes los enteros, 8 los reales y las marcas de tiempo.
std::optional<int64_t> LeerEntero(const unsigned char* p);
void PonerEntero(unsigned char* p, std::optional<int64_t> valor);
std::optional<double> LeerReal(const unsigned char* p);
void PonerReal(unsigned char* p, std::optional<double> valor);
std::optional<double> LeerMarca(const unsigned char* p);
void PonerMarca(unsigned char* p, std::optional<double> valor);

// El primer byte que no es blanco: T/t/Y/y verdadero, F/f/N/n falso; otro
// o ninguno, sin valor. Así lo dejan también otros niveles.
std::optional<bool> LeerLogico(const unsigned char* p, size_t ancho);

// El texto de un campo sin su relleno: los blancos y ceros del final.
std::string_view TextoSinRelleno(std::string_view bytes);
// Un número o fecha en texto: sin blancos delante ni blancos y ceros detrás.
std::string_view NumeroSinRelleno(std::string_view bytes);

} // namespace molvaren::nivel7
