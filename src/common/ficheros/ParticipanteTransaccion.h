#pragma once
// Quien pone ficheros en una Transaccion: las tablas, el documento
// resultado. Cada uno sabe escribir lo suyo; la transacción, confirmarlo
// todo junto.
#include "common/ficheros/Confirmacion.h"

namespace molvaren {

class ParticipanteTransaccion {
public:
    virtual ~ParticipanteTransaccion() = default;

    // Antes de tocar el disco: pone en la confirmación lo que quiere
    // escribir o quitar (Sustituir, SustituirPorEscrito, Quitar...). Si
    // lanza, no se ha cambiado nada.
    virtual void Preparar(Confirmacion& c) = 0;

    // La confirmación terminó: lo suyo está en su sitio.
    virtual void Confirmada(Confirmacion&) {}

    // No se llegó a confirmar (falló ella u otro al prepararse).
    virtual void Fallida() noexcept {}
};

} // namespace molvaren
