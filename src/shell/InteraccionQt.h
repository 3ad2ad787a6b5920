#pragma once
// El usuario de las ejecuciones, en ventanas: diálogo de fichero, los tres
// diálogos modales, cajas de mensaje, cursor de espera y cierre de la
// ventana principal.
#include <functional>
#include <string>

#include "common/programa/Interaccion.h"
#include "informe/GenerarInforme.h"

class QWidget;

namespace molvaren::ventanas {

class InteraccionQt : public Interaccion {
public:
    explicit InteraccionQt(QWidget* ventana);

    // Quien enseña el idioma elegido (la ventana principal, su combo): recibe
    // el texto del combo del diálogo, tal como quedó escrito (Windows-1252).
    void AlElegirIdioma(std::function<void(const std::string&)> f) { alElegirIdioma_ = std::move(f); }
    // Texto del combo de idioma de la ventana principal: el diálogo de
    // plantillas empieza con él.
    void PonerTextoIdioma(std::string cp1252) { textoIdioma_ = std::move(cp1252); }
    // Tras una exportación terminada, antes de su mensaje final: escribe el
    // informe, y el mensaje ofrece "Ver informe" (o dice por qué no lo hay).
    // Vale para la siguiente ejecución; vacío: ninguno.
    void OfrecerInforme(std::function<InformeEscrito()> escribir) { informe_ = std::move(escribir); }
    ~InteraccionQt() override;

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

private:
    QWidget* ventana_;
    bool cursorPuesto_ = false;
    std::string textoIdioma_;
    std::function<void(const std::string&)> alElegirIdioma_;
    std::function<InformeEscrito()> informe_;
};

} // namespace molvaren::ventanas
