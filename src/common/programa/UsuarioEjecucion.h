#pragma once
// El usuario tal como lo ve el trabajo de una ejecución: las respuestas
// quedan apuntadas en su resultado, y Cancelar, en cualquier diálogo o
// pregunta, para la ejecución (EjecucionCancelada) sin escribir nada.
#include <string>
#include <vector>

#include "common/programa/Interaccion.h"
#include "common/programa/ResultadoEjecucion.h"

namespace molvaren {

// Lanzada cuando el usuario cancela a mitad; EjecutarPorPasos la recoge.
struct EjecucionCancelada {};

// Lanzada cuando la ejecución no puede empezar; EjecutarPorPasos la recoge.
struct EjecucionRechazada {
    Rechazo rechazo;
};

class UsuarioEjecucion {
public:
    UsuarioEjecucion(Interaccion& ui, ResultadoEjecucion& resultado) : ui_(ui), resultado_(resultado) {}

    // Verdadero si responde Sí.
    bool Preguntar(const Pregunta& pregunta);
    ResultadoPlantillas DialogoPlantillas(const PeticionPlantillas& peticion);
    std::string DialogoCurso(const std::string& cursoActual);
    std::string ElegirCopia(const std::vector<CopiaGuardada>& copias);
    void SeguirSinPlantillas();
    void IdiomaElegido(Idioma idioma) { ui_.IdiomaElegido(idioma); }
    Interaccion& Ui() { return ui_; }

private:
    Interaccion& ui_;
    ResultadoEjecucion& resultado_;
};

} // namespace molvaren
