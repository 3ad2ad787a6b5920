#pragma once
// El recorrido de cualquier ejecución (conversión, exportación,
// restauración), el mismo para las tres: elegir, comprobar antes, trabajar,
// confirmar y acabar con su resultado. Cada una pone sus partes; cómo acaba
// (rechazada, fallida, cancelada, terminada) lo decide sólo este recorrido.
#include <optional>

#include "common/programa/Interaccion.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/programa/UsuarioEjecucion.h"

namespace molvaren {

class PasosEjecucion {
public:
    virtual ~PasosEjecucion() = default;

    // El fichero o la copia. Falso: el usuario no eligió y no hay ejecución.
    virtual bool Elegir(UsuarioEjecucion& usuario) = 0;
    // Lo que falta o no se puede usar, dicho antes de cargar nada.
    virtual std::optional<Rechazo> ComprobarAntes() { return std::nullopt; }
    // Todo lo que se puede hacer sin tocar el disco: diálogos, preguntas y
    // lo escrito en memoria o en temporales.
    virtual void Trabajar(UsuarioEjecucion& usuario) = 0;
    // Lo escrito pasa a su sitio, todo o nada; la copia y los avisos van al
    // resultado.
    virtual void Confirmar() = 0;
};

// Recorre las partes y deja en `resultado` cómo acabó. Un error (también
// EjecucionRechazada, EjecucionCancelada) acaba la ejecución donde ocurre.
void EjecutarPorPasos(PasosEjecucion& pasos, Interaccion& ui, ResultadoEjecucion& resultado);

} // namespace molvaren
