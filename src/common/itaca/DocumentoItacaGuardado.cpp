#include "common/itaca/DocumentoItaca.h"

#include "common/itaca/DocumentoItacaEscritor.h"

namespace molvaren {

// Todo de una vez, con el mismo escritor en flujo que usa la exportación.
void GuardarDocumentoItaca(const DocumentoItaca& origen,
                           const std::vector<std::pair<std::string, std::string>>& atributosRaiz,
                           const std::vector<SeccionNueva>& secciones,
                           const std::filesystem::path& destino)
{
    EscritorDocumentoItaca escritor(origen, atributosRaiz, destino);
    for (const SeccionNueva& seccion : secciones) {
        escritor.AbrirSeccion(seccion.nombre);
        for (const ElementoNuevo& elemento : seccion.elementos)
            escritor.Elemento(elemento.nombre, elemento.atributos);
        escritor.CerrarSeccion();
    }
    escritor.Confirmar();
}

} // namespace molvaren
