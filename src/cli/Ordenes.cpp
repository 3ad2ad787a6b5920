/*
 * Holds the fixed table of orders and finds one by name. Each row's factory builds a new Comando
 * of its own type, so the table itself keeps no state between runs.
 */
#include "cli/Ordenes.h"

#include "cli/Ayuda.h"
#include "cli/ComandoCopias.h"
#include "cli/ComandoExportar.h"
#include "cli/ComandoImportar.h"
#include "cli/ComandoInforme.h"
#include "cli/ComandoRestaurar.h"

namespace molvaren::cli {

namespace {

// Each instantiation is a plain function with no arguments, which is what lets it sit in the
// Orden::crear pointer of a row.
template <class C>
std::unique_ptr<Comando> Crear()
{
    return std::make_unique<C>();
}

const Orden TablaOrdenes[] = {
    {"exportar", "de ITACA a Horavex: rehace las tablas de trabajo desde FICHERO.xml", AyudaExportar,
     Crear<ComandoExportar>},
    {"importar", "de Horavex a ITACA: escribe el horario de SOLUC como documento de ITACA", AyudaImportar,
     Crear<ComandoImportar>},
    {"informe", "escribe un informe HTML de un documento de ITACA (y qué cambia frente a otro)", AyudaInforme,
     Crear<ComandoInforme>},
    {"copias", "lista las copias de seguridad de lo que sustituyeron las ejecuciones", AyudaCopias,
     Crear<ComandoCopias>},
    {"restaurar", "vuelve a poner una copia de seguridad (por omisión, la más nueva)", AyudaRestaurar,
     Crear<ComandoRestaurar>},
};

} // namespace

std::span<const Orden> Ordenes() { return TablaOrdenes; }

const Orden* BuscarOrden(std::string_view nombre)
{
    // Linear, case-sensitive exact match over the rows in table order; the shown names are all
    // distinct, so at most one row can match.
    for (const Orden& orden : TablaOrdenes)
        if (nombre == orden.nombre)
            return &orden;
    return nullptr;
}

} // namespace molvaren::cli
