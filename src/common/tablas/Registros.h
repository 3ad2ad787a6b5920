#pragma once
// Los registros de una tabla: todos del mismo largo, uno tras otro, en trozos
// de tamaño fijo (crecer no mueve los que ya hay). El primer byte de cada uno
// es su marca de borrado, como en el fichero: '*' borrado, blanco vivo.
#include <cstddef>
#include <memory>
#include <vector>

namespace molvaren {

class Registros {
public:
    static constexpr size_t kNinguno = static_cast<size_t>(-1);

    explicit Registros(size_t largo);

    size_t Largo() const { return largo_; }
    size_t Num() const { return num_; }

    char* operator[](size_t i) { return trozos_[i / porTrozo_].get() + (i % porTrozo_) * largo_; }
    const char* operator[](size_t i) const { return trozos_[i / porTrozo_].get() + (i % porTrozo_) * largo_; }

    bool Borrado(size_t i) const { return (*this)[i][0] == '*'; }
    void Borrar(size_t i) { (*this)[i][0] = '*'; }
    // El primero vivo desde `desde`; kNinguno si no hay.
    size_t SiguienteVivo(size_t desde) const;

    // Sitio para uno más al final, sin iniciar.
    char* Anadir();
    // Quita los borrados; devuelve dónde queda el que estaba en `seguir`
    // (kNinguno si era uno de ellos o no había).
    size_t Empaquetar(size_t seguir);
    // Sin ninguno.
    void Vaciar();

private:
    static constexpr size_t kBytesTrozo = 65536;

    void Recortar(size_t num);

    size_t largo_;
    size_t porTrozo_;
    size_t num_ = 0;
    std::vector<std::unique_ptr<char[]>> trozos_;
};

} // namespace molvaren
