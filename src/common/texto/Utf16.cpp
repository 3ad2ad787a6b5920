/*
 * Converts UTF-16 code units to UTF-8 one at a time. A high surrogate followed by a low one
 * becomes a single code point, and any surrogate left unpaired becomes U+FFFD.
 */
#include "common/texto/Utf16.h"

#include "common/texto/Utf8.h"

namespace molvaren {

namespace {

constexpr char32_t kSustituto = 0xFFFD;

bool EsAlto(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EsBajo(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

std::string Utf16AUtf8(std::u16string_view w)
{
    std::string s;
    s.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const char16_t c = w[i];
        if (EsAlto(c) && i + 1 < w.size() && EsBajo(w[i + 1])) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            EscribirUtf8(s, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (w[i + 1] - 0xDC00));
            ++i;
        } else if (EsAlto(c) || EsBajo(c)) {
            EscribirUtf8(s, kSustituto);
        } else {
            EscribirUtf8(s, c);
        }
    }
    return s;
}

} // namespace molvaren
