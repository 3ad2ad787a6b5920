/*
 * Turns a caught exception into user text in Spanish. It tests the program's own error type first,
 * then filesystem, then memory errors, and falls back to a prefixed what().
 */
#include "common/programa/MensajeExcepcion.h"

#include <filesystem>
#include <new>

#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

std::string MensajeExcepcion(const std::exception& e)
{
    if (dynamic_cast<const ErrorMolvaren*>(&e))
        return e.what();
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        std::string m = "No se puede usar el fichero";
        if (!f->path1().empty())
            m += " " + RutaCitada(f->path1());
        // The cause comes from the system error code, so the English what() text never reaches the
        // user.
        return m + ": " + CausaErrorSistema(f->code().value()) + ".";
    }
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "No hay memoria suficiente para terminar.";
    return std::string("Error inesperado: ") + e.what();
}

} // namespace molvaren
