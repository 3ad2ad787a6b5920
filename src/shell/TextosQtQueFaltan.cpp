/*
 * Supplies Spanish for a few file-type names of Qt's file icon provider, translating only that
 * context and returning an empty string for everything else.
 */
#include "shell/TextosQtQueFaltan.h"

#include <cstring>

namespace molvaren::ventanas {

QString TextosQtQueFaltan::translate(const char* contexto, const char* texto, const char*, int) const
{
    struct Texto {
        const char* original;
        const char* espanol;   // UTF-8
    };
    static constexpr Texto tipos[] = {
        {"Folder", "Carpeta"},
        {"File Folder", "Carpeta de archivos"},
        {"Drive", "Unidad"},
        {"Shortcut", "Acceso directo"},
        {"Alias", "Alias"},
        {"Unknown", "Desconocido"},
    };
    // An empty QString means no translation here, so Qt goes on to the other translators or the
    // source text.
    if (!contexto || !texto || std::strcmp(contexto, "QAbstractFileIconProvider") != 0)
        return {};
    for (const Texto& t : tipos)
        if (std::strcmp(texto, t.original) == 0)
            return QString::fromUtf8(t.espanol);
    return {};
}

} // namespace molvaren::ventanas
