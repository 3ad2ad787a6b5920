#pragma once
// Los registros de una tabla: todos del mismo largo, uno tras otro, en trozos
// de tamaño fijo. Crecer no mueve los que ya hay.
#include <cstddef>
#include <memory>
#include <vector>

namespace molvaren {

class Registros {
public:
    explicit Registros(size_t largo);

    size_t Largo() const { return largo_; }
    size_t Num() const { return num_; }

    char* operator[](size_t i) { return trozos_[i / porTrozo_].get() + (i % porTrozo_) * largo_; }
    const char* operator[](size_t i) const { return trozos_[i / porTrozo_].get() + (i % porTrozo_) * largo_; }

    // Sitio para uno más al final, sin iniciar.
    char* Anadir();
    // Se queda con los `num` primeros.
    void Recortar(size_t num);

private:
    static constexpr size_t kBytesTrozo = 65536;

    size_t largo_;
    size_t porTrozo_;
    size_t num_ = 0;
    std::vector<std::unique_ptr<char[]>> trozos_;
};

} // namespace molvaren
