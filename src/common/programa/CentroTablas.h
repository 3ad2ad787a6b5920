#pragma once
// De qué centro son las tablas de trabajo: la conversión deja el código y la
// denominación de la raíz del documento en un fichero pequeño de la carpeta
// de tablas, en la misma confirmación que las tablas (y en sus copias de
// seguridad). La exportación lo compara con el documento elegido: un
// documento de otro centro daría un resultado con el código de un centro y
// los profesores y grupos de otro.
#include <filesystem>
#include <optional>
#include <string>

#include "common/itaca/DocumentoItaca.h"

namespace molvaren {

// Visible, como las tablas: la recuperación sólo acepta esos nombres en la
// carpeta de tablas.
inline const char* const NombreFicheroCentro = "MOLVAREN-CENTRO.TXT";

struct CentroItaca {
    std::string codigo;         // Windows-1252, como se leen los atributos
    std::string denominacion;

    // "código (denominación)", o lo que haya (UTF-8).
    std::string Texto() const;
};

// El de la raíz del documento.
CentroItaca CentroDelDocumento(const DocumentoItaca& doc);

// Lo que se escribe en el fichero (UTF-8).
std::string TextoFicheroCentro(const CentroItaca& centro, const std::filesystem::path& documento);

// nullopt si el fichero no está (tablas de antes de que se apuntara) o no
// dice ningún código. Lanza ErrorMolvaren si está y no se puede leer.
std::optional<CentroItaca> CentroDeLasTablas(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
