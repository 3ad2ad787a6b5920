#pragma once
// Para las pruebas: hace fallar una operación de OperacionesFichero.h
// contada desde que se arma, como si el sistema la rechazara (no hace nada
// y lanza ErrorFichero). Es la AntesDeOperacion de los ejecutables de
// prueba (FallosInyectados.cpp); el programa que se entrega no la lleva.
//
// En un proceso de prueba (molvaren-cli-pruebas), MOLVAREN_PARAR_EN_OPERACION=k
// lo detiene justo antes de su operación k, para que una prueba lo mate ahí.
#include <cstddef>
#include <optional>

#include "common/ficheros/AntesDeOperacion.h"

namespace molvaren {

// Cómo falla: la causa y la clase de error (TipoError) que ve el programa.
enum class TipoFallo {
    EntradaSalida,   // "error de entrada/salida": General
    DiscoLleno,      // "el disco está lleno": DiscoLleno
    EnUso,           // "está en uso por otro programa": EnUso
};

class FallosInyectados {
public:
    // Falla la operación número `k` (1 es la siguiente); si `yLasSiguientes`,
    // también todas las de después, como un disco que desaparece.
    static void Armar(std::size_t k, bool yLasSiguientes = false);
    // Igual, con otra clase de fallo. Con `solo`, `k` cuenta sólo las
    // operaciones de esa clase (y sólo ésas fallan después).
    static void Armar(std::size_t k, TipoFallo tipo, bool yLasSiguientes = false,
                      std::optional<Operacion> solo = std::nullopt);
    // Sin fallos y con la cuenta a cero.
    static void Desarmar();
    // Operaciones hechas (o intentadas) desde el último Armar o Desarmar; con
    // `solo` armado, sólo las de esa clase.
    static std::size_t Contadas();
};

// Detiene el proceso ahí mismo, para que la prueba lo mate (por sistema).
void DetenerProceso();

} // namespace molvaren
