/*
 * Converts paths between QString and std::filesystem::path, both ways through UTF-8 bytes.
 */
#include "shell/RutaQt.h"

#include <QByteArray>

#include <string>

namespace molvaren::ventanas {

std::filesystem::path RutaDeQt(const QString& ruta)
{
    const QByteArray utf8 = ruta.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

QString QtDeRuta(const std::filesystem::path& ruta)
{
    const std::u8string utf8 = ruta.u8string();
    // The char8_t data is reinterpreted as char because fromUtf8 takes char bytes, and the
    // explicit length keeps it to exactly the path's bytes.
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

} // namespace molvaren::ventanas
