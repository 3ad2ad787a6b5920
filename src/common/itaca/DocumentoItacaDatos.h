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

// Un atributo catalogado de todos los elementos de una ruta. Cada valor
// distinto de la columna tiene un número propio, y cada elemento guarda sólo
// ese número, con el ancho justo (1, 2 o 4 bytes): una columna de plantillas
// ocupa un byte por elemento, no cuatro.
class ColumnaItaca {
public:
    // Añade el valor del elemento siguiente: id del almacén más uno (0 =
    // el atributo falta).
    void Anadir(uint32_t idMasUno);
    uint32_t Leer(size_t elemento) const
    {
        const uint8_t* b = bloques_[elemento >> kBitsBloque].get() + (elemento & (kElementosBloque - 1)) * ancho_;
        uint32_t local = 0;
        switch (ancho_) {
        case 1:
            local = b[0];
            break;
        case 2:
            local = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8;
            break;
        default:
            std::memcpy(&local, b, 4);
            break;
        }
        return local == 0 ? 0 : ids_[local - 1];
    }
    // Suelta lo que sólo sirve para cargar.
    void TerminarCarga();

private:
    static constexpr size_t kBitsBloque = 14;
    static constexpr size_t kElementosBloque = size_t{1} << kBitsBloque;

    uint32_t Local(uint32_t idMasUno);
    void Ensanchar(uint8_t ancho);

    std::vector<std::unique_ptr<uint8_t[]>> bloques_;   // kElementosBloque * ancho_ bytes
    uint8_t ancho_ = 1;
    size_t n_ = 0;
    std::vector<uint32_t> ids_;   // número propio - 1 -> id del almacén + 1
    // Al cargar: id del almacén + 1 -> número propio, por direccionamiento
    // abierto (pares id, número; 0 libre).
    std::vector<std::pair<uint32_t, uint32_t>> huecos_;
    uint32_t ultimoId_ = 0, ultimoLocal_ = 0;
};

// Elementos de una ruta del catálogo, en columnas.
struct ElementoItaca::Datos {
    const RutaCatalogo* ruta = nullptr;
    const DocumentoItacaValores* valores = nullptr;
    std::array<ColumnaItaca, std::tuple_size_v<decltype(RutaCatalogo::atributos)>> columnas;
    uint32_t numElementos = 0;

    // Añade un elemento: por cada atributo del catálogo, su id más uno.
    void Anadir(const uint32_t* idsMasUno);
    // Id del valor del atributo k del elemento, más uno (0 = falta).
    uint32_t Valor(uint32_t elemento, size_t k) const { return columnas[k].Leer(elemento); }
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

    DocumentoItacaValores valores;
    std::array<ElementoItaca::Datos, kNumRutasCatalogo> rutas;
    // Caracteres leídos como "?" en los atributos de cada ruta.
    std::array<size_t, kNumRutasCatalogo> sustituidos{};

    Datos();
    // Al acabar la carga: fuera lo que sólo sirve para cargar.
    void TerminarCarga();
};

} // namespace molvaren
