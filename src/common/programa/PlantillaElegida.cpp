/*
 * Checks the dialog's template code against the document's list before anything is written, and
 * throws ErrorMolvaren with a message naming the choices. Codes stay in Windows-1252 for the
 * comparison and become UTF-8 only for the message.
 */
#include "common/programa/PlantillaElegida.h"

#include <algorithm>

#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/UnirTextos.h"

namespace molvaren {

namespace {

// Lo que queda como estaba, y qué hacer.
std::string NadaHecho(Sentido sentido)
{
    return sentido == Sentido::Exportacion
               ? "No se ha exportado nada"
               : "No se ha cambiado ninguna tabla de Horavex";
}

} // namespace

std::vector<std::string> CodigosPlantillas(const DocumentoItaca& doc)
{
    std::vector<std::string> codigos;
    // Document order is kept, repeats included, so a document without templates yields an empty
    // list.
    for (const ElementoItaca& p : doc.Seleccionar("/centro/plantillas_horario/plantilla_horario"))
        codigos.push_back(LeerAtributoPlantilla(p, "codigo"));
    return codigos;
}

void ComprobarPlantillaElegida(Sentido sentido, const std::string& codigo, const std::vector<std::string>& codigos,
                               const std::filesystem::path& fichero)
{
    std::vector<std::string> nombres;
    for (const std::string& c : codigos)
        nombres.push_back(Cp1252AUtf8(c));
    const std::string lista = UnirTextos(nombres);
    // An empty code fails first. The export message omits the list and asks for the template the
    // timetable was built with.
    if (codigo.empty()) {
        if (sentido == Sentido::Exportacion)
            throw ErrorMolvaren("No se ha elegido ninguna plantilla horaria.\nNo se ha exportado nada: elija "
                                "en la lista la plantilla con la que se hizo el horario.");
        throw ErrorMolvaren("No se ha elegido ninguna plantilla horaria.\n" + NadaHecho(sentido) +
                            ": elija en la lista una de las plantillas del documento (" + lista + ").");
    }
    // This is an exact byte match in Windows-1252, so a code that differs only in case is
    // rejected.
    if (std::find(codigos.begin(), codigos.end(), codigo) != codigos.end())
        return;
    throw ErrorMolvaren("La plantilla horaria «" + Cp1252AUtf8(codigo) + "» no está en el documento " +
                        RutaCitada(fichero) + "; sus plantillas son: " + lista + ".\n" + NadaHecho(sentido) + ".");
}

} // namespace molvaren
