#pragma once
// Las llamadas con que la línea de órdenes y la ventana escriben el informe
// de un horario, siempre de una vez (SalidaAtomica): nunca queda un informe
// a medias.
#include <filesystem>
#include <string>

#include "export/EjecucionExportacion.h"

namespace molvaren {

// "Informe<nombre>.html" junto al documento.
std::filesystem::path FicheroInforme(const std::filesystem::path& documento);
// "InformeHoravex<nombre>.html" junto al documento de origen de una
// exportación (al lado de su "ResultadoHoravex<nombre>.xml").
std::filesystem::path FicheroInformeExportacion(const std::filesystem::path& origen);

// Informe de `documento`, comparado con `comparar` si no es vacío, en
// `destino`. Lanza ErrorMolvaren (documento que no se lee, fichero que no
// se puede escribir).
void EscribirInforme(const std::filesystem::path& documento, const std::filesystem::path& comparar,
                     const std::filesystem::path& destino, const CuentaSesiones* omitidas = nullptr);

// Tras una exportación terminada: el informe del resultado frente al
// documento de origen, con lo que se dejó fuera. Nunca lanza: un informe
// que no se escribe no deshace la exportación.
struct InformeEscrito {
    std::filesystem::path fichero;   // vacío si no se ha podido escribir
    std::string aviso;               // por qué no (UTF-8)
};
InformeEscrito EscribirInformeExportacion(const std::filesystem::path& origen, const InformeExportacion& exportacion);

} // namespace molvaren
