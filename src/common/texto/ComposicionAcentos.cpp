/*
 * Replaces an ASCII letter followed by a combining accent with the precomposed letter when
 * Windows-1252 has one, so the later conversion keeps the letter instead of giving '?' for the
 * accent. The text is scanned once and each letter-accent pair is matched against kComposiciones;
 * a new string is built and handed back only if some pair matched.
 */
#include "common/texto/ComposicionAcentos.h"

#include "common/texto/Utf8.h"

#include <cstddef>
#include <utility>

namespace molvaren {

namespace {

// Letras con acento combinado que Windows-1252 tiene compuestas: letra
// base, acento (U+0300...U+036F) y la letra compuesta. Las demás
// combinaciones no tienen sitio en Windows-1252 y quedan como vienen (el
// acento pasará a "?").
struct Composicion {
    char base;
    // The accent and the result are Unicode code points; the result is written out as UTF-8 by
    // EscribirUtf8.
    char16_t acento;
    char16_t compuesta;
};

constexpr Composicion kComposiciones[] = {
    {'A', 0x300, 0xC0}, {'E', 0x300, 0xC8}, {'I', 0x300, 0xCC}, {'O', 0x300, 0xD2}, {'U', 0x300, 0xD9},
    {'a', 0x300, 0xE0}, {'e', 0x300, 0xE8}, {'i', 0x300, 0xEC}, {'o', 0x300, 0xF2}, {'u', 0x300, 0xF9},
    {'A', 0x301, 0xC1}, {'E', 0x301, 0xC9}, {'I', 0x301, 0xCD}, {'O', 0x301, 0xD3}, {'U', 0x301, 0xDA},
    {'Y', 0x301, 0xDD}, {'a', 0x301, 0xE1}, {'e', 0x301, 0xE9}, {'i', 0x301, 0xED}, {'o', 0x301, 0xF3},
    {'u', 0x301, 0xFA}, {'y', 0x301, 0xFD},
    {'A', 0x302, 0xC2}, {'E', 0x302, 0xCA}, {'I', 0x302, 0xCE}, {'O', 0x302, 0xD4}, {'U', 0x302, 0xDB},
    {'a', 0x302, 0xE2}, {'e', 0x302, 0xEA}, {'i', 0x302, 0xEE}, {'o', 0x302, 0xF4}, {'u', 0x302, 0xFB},
    {'A', 0x303, 0xC3}, {'N', 0x303, 0xD1}, {'O', 0x303, 0xD5}, {'a', 0x303, 0xE3}, {'n', 0x303, 0xF1},
    {'o', 0x303, 0xF5},
    {'A', 0x308, 0xC4}, {'E', 0x308, 0xCB}, {'I', 0x308, 0xCF}, {'O', 0x308, 0xD6}, {'U', 0x308, 0xDC},
    {'Y', 0x308, 0x178}, {'a', 0x308, 0xE4}, {'e', 0x308, 0xEB}, {'i', 0x308, 0xEF}, {'o', 0x308, 0xF6},
    {'u', 0x308, 0xFC}, {'y', 0x308, 0xFF},
    {'A', 0x30A, 0xC5}, {'a', 0x30A, 0xE5},
    {'C', 0x327, 0xC7}, {'c', 0x327, 0xE7},
    {'S', 0x30C, 0x160}, {'s', 0x30C, 0x161}, {'Z', 0x30C, 0x17D}, {'z', 0x30C, 0x17E},
};

bool EsContinuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

} // namespace

bool ComponerAcentos(std::string_view t, std::string& salida)
{
    // Los acentos combinados U+0300...U+036F empiezan por 0xCC o 0xCD.
    if (t.find('\xCC') == std::string_view::npos && t.find('\xCD') == std::string_view::npos)
        return false;
    bool cambiado = false;
    std::string r;
    r.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // Needs the base plus both accent bytes in range, and a base below 0x80, since every base
        // in the table is ASCII.
        if (i + 2 < t.size() && static_cast<unsigned char>(c) < 0x80) {
            const auto b1 = static_cast<unsigned char>(t[i + 1]);
            const auto b2 = static_cast<unsigned char>(t[i + 2]);
            if ((b1 == 0xCC || b1 == 0xCD) && EsContinuacion(b2)) {
                // Decodes the two-byte sequence: "e" followed by CC 81 gives (0x0C << 6) | 0x01 =
                // 0x301, which the table maps to é.
                const auto acento = static_cast<char16_t>(((b1 & 0x1F) << 6) | (b2 & 0x3F));
                const Composicion* encontrada = nullptr;
                for (const Composicion& k : kComposiciones)
                    if (k.base == c && k.acento == acento)
                        encontrada = &k;
                if (encontrada) {
                    EscribirUtf8(r, encontrada->compuesta);
                    // Together with the ++i of the loop, this moves past the base and both accent
                    // bytes.
                    i += 2;
                    cambiado = true;
                    continue;
                }
            }
        }
        // Everything else, including accents with no composition, is copied byte for byte.
        r += c;
    }
    // Nothing matched, so salida is left untouched and the caller keeps its input.
    if (!cambiado)
        return false;
    salida = std::move(r);
    return true;
}

} // namespace molvaren
