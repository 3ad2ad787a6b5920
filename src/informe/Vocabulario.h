#pragma once
// Los códigos de los documentos (grupos, profesores, aulas...) pasados a
// números: un horario de un millón de sesiones no guarda un millón de
// copias de los mismos códigos, y comparar dos documentos es comparar
// números. Los dos documentos de una comparación comparten vocabulario.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace molvaren {

class Vocabulario {
public:
    // El 0 es siempre el texto vacío.
    Vocabulario() { Numero(""); }

    uint32_t Numero(std::string_view texto)
    {
        if (auto it = numeros_.find(texto); it != numeros_.end())
            return it->second;
        textos_.emplace_back(texto);
        const auto n = static_cast<uint32_t>(textos_.size() - 1);
        numeros_.emplace(textos_.back(), n);
        return n;
    }
    // Texto del número (Windows-1252).
    const std::string& Texto(uint32_t numero) const { return textos_[numero]; }
    // Los números van de 0 a Cuantos() - 1.
    size_t Cuantos() const { return textos_.size(); }

private:
    // deque: las claves del mapa apuntan a sus textos, que no se mueven.
    std::deque<std::string> textos_;
    std::unordered_map<std::string_view, uint32_t> numeros_;
};

} // namespace molvaren
