#pragma once
// Para las pruebas: la hora que ve el programa (HoraActual), que una prueba
// puede poner donde quiera, también hacia atrás, como un cambio de hora. Es
// la HoraActual de los ejecutables de prueba (RelojPrueba.cpp); el programa
// que se entrega no la lleva.
#include <ctime>

namespace molvaren {

class RelojPrueba {
public:
    // Desde ahora HoraActual da `hora`, hasta el próximo Poner o Soltar.
    static void Poner(std::time_t hora);
    // Otra vez la del sistema.
    static void Soltar();
};

} // namespace molvaren
