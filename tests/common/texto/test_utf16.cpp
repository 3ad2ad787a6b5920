#include "common/texto/Utf16.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;

namespace {

// Lo que dan las funciones anchas de Windows (mensajes del sistema, fechas,
// argumentos): un sustituto suelto no debe romper el texto UTF-8.
TEST(Utf16, PasaAUtf8)
{
    const struct {
        std::u16string utf16;
        std::string utf8;
    } casos[] = {
        {u"", ""},
        {u"Acceso denegado", "Acceso denegado"},
        {u"13/12/2026 à ñ € ő", "13/12/2026 à ñ € ő"},
        {u"a😀b", "a😀b"},                     // pareja de sustitutos
        {u"a\xD83D", "a�"},                    // alto al final
        {u"\xD83D" u"b", "�b"},                // alto sin bajo
        {u"\xDE00" u"\xD83D", "��"},           // bajo antes que alto
    };
    for (const auto& c : casos)
        EXPECT_EQ(Utf16AUtf8(c.utf16), c.utf8) << c.utf8;
}

} // namespace
