#pragma once
// Lectura de los argumentos de una orden: un fichero y opciones "--nombre
// VALOR", "--nombre=VALOR" o banderas "--nombre". "--help" o "-h" donde va
// una opción lanzan PeticionAyuda antes de mirar nada más.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace molvaren::cli {

// Se pidió la ayuda de la orden: quien llama la muestra y termina bien.
struct PeticionAyuda {};

class LectorArgumentos {
public:
    // conValor: opciones que llevan valor; banderas: las que no. Cualquier
    // otra opción, un valor que falte o una opción repetida es error de uso.
    // El valor de "--nombre VALOR" nunca empieza por guion: así una opción
    // nunca se come la siguiente ("--carpeta --todas-plantillas" es un
    // error); un valor con guion delante se escribe "--nombre=-VALOR".
    LectorArgumentos(const std::vector<std::string>& argumentos, const std::set<std::string>& conValor,
                     const std::set<std::string>& banderas);

    std::optional<std::string> Valor(const std::string& opcion) const;
    bool Bandera(const std::string& opcion) const;
    const std::vector<std::string>& Posicionales() const { return posicionales_; }

private:
    std::vector<std::pair<std::string, std::string>> valores_;
    std::set<std::string> banderas_;
    std::vector<std::string> posicionales_;
};

} // namespace molvaren::cli
