#pragma once
// Interior de DocumentoItaca y ElementoItaca: lo comparten la carga y el
// guardado, y nadie más.
#include "common/itaca/DocumentoItaca.h"
#include "common/itaca/DocumentoItacaCatalogo.h"
#include "common/itaca/DocumentoItacaValores.h"

#include <array>
#include <cstring>
#include <tuple>
#include <utility>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace molvaren {

// Un atributo catalogado de todos los elementos de una ruta. Cada columna
// tiene su propio almacén de valores: buscar un valor al cargar recorre una
// tabla del tamaño de la columna (cien contenidos, unos miles de docentes),
// no la de todo el documento. Cada elemento guarda sólo el número de su
// valor, con el ancho justo (1, 2 o 4 bytes).
class ColumnaItaca {
public:
    // Número (desde 1) del valor dado en UTF-8, guardándolo si es nuevo.
    uint32_t Guardar(std::string_view utf8);
    // Añade el valor del elemento siguiente: su número (0 = el atributo falta).
    void Anadir(uint32_t numero);
    uint32_t Leer(size_t elemento) const
    {
        const uint8_t* b = bloques_[elemento >> kBitsBloque].get() + (elemento & (kElementosBloque - 1)) * ancho_;
        switch (ancho_) {
        case 1:
            return b[0];
        case 2:
            return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8;
        default: {
            uint32_t numero = 0;
            std::memcpy(&numero, b, 4);
            return numero;
        }
        }
    }
    // El valor ya en Windows-1252.
    std::string_view Valor(uint32_t numero) const { return valores_.Valor(numero - 1); }
    uint32_t Sustituidos(uint32_t numero) const { return valores_.Sustituidos(numero - 1); }
    // Suelta lo que sólo sirve para cargar.
    void TerminarCarga() { valores_.TerminarCarga(); }
    size_t Distintos() const { return valores_.Cantidad(); }
    size_t MemoriaAproximada() const { return valores_.MemoriaAproximada() + bloques_.size() * kElementosBloque * ancho_; }

private:
    static constexpr size_t kBitsBloque = 14;
    static constexpr size_t kElementosBloque = size_t{1} << kBitsBloque;

    void Ensanchar(uint8_t ancho);

    DocumentoItacaValores valores_;
    std::vector<std::unique_ptr<uint8_t[]>> bloques_;   // kElementosBloque * ancho_ bytes
    uint8_t ancho_ = 1;
    size_t n_ = 0;
    // Filas seguidas suelen repetir valor (plantilla, curso, grupo).
    std::string ultimoUtf8_;
    uint32_t ultimoNumero_ = 0;
};

// Elementos de una ruta del catálogo, en columnas.
struct ElementoItaca::Datos {
    const RutaCatalogo* ruta = nullptr;
    std::array<ColumnaItaca, std::tuple_size_v<decltype(RutaCatalogo::atributos)>> columnas;
    uint32_t numElementos = 0;

    // Añade un elemento: por cada atributo del catálogo, el número de su
    // valor en la columna (0 = falta).
    void Anadir(const uint32_t* numeros);
    void TerminarCarga();
};

// Comentario o instrucción de procesamiento fuera de la raíz, en UTF-8 tal
// como venía: se vuelve a escribir igual al exportar.
struct ParteExternaItaca {
    enum class Tipo { Comentario, Instruccion };
    Tipo tipo = Tipo::Comentario;
    std::string objetivo;   // sólo instrucciones
    std::string texto;
};

struct DocumentoItaca::Datos {
    std::filesystem::path fichero;

    bool tieneDeclaracion = false;
    std::string version;          // de la declaración
    std::string codificacion;     // declarada; vacía si no declaraba ninguna
    int independiente = -1;       // standalone: -1 sin indicar, 0 no, 1 sí

    std::vector<ParteExternaItaca> antesDeRaiz;
    std::vector<ParteExternaItaca> despuesDeRaiz;

    std::array<ElementoItaca::Datos, kNumRutasCatalogo> rutas;
    // Caracteres leídos como "?" en los atributos de cada ruta.
    std::array<size_t, kNumRutasCatalogo> sustituidos{};

    Datos();
    // Al acabar la carga: fuera lo que sólo sirve para cargar.
    void TerminarCarga();
};

} // namespace molvaren
