/*
 * Finds a table file in a folder by comparing each entry's name, upper-cased in ASCII, with the
 * wanted name, and classifies what it finds. BuscarTabla returns a TablaBuscada with the state and
 * its cause. BuscarFicheroTabla uses that result: a missing table becomes nullopt, and the two
 * unusable states become ErrorMolvaren messages that give the path and the reason.
 */
#include "common/tablas/BuscarTabla.h"

#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace fs = std::filesystem;

TablaBuscada BuscarTabla(const fs::path& carpeta, const std::string& nombreEnMayusculas)
{
    TablaBuscada r;
    std::optional<fs::directory_entry> exacto;
    std::optional<fs::directory_entry> otraCaja;
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec);
    // The loop stops at the first error, whether opening the folder or advancing; that error stays
    // in ec and is reported below as NoSeLee, never as a missing table.
    for (fs::directory_iterator fin; !ec && it != fin; it.increment(ec)) {
        const std::u8string u = it->path().filename().u8string();
        const std::string n(u.begin(), u.end());
        if (MayusculasAscii(n) != nombreEnMayusculas)
            continue;
        // An exact-case match wins wherever it appears; among other-case matches only the first in
        // directory order is kept.
        if (n == nombreEnMayusculas)
            exacto = *it;
        else if (!otraCaja)
            otraCaja = *it;
    }
    // Sin poder leer la carpeta entera no se sabe si la tabla está.
    if (ec) {
        r.estado = TablaBuscada::Estado::NoSeLee;
        r.ruta = carpeta;
        r.error = ec;
        return r;
    }
    const std::optional<fs::directory_entry>& hallado = exacto ? exacto : otraCaja;
    if (!hallado)
        return r;
    // Un enlace se sigue: lo que cuenta es lo que hay detrás. Uno roto es
    // como si no estuviera.
    const fs::file_type tipo = hallado->status(ec).type();
    // A broken link reports not_found and is returned as NoEsta, with an empty path.
    if (tipo == fs::file_type::not_found)
        return r;
    r.ruta = hallado->path();
    // status() leaves type none and sets ec when the target cannot be examined; any other
    // non-regular type, such as a directory or a pipe, becomes NoEsFichero.
    if (ec && tipo == fs::file_type::none) {
        r.estado = TablaBuscada::Estado::NoSeLee;
        r.error = ec;
    } else if (tipo != fs::file_type::regular) {
        r.estado = TablaBuscada::Estado::NoEsFichero;
        r.tipo = tipo;
    } else
        r.estado = TablaBuscada::Estado::Esta;
    return r;
}

std::optional<fs::path> BuscarFicheroTabla(const fs::path& carpeta, const std::string& nombreEnMayusculas)
{
    const TablaBuscada t = BuscarTabla(carpeta, nombreEnMayusculas);
    switch (t.estado) {
    case TablaBuscada::Estado::Esta:
        return t.ruta;
    case TablaBuscada::Estado::NoEsta:
        return std::nullopt;
    case TablaBuscada::Estado::NoEsFichero:
        throw ErrorMolvaren("No se puede usar " + RutaCitada(t.ruta) + ": no es un fichero normal (" +
                            DescribirNoNormal(t.tipo) + "). Quítelo de la carpeta de tablas y vuelva a "
                            "intentarlo.");
    case TablaBuscada::Estado::NoSeLee:
        throw ErrorMolvaren("No se puede leer " + RutaCitada(t.ruta) + ": " + CausaErrorSistema(t.error.value()) +
                            ".");
    }
    // Reached only if estado holds a value outside the four enumerators.
    return std::nullopt;
}

} // namespace molvaren
