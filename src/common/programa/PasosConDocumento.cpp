/*
 * Choosing stores the path in the shared elections, so the next run starts from it, and also in
 * the caller's result path. Cancelling leaves both untouched and returns false.
 */
#include "common/programa/PasosConDocumento.h"

#include "common/programa/ComprobacionPrevia.h"

namespace molvaren {

bool PasosConDocumento::Elegir(UsuarioEjecucion& usuario)
{
    auto elegido = usuario.Ui().ElegirFichero();
    if (!elegido)
        return false;
    estado_.Elecciones.FicheroXML = *elegido;
    documentoDelResultado_ = *elegido;
    return true;
}

std::optional<Rechazo> PasosConDocumento::ComprobarAntes()
{
    return molvaren::ComprobarAntes(sentido_, estado_.Elecciones.FicheroXML, estado_.CarpetaTablas);
}

} // namespace molvaren
