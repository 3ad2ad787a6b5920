#pragma once
// Almacén de los valores de atributo de un documento ITACA. Cada valor
// distinto se guarda una sola vez (los códigos de plantilla, grupo o docente
// se repiten en miles de sesiones) y se pasa a Windows-1252 una sola vez.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace molvaren {

class DocumentoItacaValores {
public:
    DocumentoItacaValores();

    // Identificador del valor (texto UTF-8 tal como lo da libxml2).
    uint32_t Guardar(std::string_view utf8);

    // El valor ya en Windows-1252.
    std::string_view Valor(uint32_t id) const;

    // Caracteres del valor que Windows-1252 no tiene y han pasado a "?".
    uint32_t Sustituidos(uint32_t id) const;

    // Ya no se guardará nada más: se suelta lo que sólo sirve para no
    // repetir valores (Guardar ya no vale).
    void TerminarCarga();

    size_t Cantidad() const { return entradas_.size(); }
    size_t MemoriaAproximada() const;

private:
    struct Entrada {
        uint32_t inicioUtf8, largoUtf8;
        uint32_t inicioCp, largoCp;
    };
    // El resumen va en el hueco: casi todas las comparaciones fallidas se
    // deciden sin ir a buscar la entrada.
    struct Hueco {
        uint32_t resumen;
        uint32_t id;   // id + 1; 0 es hueco libre
    };

    uint32_t Anotar(std::string_view texto);
    void Agrandar();

    std::string arena_;
    std::vector<Entrada> entradas_;
    std::vector<Hueco> huecos_;
    // Sólo los valores con algún "?" puesto, que son raros.
    std::unordered_map<uint32_t, uint32_t> sustituidos_;
};

} // namespace molvaren
