#pragma once
// Lo que una ejecución necesita del disco, mirado antes de cargar nada ni
// abrir ningún diálogo: el documento es un fichero que se puede leer, la
// carpeta de tablas existe y se puede escribir en ella y, al exportar, hay
// SOLUC y se puede escribir junto al documento.
#include <filesystem>
#include <optional>

#include "common/programa/Rechazo.h"

namespace molvaren {

std::optional<Rechazo> ComprobarAntes(Sentido sentido, const std::filesystem::path& documento,
                                      const std::filesystem::path& carpetaTablas);

// El documento que escribe la exportación: "ResultadoHoravex" delante del
// nombre, en la misma carpeta.
std::filesystem::path FicheroResultado(const std::filesystem::path& ficheroXml);

} // namespace molvaren
