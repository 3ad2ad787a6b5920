/*
 * Encodes and decodes the field values of a level-7 row, the same bytes in memory and on file.
 * Binary fields are built and read most significant byte first, and all-zero bytes mean no value.
 * Text and number fields are read as the raw bytes with their padding removed.
 */
#include "common/tablas/Nivel7.h"

#include <bit>

namespace molvaren::nivel7 {

namespace {

constexpr uint64_t kSigno = 0x8000000000000000ull;

// Takes the n bytes as a big-endian number: bytes 01 02 give 0x0102.
uint64_t LeerBe(const unsigned char* p, int n)
{
    uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// Fills from the last byte back, so the low byte of v ends up in p[n-1]; bits above n bytes are
// dropped.
void PonerBe(unsigned char* p, uint64_t v, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(v & 0xFF);
        v >>= 8;
    }
}

std::string_view SinFinal(std::string_view t, char c)
{
    while (!t.empty() && t.back() == c)
        t.remove_suffix(1);
    return t;
}

} // namespace

// A zero or negative width in the definition gives 0 for the types without a fixed width.
size_t Ancho(const DefCampo& def)
{
    switch (def.tipo) {
    case TipoCampo::Entero:
    case TipoCampo::Autoincremento:
        return 4;
    case TipoCampo::Flotante:
    case TipoCampo::MarcaTiempo:
    case TipoCampo::Fecha:
        return 8;
    case TipoCampo::Logico:
        return 1;
    default:
        return def.ancho > 0 ? static_cast<size_t>(def.ancho) : 0;
    }
}

bool AnchoEscribible(size_t ancho) { return ancho >= 1 && ancho <= 255; }

bool TodoCeros(const unsigned char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

std::optional<int64_t> LeerEntero(const unsigned char* p)
{
    if (TodoCeros(p, 4))
        return std::nullopt;
    // Flipping the sign bit undoes the stored form: stored 0x80000005 reads as 5, stored
    // 0x7FFFFFFF as -1.
    return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(LeerBe(p, 4)) ^ 0x80000000u));
}

void PonerEntero(unsigned char* p, std::optional<int64_t> valor)
{
    PonerBe(p, valor ? static_cast<uint32_t>(static_cast<int32_t>(*valor)) ^ 0x80000000u : 0, 4);
}

std::optional<double> LeerReal(const unsigned char* p)
{
    if (TodoCeros(p, 8))
        return std::nullopt;
    const uint64_t u = LeerBe(p, 8);
    // A set sign bit in the stored bytes marks a value that was positive, so only that bit is
    // flipped back; otherwise every bit was inverted. For example, 1.0 (0x3FF0000000000000) is
    // stored as 0xBFF0000000000000.
    return std::bit_cast<double>((u & kSigno) ? (u ^ kSigno) : ~u);
}

void PonerReal(unsigned char* p, std::optional<double> valor)
{
    if (!valor) {
        PonerBe(p, 0, 8);
        return;
    }
    const uint64_t u = std::bit_cast<uint64_t>(*valor);
    // Positives get the sign bit set and negatives are inverted, so comparing the stored bytes as
    // unsigned numbers follows numeric order.
    PonerBe(p, (u & kSigno) ? ~u : (u ^ kSigno), 8);
}

std::optional<double> LeerMarca(const unsigned char* p)
{
    if (TodoCeros(p, 8))
        return std::nullopt;
    // The timestamp is stored as the raw bits of the double, with no reordering for sorting.
    return std::bit_cast<double>(LeerBe(p, 8));
}

void PonerMarca(unsigned char* p, std::optional<double> valor)
{
    PonerBe(p, valor ? std::bit_cast<uint64_t>(*valor) : 0, 8);
}

std::optional<bool> LeerLogico(const unsigned char* p, size_t ancho)
{
    for (size_t i = 0; i < ancho; ++i) {
        switch (p[i]) {
        case 'T': case 't': case 'Y': case 'y':
            return true;
        case 'F': case 'f': case 'N': case 'n':
            return false;
        case ' ':
            continue;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string_view TextoSinRelleno(std::string_view bytes)
{
    // Removes trailing blanks and NULs in any mix, so "AB \0 " becomes "AB".
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.remove_suffix(1);
    return bytes;
}

std::string_view NumeroSinRelleno(std::string_view bytes)
{
    while (!bytes.empty() && bytes.front() == ' ')
        bytes.remove_prefix(1);
    // Blancos, ceros y otra vez blancos, en este orden: el mismo número se
    // lee igual de una fila de nivel 7 que de una de otro nivel pasada a él.
    return SinFinal(SinFinal(SinFinal(bytes, ' '), '\0'), ' ');
}

} // namespace molvaren::nivel7
