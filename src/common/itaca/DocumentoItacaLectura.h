#pragma once
// Carga de un documento ITACA: una pasada del analizador SAX2 de libxml2,
// sin árbol.
#include "common/itaca/DocumentoItacaDatos.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace molvaren {

std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItaca(const std::filesystem::path& fichero);
// Sólo las rutas dadas y la raíz; las demás quedan vacías.
std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItaca(const std::filesystem::path& fichero,
                                                          const std::vector<std::string_view>& rutas);
// Todas las rutas, sin los atributos (ruta, atributo) dados.
std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItacaSin(const std::filesystem::path& fichero,
                                                             const DocumentoItaca::AtributosSaltados& saltar);

} // namespace molvaren
