/*
 * Buffered HTML writer: markup is copied into a `kBloque`-byte buffer that is handed to the
 * destination when it would overflow or on `Vaciar`. Numbers are formatted with `to_chars`, and
 * document text is converted and escaped into the reusable `escapado_` string; both then take the
 * same markup path. `EscaparHtml` shares the escaper with callers outside the writer.
 */
#include "informe/SalidaHtml.h"

#include <charconv>

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

// Appends to `destino` and never clears it. Runs of plain characters are copied in one go: "a<b"
// appends "a", then "&lt;", then "b" after the loop.
void Escapar(std::string_view utf8, std::string& destino)
{
    // Los trozos sin nada que escapar, de una vez.
    size_t desde = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char* escape = nullptr;
        switch (utf8[i]) {
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '&':
            escape = "&amp;";
            break;
        case '"':
            escape = "&quot;";
            break;
        case '\'':
            escape = "&#39;";
            break;
        default:
            // Plain characters skip the copy and leave `desde` where it was.
            continue;
        }
        destino.append(utf8.data() + desde, i - desde);
        destino += escape;
        desde = i + 1;
    }
    destino.append(utf8.data() + desde, utf8.size() - desde);
}

} // namespace

SalidaHtml& SalidaHtml::Largo(std::string_view marcado)
{
    // Flushing first keeps the output in order; a piece of at least `kBloque` bytes then goes
    // straight to the destination, and anything smaller fits in the emptied buffer.
    Vaciar();
    if (marcado.size() >= kBloque)
        destino_(marcado.data(), marcado.size());
    else
        *this << marcado;
    return *this;
}

SalidaHtml& SalidaHtml::operator<<(size_t numero)
{
    // 24 characters hold the 20 digits of the largest 64-bit value, and 16 hold a 32-bit `int`
    // with its sign.
    char cifras[24];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, numero);
    return *this << std::string_view(cifras, static_cast<size_t>(r.ptr - cifras));
}

SalidaHtml& SalidaHtml::operator<<(int numero)
{
    char cifras[16];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, numero);
    return *this << std::string_view(cifras, static_cast<size_t>(r.ptr - cifras));
}

// Only a byte at or above 0x80 forces conversion, since pure ASCII is the same in both encodings.
SalidaHtml& SalidaHtml::Texto(std::string_view cp1252)
{
    // Casi todos los códigos son ASCII: sin conversión.
    for (unsigned char c : cp1252)
        if (c >= 0x80) {
            Escapado(Cp1252AUtf8(cp1252));
            return *this;
        }
    Escapado(cp1252);
    return *this;
}

SalidaHtml& SalidaHtml::TextoUtf8(std::string_view utf8)
{
    Escapado(utf8);
    return *this;
}

void SalidaHtml::Escapado(std::string_view utf8)
{
    // Reused to avoid an allocation per text; it has to be cleared because `Escapar` appends.
    escapado_.clear();
    Escapar(utf8, escapado_);
    *this << std::string_view(escapado_);
}

void SalidaHtml::Vaciar()
{
    // Skips the destination call when there is nothing buffered.
    if (lleno_ > 0)
        destino_(bufer_.get(), lleno_);
    lleno_ = 0;
}

std::string EscaparHtml(std::string_view utf8)
{
    std::string r;
    Escapar(utf8, r);
    return r;
}

} // namespace molvaren
