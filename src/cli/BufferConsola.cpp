#include "cli/BufferConsola.h"

#include <cstddef>

namespace molvaren::cli {

namespace {

// Se entrega por trozos: la consola no tiene que recibir de una vez un
// informe entero.
constexpr std::size_t TamanoTrozo = 4096;
constexpr char16_t Sustituto = 0xFFFD;

// Bytes que ocupa la secuencia que empieza por `b`; 0 si no puede empezar una.
std::size_t LargoSecuencia(unsigned char b)
{
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

bool EsContinuacion(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Límites del segundo byte que evitan formas largas, sustitutos y lo que
// pasa de U+10FFFF.
bool SegundoValido(unsigned char primero, unsigned char segundo)
{
    if (!EsContinuacion(segundo))
        return false;
    switch (primero) {
    case 0xE0: return segundo >= 0xA0;
    case 0xED: return segundo <= 0x9F;
    case 0xF0: return segundo >= 0x90;
    case 0xF4: return segundo <= 0x8F;
    default: return true;
    }
}

// Cuántos bytes válidos de la secuencia que empieza en s[i] hay en s.
std::size_t BytesValidos(std::string_view s, std::size_t i, std::size_t largo)
{
    std::size_t k = 1;
    while (k < largo && i + k < s.size()) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? !SegundoValido(static_cast<unsigned char>(s[i]), b) : !EsContinuacion(b))
            break;
        ++k;
    }
    return k;
}

void AnadirPunto(std::u16string& salida, char32_t punto)
{
    if (punto < 0x10000) {
        salida += static_cast<char16_t>(punto);
        return;
    }
    punto -= 0x10000;
    salida += static_cast<char16_t>(0xD800 + (punto >> 10));
    salida += static_cast<char16_t>(0xDC00 + (punto & 0x3FF));
}

// Pasa a UTF-16 lo que hay en `utf8` y deja en él sólo una letra que esté
// a medias al final. Lo que no es UTF-8 sale como U+FFFD.
std::u16string PasarAUtf16(std::string& utf8)
{
    std::u16string salida;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t largo = LargoSecuencia(b);
        if (largo == 1) {
            salida += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        if (largo == 0) {
            salida += Sustituto;
            ++i;
            continue;
        }
        const std::size_t validos = BytesValidos(utf8, i, largo);
        if (validos < largo && i + validos == utf8.size())
            break;   // el resto llegará en la escritura siguiente
        if (validos < largo) {
            salida += Sustituto;
            i += validos;
            continue;
        }
        char32_t punto = b & (0x7F >> largo);
        for (std::size_t k = 1; k < largo; ++k)
            punto = (punto << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        AnadirPunto(salida, punto);
        i += largo;
    }
    utf8.erase(0, i);
    return salida;
}

} // namespace

BufferConsola::BufferConsola(Escritor escribir) : escribir_(std::move(escribir)) {}

BufferConsola::~BufferConsola()
{
    // Una letra que se quedó a medias ya no se completará.
    if (Vaciar() && !pendiente_.empty())
        escribir_(std::u16string(1, Sustituto));
}

BufferConsola::int_type BufferConsola::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    pendiente_ += traits_type::to_char_type(c);
    if (pendiente_.size() >= TamanoTrozo && !Vaciar())
        return traits_type::eof();
    return c;
}

std::streamsize BufferConsola::xsputn(const char* s, std::streamsize n)
{
    pendiente_.append(s, static_cast<std::size_t>(n));
    if (pendiente_.size() >= TamanoTrozo && !Vaciar())
        return 0;
    return n;
}

int BufferConsola::sync()
{
    return Vaciar() ? 0 : -1;
}

bool BufferConsola::Vaciar()
{
    const std::u16string texto = PasarAUtf16(pendiente_);
    if (texto.empty())
        return true;
    return escribir_(texto);
}

} // namespace molvaren::cli
