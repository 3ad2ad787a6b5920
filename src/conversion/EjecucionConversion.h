#pragma once
// La ejecución de BExportar: fichero, documento, plantilla, los pasos en su
// orden, y su resultado. Igual para la ventana, la línea de órdenes y las
// pruebas; cada una cuenta el resultado a su manera.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/Interaccion.h"
#include "common/programa/ResultadoEjecucion.h"
#include "conversion/RegistroConversion.h"

namespace molvaren {

struct ResultadoConversion : ResultadoEjecucion {
    std::filesystem::path documento;            // el documento leído
    std::filesystem::path carpetaTablas;
    bool conPlantilla = false;                  // el documento tenía plantillas: hubo diálogo
    std::string plantilla;                      // la elegida (Windows-1252)
    std::string nombrePlantilla = "-";          // su nombre en el diálogo
    std::string turno;                          // su turno en el diálogo
    std::size_t sesionesPorDia = 0;
    Idioma idioma = Idioma::Valenciano;         // el de los nombres escritos
    RegistroConversion registro;                // preguntas, respuestas y entradas pasadas por alto
    std::vector<std::pair<std::string, std::size_t>> filasPorTabla;   // en orden de paso
    // Lo que Windows-1252 no tiene, por elemento: llega a las tablas como "?".
    std::vector<std::pair<std::string, std::size_t>> caracteresSustituidos;
};

// conDetalle: guardar cada entrada pasada por alto (la ventana lo enseña
// siempre; la línea de órdenes, sólo con --detalle).
ResultadoConversion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, bool conDetalle = true);

} // namespace molvaren
