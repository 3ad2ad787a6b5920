#pragma once
// Escritura en flujo del documento que devuelve la exportación: lo que el
// documento cargado tenía fuera de la raíz, una raíz "centro" nueva y sus
// secciones, elemento a elemento, sin guardarlo entero en memoria. El
// fichero se escribe en un temporal y sólo Confirmar lo pone en su sitio.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/itaca/DocumentoItaca.h"

namespace molvaren {

// Nombre y valor (Windows-1252) de un atributo, en el orden en que se escribe.
using AtributoXml = std::pair<std::string_view, std::string_view>;

class EscritorDocumentoItaca {
public:
    // Escribe ya la declaración y lo de antes de la raíz, y abre la raíz con
    // sus atributos. La codificación es la declarada por `origen` (UTF-8 si
    // no declaraba ninguna).
    // `temporal`: como en XmlSalidaAtomica.
    EscritorDocumentoItaca(const DocumentoItaca& origen, std::initializer_list<AtributoXml> atributosRaiz,
                           const std::filesystem::path& destino, const std::filesystem::path& temporal = {});
    EscritorDocumentoItaca(const DocumentoItaca& origen,
                           const std::vector<std::pair<std::string, std::string>>& atributosRaiz,
                           const std::filesystem::path& destino, const std::filesystem::path& temporal = {});
    ~EscritorDocumentoItaca();
    EscritorDocumentoItaca(const EscritorDocumentoItaca&) = delete;
    EscritorDocumentoItaca& operator=(const EscritorDocumentoItaca&) = delete;

    // Una sección hija de la raíz; vacía se escribe como <nombre/>.
    void AbrirSeccion(std::string_view nombre);
    void Elemento(std::string_view nombre, std::initializer_list<AtributoXml> atributos);
    void Elemento(std::string_view nombre, const std::vector<std::pair<std::string, std::string>>& atributos);
    void CerrarSeccion();

    // Cierra la raíz, escribe lo de después, vuelca y cierra el temporal y lo
    // entrega sin ponerlo en su sitio: desde ahora es de quien lo recibe
    // (FicheroReservado::Escrito, para confirmarlo con las tablas).
    std::filesystem::path Terminar();
    // Lo mismo, pero lo pone en su sitio él solo. Sin una de las dos, el
    // destino queda como estaba.
    void Confirmar();

private:
    void Cerrar();   // lo que falta del texto, volcado

    struct Datos;
    std::unique_ptr<Datos> d_;
};

} // namespace molvaren
