#pragma once
// Escritura de HTML en UTF-8 por trozos: todo texto de los documentos
// (Windows-1252) se pasa a UTF-8 y se escapa (<, >, &, ", ') antes de
// salir. El destino recibe bloques grandes, no una llamada por texto.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace molvaren {

class SalidaHtml {
public:
    using Destino = std::function<void(const char* datos, size_t largo)>;
    explicit SalidaHtml(Destino destino) : destino_(std::move(destino)), bufer_(new char[kBloque]) {}
    ~SalidaHtml() = default;
    SalidaHtml(const SalidaHtml&) = delete;
    SalidaHtml& operator=(const SalidaHtml&) = delete;

    // Marcado del propio informe (UTF-8), tal cual. Casi todo el informe
    // pasa por aquí en trozos cortos: copiar al búfer, sin más.
    SalidaHtml& operator<<(std::string_view marcado)
    {
        if (marcado.size() <= kBloque - lleno_) {
            std::memcpy(bufer_.get() + lleno_, marcado.data(), marcado.size());
            lleno_ += marcado.size();
            return *this;
        }
        return Largo(marcado);
    }
    SalidaHtml& operator<<(size_t numero);
    SalidaHtml& operator<<(int numero);
    // Texto de un documento (Windows-1252), pasado a UTF-8 y escapado.
    SalidaHtml& Texto(std::string_view cp1252);
    // Texto ya en UTF-8 (mensajes del programa), escapado.
    SalidaHtml& TextoUtf8(std::string_view utf8);
    // Lo que queda en el búfer, al destino.
    void Vaciar();

private:
    static constexpr size_t kBloque = size_t{1} << 16;
    SalidaHtml& Largo(std::string_view marcado);
    void Escapado(std::string_view utf8);

    Destino destino_;
    std::unique_ptr<char[]> bufer_;   // kBloque bytes
    size_t lleno_ = 0;
    std::string escapado_;
};

// Escapes de HTML de un texto UTF-8 (para quien no escribe por SalidaHtml).
std::string EscaparHtml(std::string_view utf8);

} // namespace molvaren
