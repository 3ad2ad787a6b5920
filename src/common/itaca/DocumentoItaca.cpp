/*
 * Stores the catalogued attributes of each route column by column and reads them back by element
 * position. ColumnaItaca gives each distinct value a number through its value store and keeps one
 * number per element in blocks of fixed element count, whose byte width grows from 1 to 2 to 4 as
 * larger numbers arrive. DocumentoItaca owns the per-route Datos that the reading functions fill.
 * Seleccionar hands out SeleccionItaca views over one route's Datos, and ElementoItaca turns an
 * attribute name into its column position and reads the number there, where 0 means the attribute
 * is absent. Views point into the document's Datos, so they stay usable only while that Datos
 * lives.
 */
#include "common/itaca/DocumentoItaca.h"

#include "common/itaca/DocumentoItacaDatos.h"
#include "common/itaca/DocumentoItacaLectura.h"
#include "common/texto/TextHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace molvaren {

// ---------------------------------------------------------------------------
// Columnas.

uint32_t ColumnaItaca::Guardar(std::string_view utf8)
{
    // A value equal to the previous one reuses its number without searching the store;
    // ultimoNumero_ of 0 means nothing is cached yet.
    if (ultimoNumero_ != 0 && MismoTexto(utf8, ultimoUtf8_))
        return ultimoNumero_;
    ultimoUtf8_.assign(utf8);
    // The store index starts at 0, and adding 1 keeps 0 free to mean "missing": the first stored
    // value gets index 0 and number 1.
    ultimoNumero_ = valores_.Guardar(utf8) + 1;
    return ultimoNumero_;
}

void ColumnaItaca::Ensanchar(uint8_t ancho)
{
    std::vector<std::unique_ptr<uint8_t[]>> nuevos;
    for (size_t b = 0; b < bloques_.size(); ++b) {
        nuevos.emplace_back(new uint8_t[kElementosBloque * ancho]);
        // The last block may be only partly filled: with n_ = 20000 and 16384 elements per block,
        // block 1 copies 3616 elements.
        const size_t hasta = std::min(kElementosBloque, n_ - b * kElementosBloque);
        for (size_t i = 0; i < hasta; ++i) {
            const uint8_t* o = bloques_[b].get() + i * ancho_;
            uint32_t v = 0;
            // Rebuilds the number from its bytes at the old width, lowest byte first, which
            // matches how Anadir writes widths 1 and 2.
            for (size_t k = 0; k < ancho_; ++k)
                v |= static_cast<uint32_t>(o[k]) << (8 * k);
            uint8_t* d = nuevos.back().get() + i * ancho;
            if (ancho == 2) {
                d[0] = static_cast<uint8_t>(v);
                d[1] = static_cast<uint8_t>(v >> 8);
            } else {
                std::memcpy(d, &v, 4);
            }
        }
        bloques_[b].reset();
    }
    bloques_ = std::move(nuevos);
    ancho_ = ancho;
}

void ColumnaItaca::Anadir(uint32_t numero)
{
    // Widening happens before the write so the number fits. Width 4 is checked first, so going
    // from width 1 to a number above 0xFFFF jumps straight to 4 bytes.
    if (numero > 0xFFFF && ancho_ < 4)
        Ensanchar(4);
    else if (numero > 0xFF && ancho_ < 2)
        Ensanchar(2);
    // A new block is allocated only when every existing block is full.
    if (n_ == bloques_.size() * kElementosBloque)
        bloques_.emplace_back(new uint8_t[kElementosBloque * ancho_]);
    // The high bits of n_ pick the block and the low 14 bits pick the slot: n_ = 16385 gives block
    // 1, slot 1.
    uint8_t* b = bloques_[n_ >> kBitsBloque].get() + (n_ & (kElementosBloque - 1)) * ancho_;
    switch (ancho_) {
    case 1:
        b[0] = static_cast<uint8_t>(numero);
        break;
    case 2:
        b[0] = static_cast<uint8_t>(numero);
        b[1] = static_cast<uint8_t>(numero >> 8);
        break;
    default:
        std::memcpy(b, &numero, 4);
        break;
    }
    ++n_;
}

void ElementoItaca::Datos::Anadir(const uint32_t* numeros)
{
    // `numeros` must hold at least numAtributos entries, one per stored attribute, in catalogue
    // order.
    for (size_t k = 0; k < ruta->numAtributos; ++k)
        columnas[k].Anadir(numeros[k]);
    ++numElementos;
}

void ElementoItaca::Datos::TerminarCarga()
{
    for (auto& c : columnas)
        c.TerminarCarga();
}

void DocumentoItaca::Datos::TerminarCarga()
{
    for (auto& r : rutas)
        r.TerminarCarga();
}

DocumentoItaca::Datos::Datos()
{
    const auto& catalogo = CatalogoItaca();
    for (size_t i = 0; i < rutas.size(); ++i) {
        // Each route's Datos points at the catalogue entry with the same index, so `rutas` follows
        // catalogue order.
        rutas[i].ruta = &catalogo[i];
    }
}

std::string_view ElementoItaca::VistaAtributo(std::string_view nombre) const
{
    if (d_ == nullptr)
        return {};
    const size_t k = d_->ruta->PosicionAtributo(nombre);
    // numAtributos is the "not stored" answer from PosicionAtributo, so that attribute reads as
    // absent.
    if (k == d_->ruta->numAtributos)
        return {};
    const ColumnaItaca& columna = d_->columnas[k];
    const uint32_t numero = columna.Leer(indice_);
    // Number 0 marks a missing attribute, and Valor would otherwise look up number - 1.
    if (numero == 0)
        return {};
    return columna.Valor(numero);
}

uint32_t ElementoItaca::NumeroValor(std::string_view nombre) const
{
    if (d_ == nullptr)
        return 0;
    const size_t k = d_->ruta->PosicionAtributo(nombre);
    if (k == d_->ruta->numAtributos)
        return 0;
    return d_->columnas[k].Leer(indice_);
}

uint32_t ElementoItaca::NumeroValorEn(size_t columna) const
{
    if (d_ == nullptr || columna >= d_->ruta->numAtributos)
        return 0;
    return d_->columnas[columna].Leer(indice_);
}

size_t SeleccionItaca::Columna(std::string_view nombre) const
{
    // An empty selection gives SIZE_MAX, and NumeroValorEn then returns 0 because its d_ is null.
    return d_ ? d_->ruta->PosicionAtributo(nombre) : SIZE_MAX;
}

std::string ElementoItaca::Atributo(std::string_view nombre) const { return std::string(VistaAtributo(nombre)); }

bool ElementoItaca::TieneAtributo(std::string_view nombre) const
{
    if (d_ == nullptr)
        return false;
    const size_t k = d_->ruta->PosicionAtributo(nombre);
    if (k == d_->ruta->numAtributos)
        return false;
    return d_->columnas[k].Leer(indice_) != 0;
}

DocumentoItaca::DocumentoItaca() : d_(std::make_unique<Datos>()) {}
DocumentoItaca::~DocumentoItaca() = default;
DocumentoItaca::DocumentoItaca(DocumentoItaca&&) noexcept = default;
DocumentoItaca& DocumentoItaca::operator=(DocumentoItaca&&) noexcept = default;

DocumentoItaca DocumentoItaca::Cargar(const std::filesystem::path& fichero)
{
    DocumentoItaca documento;
    documento.d_ = LeerDocumentoItaca(fichero);
    return documento;
}

DocumentoItaca DocumentoItaca::Cargar(const std::filesystem::path& fichero, const std::vector<std::string_view>& rutas)
{
    DocumentoItaca documento;
    documento.d_ = LeerDocumentoItaca(fichero, rutas);
    return documento;
}

DocumentoItaca DocumentoItaca::CargarSin(const std::filesystem::path& fichero, const AtributosSaltados& saltar)
{
    DocumentoItaca documento;
    documento.d_ = LeerDocumentoItacaSin(fichero, saltar);
    return documento;
}

SeleccionItaca DocumentoItaca::Seleccionar(std::string_view ruta) const
{
    if (!d_)
        return {};
    const size_t r = BuscarRutaCatalogo(ruta);
    if (r == kNumRutasCatalogo)
        return {};
    const ElementoItaca::Datos& datos = d_->rutas[r];
    // The view points into this document's Datos and is valid only while that Datos exists.
    return {&datos, datos.numElementos};
}

// Un documento del que se ha movido el contenido se ve vacío, no rompe.
const DocumentoItaca::Datos& DocumentoItaca::Interno() const
{
    static const Datos vacio;
    return d_ ? *d_ : vacio;
}

std::vector<std::pair<std::string, size_t>> DocumentoItaca::CaracteresSustituidos() const
{
    std::vector<std::pair<std::string, size_t>> r;
    const Datos& d = Interno();
    for (size_t i = 0; i < kNumRutasCatalogo; ++i)
        if (d.sustituidos[i] > 0)
            r.emplace_back(std::string(CatalogoItaca()[i].elemento), d.sustituidos[i]);
    return r;
}

const std::filesystem::path& DocumentoItaca::Fichero() const
{
    return Interno().fichero;
}

std::string LeerAtributo(const ElementoItaca& elemento, std::string_view nombre)
{
    return TrimBoth(elemento.VistaAtributo(nombre));
}

std::string LeerAtributoPlantilla(const ElementoItaca& elemento, std::string_view nombre)
{
    return TrimControl(elemento.VistaAtributo(nombre));
}

} // namespace molvaren
