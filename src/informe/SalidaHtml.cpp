#include "informe/SalidaHtml.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

constexpr size_t kBloque = 1 << 16;

void Escapar(std::string_view utf8, std::string& destino)
{
    for (char c : utf8) {
        switch (c) {
        case '<':
            destino += "&lt;";
            break;
        case '>':
            destino += "&gt;";
            break;
        case '&':
            destino += "&amp;";
            break;
        case '"':
            destino += "&quot;";
            break;
        case '\'':
            destino += "&#39;";
            break;
        default:
            destino += c;
        }
    }
}

} // namespace

SalidaHtml& SalidaHtml::operator<<(std::string_view marcado)
{
    bufer_ += marcado;
    if (bufer_.size() >= kBloque)
        Vaciar();
    return *this;
}

SalidaHtml& SalidaHtml::operator<<(size_t numero)
{
    return *this << std::string_view(std::to_string(numero));
}

SalidaHtml& SalidaHtml::operator<<(int numero)
{
    return *this << std::string_view(std::to_string(numero));
}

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
    Escapar(utf8, bufer_);
    if (bufer_.size() >= kBloque)
        Vaciar();
}

void SalidaHtml::Vaciar()
{
    if (!bufer_.empty())
        destino_(bufer_.data(), bufer_.size());
    bufer_.clear();
}

std::string EscaparHtml(std::string_view utf8)
{
    std::string r;
    Escapar(utf8, r);
    return r;
}

} // namespace molvaren
