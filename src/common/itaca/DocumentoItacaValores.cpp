/*
 * Interns attribute values. Each distinct UTF-8 text is stored once in a single arena string,
 * together with its CP1252 form, and gets a dense id that Valor and Sustituidos take. Guardar
 * finds an existing text through an open-addressing table of slots with linear probing, whose size
 * stays a power of two and at most half full. TerminarCarga drops that table once loading ends,
 * because lookups by id need only the entries and the arena.
 */
#include "common/itaca/DocumentoItacaValores.h"

#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

#include <functional>
#include <limits>

namespace molvaren {

namespace {

uint32_t Resumen(std::string_view texto)
{
    // Folds the high half of the hash into the 32 bits that each slot keeps, so both halves help
    // choose the slot.
    const size_t h = std::hash<std::string_view>{}(texto);
    return static_cast<uint32_t>(h ^ (h >> 32));
}

} // namespace

// Starts with sixteen empty slots. The size must stay a power of two, because slot indices are
// masked with size minus one.
DocumentoItacaValores::DocumentoItacaValores() : huecos_(16, Hueco{0, 0}) {}

uint32_t DocumentoItacaValores::Anotar(std::string_view texto)
{
    // Los desplazamientos son de 32 bits: un documento así no cabría en memoria.
    if (arena_.size() + texto.size() > std::numeric_limits<uint32_t>::max())
        throw ErrorMolvaren("El documento de ITACA es demasiado grande para cargarlo.");
    const auto inicio = static_cast<uint32_t>(arena_.size());
    arena_.append(texto);
    return inicio;
}

uint32_t DocumentoItacaValores::Guardar(std::string_view utf8)
{
    const uint32_t resumen = Resumen(utf8);
    const size_t mascara = huecos_.size() - 1;
    size_t i = resumen & mascara;
    // With 16 slots the mask is 15, so a summary ending in 0x23 starts at slot 3 and moves to 4, 5
    // and so on until it finds an empty slot or the same text. Comparing summaries first avoids
    // most text comparisons.
    while (huecos_[i].id != 0) {
        if (huecos_[i].resumen == resumen) {
            const Entrada& e = entradas_[huecos_[i].id - 1];
            if (MismoTexto(std::string_view(arena_).substr(e.inicioUtf8, e.largoUtf8), utf8))
                return huecos_[i].id - 1;
        }
        i = (i + 1) & mascara;
    }

    Entrada e{};
    e.largoUtf8 = static_cast<uint32_t>(utf8.size());
    e.inicioUtf8 = Anotar(utf8);
    // ASCII bytes are the same in CP1252, so the CP1252 view shares the UTF-8 bytes instead of
    // storing a copy.
    if (EsAscii(utf8)) {
        e.inicioCp = e.inicioUtf8;
        e.largoCp = e.largoUtf8;
    } else {
        size_t cambiados = 0;
        const std::string cp = Utf8ACp1252(utf8, &cambiados);
        e.largoCp = static_cast<uint32_t>(cp.size());
        e.inicioCp = Anotar(cp);
        // Only values that lost characters in conversion are recorded, keyed by the id they are
        // about to get.
        if (cambiados > 0)
            sustituidos_[static_cast<uint32_t>(entradas_.size())] = static_cast<uint32_t>(cambiados);
    }
    const auto id = static_cast<uint32_t>(entradas_.size());
    entradas_.push_back(e);
    // Stores id plus one, so that zero can mark an empty slot.
    huecos_[i] = Hueco{resumen, id + 1};
    // Keeps at most half the slots in use. Adding the ninth entry to 16 slots (18 > 16) doubles
    // them to 32, which keeps probe runs short.
    if (entradas_.size() * 2 > huecos_.size())
        Agrandar();
    return id;
}

void DocumentoItacaValores::Agrandar()
{
    std::vector<Hueco> nuevos(huecos_.size() * 2, Hueco{0, 0});
    const size_t mascara = nuevos.size() - 1;
    for (const Hueco& h : huecos_) {
        if (h.id == 0)
            continue;
        // Each entry is placed again from its stored summary, so no text is hashed twice and ids
        // do not change.
        size_t i = h.resumen & mascara;
        while (nuevos[i].id != 0)
            i = (i + 1) & mascara;
        nuevos[i] = h;
    }
    huecos_.swap(nuevos);
}

void DocumentoItacaValores::TerminarCarga()
{
    // Only Guardar uses the slots; Valor and Sustituidos read only the entries and the arena.
    huecos_.clear();
    huecos_.shrink_to_fit();
    entradas_.shrink_to_fit();
    arena_.shrink_to_fit();
}

std::string_view DocumentoItacaValores::Valor(uint32_t id) const
{
    const Entrada& e = entradas_[id];
    return std::string_view(arena_).substr(e.inicioCp, e.largoCp);
}

size_t DocumentoItacaValores::MemoriaAproximada() const
{
    return arena_.capacity() + entradas_.capacity() * sizeof(Entrada) + huecos_.capacity() * sizeof(Hueco);
}

} // namespace molvaren

namespace molvaren {

uint32_t DocumentoItacaValores::Sustituidos(uint32_t id) const
{
    if (sustituidos_.empty())
        return 0;
    const auto it = sustituidos_.find(id);
    return it == sustituidos_.end() ? 0 : it->second;
}

} // namespace molvaren
