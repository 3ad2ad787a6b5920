#pragma once
// El usuario de las ejecuciones, en ventanas: diálogo de fichero, los tres
// diálogos modales y las preguntas. El cursor de espera lo pone la ventana
// principal mientras dura la ejecución; aquí se quita mientras se espera al
// usuario.
#include <functional>
#include <string>

#include "common/programa/Interaccion.h"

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
    ~InteraccionQt() override;

    std::optional<std::filesystem::path> ElegirFichero() override;
    std::optional<ResultadoPlantillas> DialogoPlantillas(const PeticionPlantillas& peticion) override;
    std::optional<std::string> DialogoCurso(const std::string& cursoActual) override;
    Respuesta Preguntar(const Pregunta& pregunta) override;
    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) override;
    void IdiomaElegido(Idioma idioma) override;

    // Cursor de espera de toda la aplicación, durante una ejecución.
    void CursorOcupado(bool ocupado);

private:
    QWidget* ventana_;
    bool cursorPuesto_ = false;
    std::string textoIdioma_;
    std::function<void(const std::string&)> alElegirIdioma_;
};

} // namespace molvaren::ventanas
