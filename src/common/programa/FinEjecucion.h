#pragma once
// Cómo acaba una ejecución de cualquiera de las dos direcciones, y los tres
// finales que las dos escriben igual: el rechazo antes de empezar, el fallo
// y el final terminado.
#include <exception>
#include <string>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/Interaccion.h"
#include "common/programa/Rechazo.h"

namespace molvaren {

enum class FinEjecucion {
    Finalizada,   // "Proceso finalizado"; escrito
    Rechazada,    // falta un fichero o no se puede usar; nada tocado
    Fallida,      // un error la paró; nada escrito, mensaje mostrado
    Cancelada     // el usuario contestó que no siguiera; nada escrito
};

// Dice por qué no empieza; incrustada, la bandera queda en -1 y la ventana se
// cierra para que el anfitrión lo vea.
FinEjecucion RechazarEjecucion(EstadoPrograma& estado, Interaccion& ui, const Rechazo& rechazo);

// Dice el error; los botones siguen como estaban y la ventana, abierta.
FinEjecucion FallarEjecucion(Interaccion& ui, const std::exception& error, bool cursorPuesto);

// El mensaje final (su primera línea, "Proceso finalizado"), lo que hizo la
// ejecución y, debajo, la copia de seguridad que guardó lo de antes si la
// hay (`copia`, su nombre); la bandera a 1, los botones apagados y,
// incrustada, la ventana cerrada.
FinEjecucion TerminarEjecucion(EstadoPrograma& estado, Interaccion& ui, MensajeFinal final,
                               const std::string& copia = {});

// El texto de la caja del final: el mensaje, el resumen si se pide y la
// copia, en párrafos.
std::string TextoMensajeFinal(const MensajeFinal& final, bool conResumen);

} // namespace molvaren
