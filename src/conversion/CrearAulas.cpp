/*
 * Recreates AULAT with one row per classroom in the document, coded by its ITACA code or, if it
 * has none, by the first four characters of its name. Codes are made unique without regard to case
 * and end up no longer than ten characters.
 */
#include "conversion/CrearAulas.h"

#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/ListaTextos.h"
#include "common/texto/TextHelpers.h"
#include "conversion/CodigoLibre.h"

namespace molvaren {

void CrearAulas(ContextoConversion& ctx)
{
    Tabla& aulat = ctx.tablas.Recrear("AULAT");
    ListaSinMayusculas dados;
    MemoriaCodigos memoria;

    const auto aulas = ctx.documento.Seleccionar("/centro/aulas/aula");
    if (aulas.size() <= 1)
        return;

    for (const ElementoItaca& aula : aulas) {
        const std::string nombre = LeerAtributo(aula, "nombre");
        const std::string claveItaca = LeerAtributo(aula, "codigo");

        // Un aula sin código de ITACA se nombra por el principio de su nombre.
        std::string codigo = claveItaca.empty() ? LeftPart(nombre, 4) : claveItaca;
        if (dados.Contiene(codigo)) {
            // On a clash, a code longer than ten is cut to nine before CodigoLibre is asked for a
            // free one with no length limit.
            if (codigo.size() > 10)
                codigo = LeftPart(codigo, 9);
            codigo = CodigoLibre(codigo, dados, std::string::npos, &memoria);
        }
        // A code still longer than ten, clashing or not, is replaced by a free one built from its
        // first eight characters with a limit of ten.
        if (codigo.size() > 10)
            codigo = CodigoLibre(LeftPart(codigo, 8), dados, 10, &memoria);
        dados.Anadir(codigo);

        aulat.Anadir();
        aulat.PonerTexto("ABREV", codigo);
        aulat.PonerTexto("NOMBRE", nombre);
        // The untouched ITACA code is stored even when ABREV was changed, and is empty for
        // classrooms without one.
        aulat.PonerTexto("ABREV_ITACA", claveItaca);
        aulat.Grabar();
    }
}

} // namespace molvaren
