#pragma once
// Salida a una consola que quiere UTF-16: recibe los bytes UTF-8 del flujo
// y entrega a `escribir` texto UTF-16 con los caracteres enteros, aunque
// una letra llegue partida entre dos escrituras.
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

namespace molvaren::cli {

class BufferConsola : public std::streambuf {
public:
    // Devuelve false si la consola no ha aceptado el texto.
    using Escritor = std::function<bool(std::u16string_view)>;

    explicit BufferConsola(Escritor escribir);
    ~BufferConsola() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool Vaciar();

    Escritor escribir_;
    std::string pendiente_;   // UTF-8 aún no entregado
};

} // namespace molvaren::cli
