#pragma once
// El usuario de la conversión sin ventana: el fichero y la plantilla vienen
// de la línea de órdenes y las dos preguntas se contestan según las opciones.
// Lo que la ejecución dice se guarda para contarlo al final.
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
    ResultadoPlantillas DialogoPlantillas(ModoPlantillas modo, const EstadoPrograma& estado) override;
    std::string DialogoCurso(const std::string& cursoActual) override;
    void Mensaje(const std::string& texto) override;
    void Terminado(const MensajeFinal& final) override;
    void MensajeError(const std::string& texto) override;
    void Rechazar(const Rechazo& rechazo) override;
    bool Preguntar(const Pregunta& pregunta) override;
    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) override;
    void IdiomaElegido(Idioma idioma) override;
    void DocumentoSinPlantillas() override;
    void CursorOcupado(bool ocupado) override;
    void CerrarVentana() override;

    const std::vector<std::string>& Mensajes() const { return mensajes_; }
    const std::vector<std::string>& Errores() const { return errores_; }
    // Lo que no para la orden pero conviene que se vea (salida de errores).
    const std::vector<std::string>& Avisos() const { return avisos_; }
    const std::optional<molvaren::Rechazo>& Rechazo() const { return rechazo_; }
    // Pregunta (en pocas palabras) y respuesta dada, en su orden.
    const std::vector<std::pair<std::string, std::string>>& Respuestas() const { return respuestas_; }
    bool DialogoMostrado() const { return dialogoMostrado_; }
    const std::string& NombrePlantilla() const { return nombrePlantilla_; }

private:
    std::filesystem::path fichero_;
    std::optional<std::string> plantilla_;
    std::optional<std::string> curso_;
    bool todasPlantillas_;
    bool quitarSinClases_;
    bool otroCentro_ = false;
    bool dialogoMostrado_ = false;
    std::string nombrePlantilla_;
    std::vector<std::string> mensajes_;
    std::vector<std::string> errores_;
    std::vector<std::string> avisos_;
    std::optional<molvaren::Rechazo> rechazo_;
    std::vector<std::pair<std::string, std::string>> respuestas_;
};

} // namespace molvaren::cli
