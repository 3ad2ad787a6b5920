#pragma once
// El documento ITACA: una sola pasada en flujo (SAX2 de libxml2) que
// guarda, en orden de documento, sólo los elementos de las rutas del
// catálogo con sus atributos, y lo que hay fuera de la raíz (declaración,
// comentarios, instrucciones) para la exportación. La memoria sigue a los
// datos catalogados, no al tamaño del fichero.
// Los valores se guardan ya pasados a Windows-1252.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace molvaren {

// Vale mientras viva el documento del que sale. Sólo se guardan los
// atributos del catálogo de su ruta: cualquier otro se lee como ausente.
class ElementoItaca {
public:
    // Valor del atributo tal cual (Windows-1252, sin recortar); vacío si falta.
    std::string Atributo(std::string_view nombre) const;
    // Lo mismo sin copiarlo.
    std::string_view VistaAtributo(std::string_view nombre) const;
    bool TieneAtributo(std::string_view nombre) const;
    // Número del valor del atributo entre los de su ruta, desde 1 (0 si
    // falta): dos elementos de la misma ruta tienen el mismo número si y
    // sólo si tienen el mismo valor. Para recordar lo ya buscado.
    uint32_t NumeroValor(std::string_view nombre) const;
    // Lo mismo por la posición del atributo (SeleccionItaca::Columna), sin
    // buscar su nombre: para leer el mismo atributo de muchos elementos.
    uint32_t NumeroValorEn(size_t columna) const;

    struct Datos;
    explicit ElementoItaca(const Datos* d) : d_(d) {}
    ElementoItaca(const Datos* d, uint32_t indice) : d_(d), indice_(indice) {}

private:
    const Datos* d_;
    uint32_t indice_ = 0;   // posición del elemento dentro de su ruta
};

// Elementos de una ruta, en orden de documento, sin copiarlos: una sección
// de cientos de miles de entradas no necesita una lista aparte.
class SeleccionItaca {
public:
    SeleccionItaca() = default;
    SeleccionItaca(const ElementoItaca::Datos* d, uint32_t n) : d_(d), n_(n) {}

    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    ElementoItaca operator[](size_t i) const { return ElementoItaca(d_, static_cast<uint32_t>(i)); }
    ElementoItaca front() const { return (*this)[0]; }
    // Posición de un atributo entre los que se guardan de esta ruta (para
    // ElementoItaca::NumeroValorEn); una que no se guarda se lee como ausente.
    size_t Columna(std::string_view nombre) const;
    ElementoItaca at(size_t i) const
    {
        if (i >= n_)
            throw std::out_of_range("SeleccionItaca::at");
        return (*this)[i];
    }

    class Iterador {
    public:
        Iterador(const ElementoItaca::Datos* d, uint32_t i) : d_(d), i_(i) {}
        ElementoItaca operator*() const { return ElementoItaca(d_, i_); }
        Iterador& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterador& otro) const { return i_ != otro.i_; }

    private:
        const ElementoItaca::Datos* d_;
        uint32_t i_;
    };
    Iterador begin() const { return {d_, 0}; }
    Iterador end() const { return {d_, n_}; }

private:
    const ElementoItaca::Datos* d_ = nullptr;
    uint32_t n_ = 0;
};

class DocumentoItaca {
public:
    // Carga segura: sin red, sin entidades externas, sin DTD. Lanza
    // ErrorMolvaren con un mensaje que nombra el fichero y, si no es XML
    // válido, la línea y el motivo; también si la raíz no es "centro".
    static DocumentoItaca Cargar(const std::filesystem::path& fichero);
    // Igual, pero sólo guarda las rutas del catálogo dadas y la raíz; las
    // secciones de las demás se saltan (se leen como vacías). Para quien
    // necesita poco de un documento grande.
    static DocumentoItaca Cargar(const std::filesystem::path& fichero, const std::vector<std::string_view>& rutas);
    // Todo el catálogo salvo los atributos dados (ruta, atributo), que se
    // leen como ausentes: no se guarda lo que quien carga no va a leer.
    using AtributosSaltados = std::vector<std::pair<std::string_view, std::string_view>>;
    static DocumentoItaca CargarSin(const std::filesystem::path& fichero, const AtributosSaltados& saltar);

    DocumentoItaca();
    ~DocumentoItaca();
    DocumentoItaca(DocumentoItaca&&) noexcept;
    DocumentoItaca& operator=(DocumentoItaca&&) noexcept;

    // Elementos de una ruta absoluta del catálogo ("/centro/docentes/docente"),
    // en orden de documento. "/centro" da la raíz. Una ruta ausente da una
    // lista vacía.
    // Vale mientras viva el documento.
    SeleccionItaca Seleccionar(std::string_view ruta) const;

    const std::filesystem::path& Fichero() const;

    // Caracteres de los atributos leídos que Windows-1252 no tiene y se leen
    // como "?", como hace la conversión de Windows: por nombre de elemento
    // ("docente"), en orden de catálogo, sólo los elementos que tienen alguno.
    std::vector<std::pair<std::string, size_t>> CaracteresSustituidos() const;

    struct Datos;
    const Datos& Interno() const;

private:
    std::unique_ptr<Datos> d_;
};

// Lectura de un atributo para los pasos de conversión: valor, a 8 bits y
// TrimBoth. Un atributo que falta se lee vacío.
std::string LeerAtributo(const ElementoItaca& elemento, std::string_view nombre);

// Variante del diálogo de plantillas: recorta caracteres de código <= 32.
std::string LeerAtributoPlantilla(const ElementoItaca& elemento, std::string_view nombre);

// Documento nuevo que escribe la exportación (valores en Windows-1252).
struct ElementoNuevo {
    std::string nombre;
    std::vector<std::pair<std::string, std::string>> atributos;   // en orden
};
struct SeccionNueva {
    std::string nombre;
    std::vector<ElementoNuevo> elementos;
};

// Guarda lo que el documento cargado tenía fuera de la raíz, en su orden, y
// después una raíz "centro" nueva con sus atributos y secciones, en la
// codificación declarada (UTF-8 si no declaraba ninguna). Guardado atómico.
void GuardarDocumentoItaca(const DocumentoItaca& origen,
                           const std::vector<std::pair<std::string, std::string>>& atributosRaiz,
                           const std::vector<SeccionNueva>& secciones,
                           const std::filesystem::path& destino);

} // namespace molvaren
