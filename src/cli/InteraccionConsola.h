#pragma once
// El usuario de las ejecuciones sin ventana: el fichero y la plantilla vienen
// de la línea de órdenes y las preguntas se contestan según las opciones.
// Lo que no se puede contestar sin que alguien lo haya pedido se contesta
// Cancelar, diciendo por qué (MotivoCancelacion).
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/Interaccion.h"

namespace molvaren::cli {

class InteraccionConsola : public Interaccion {
public:
    // plantilla: código pedido (Windows-1252); sin él, la que el diálogo
    // ofrece primero.
    InteraccionConsola(std::filesystem::path fichero, std::optional<std::string> plantilla, bool todasPlantillas,
                       bool quitarSinClases);

    // Curso de destino pedido para la exportación; sin él, el del documento.
    void PonerCurso(std::optional<std::string> curso) { curso_ = std::move(curso); }
    // Exportar con el documento de otro centro que el de las tablas
    // (--otro-centro); sin ello, la exportación no sigue.
    void PermitirOtroCentro(bool permitir) { otroCentro_ = permitir; }

    std::optional<std::filesystem::path> ElegirFichero() override;
    std::optional<ResultadoPlantillas> DialogoPlantillas(const PeticionPlantillas& peticion) override;
    std::optional<std::string> DialogoCurso(const std::string& cursoActual) override;
    Respuesta Preguntar(const Pregunta& pregunta) override;
    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) override;
    Respuesta SeguirSinPlantillas() override;
    std::string MotivoCancelacion() const override { return motivo_; }

private:
    Respuesta Cancelar(std::string motivo);

    std::filesystem::path fichero_;
    std::optional<std::string> plantilla_;
    std::optional<std::string> curso_;
    bool todasPlantillas_;
    bool quitarSinClases_;
    bool otroCentro_ = false;
    std::string motivo_;
};

// Lo que la línea de órdenes dice de una respuesta que se dio sin
// preguntar a nadie (otra plantilla, otro centro), para la salida de
// errores; vacío si no hay nada que decir.
std::string AvisoDeRespuesta(const Pregunta& pregunta);

} // namespace molvaren::cli
