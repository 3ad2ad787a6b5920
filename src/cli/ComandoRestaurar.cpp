/*
 * Puts back a backup copy of the table folder. setup accepts at most one copy name and checks its
 * form before anything is touched, and run repairs the folder and then calls RestaurarCopia. The
 * output lists which files were put back and which were deleted, then names the copy that now
 * holds the state from before. Any ErrorMolvaren is reported together with a line saying the
 * folder was not changed.
 */
#include "cli/ComandoRestaurar.h"

#include <ostream>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/RutaDesdeArgumento.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/programa/TextosFin.h"
#include "common/tablas/RestaurarCopia.h"
#include "common/texto/UnirTextos.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::cli {

void ComandoRestaurar::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--carpeta"}, {});
    if (lector.Posicionales().size() > 1)
        throw ErrorUso("Sobra el argumento: " + lector.Posicionales()[1]);
    // With no name given, copia_ stays empty and the newest copy is restored.
    if (!lector.Posicionales().empty()) {
        copia_ = lector.Posicionales()[0];
        // The name is checked here, in setup, so a badly written name fails as a usage error
        // before the folder is repaired.
        if (!EsNombreCopia(copia_))
            throw ErrorUso("La copia se nombra como la lista molvaren-cli copias (por ejemplo "
                           "000042-20261213-160310), no " + copia_);
    }
    carpeta_ = CarpetaDeArgumentos(lector);
}

int ComandoRestaurar::run(std::ostream& salida, std::ostream& errores)
{
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;
    try {
        // RestaurarCopia does the whole job or throws; the catch below depends on that to say
        // nothing changed.
        const Restauracion r = RestaurarCopia(carpeta_, copia_);
        salida << "Se ha vuelto a poner la copia de seguridad " << r.puesta.nombre << " ("
               << r.puesta.contenido.sentido;
        if (!r.puesta.contenido.documento.empty())
            salida << ", " << r.puesta.contenido.documento;
        salida << ") en " << RutaUtf8(carpeta_) << ".\n";
        // Una línea por hecho: lo borrado nunca sale como vuelto a poner.
        if (!r.cambios.puestos.empty())
            salida << "vueltos a poner como estaban: " << UnirTextos(r.cambios.puestos) << "\n";
        if (!r.cambios.quitados.empty())
            salida << "borrados, los creó aquella ejecución: " << UnirTextos(r.cambios.quitados) << "\n";
        for (const AvisoConfirmacion& aviso : r.avisos)
            errores << "molvaren-cli: atención: " << TextoAvisoConfirmacion(aviso) << "\n";
        // There are three cases. With no earlier copy and no warnings, there was nothing to save.
        // With a copy, its name is given so this restore can be undone. With warnings but no copy,
        // no line is printed, because the warnings are already on the error stream.
        if (r.copiaDeAntes.empty() && r.avisos.empty())
            salida << "No había nada de antes que guardar.\n";
        else if (!r.copiaDeAntes.empty())
            salida << "Lo que había antes se ha guardado como la copia de seguridad " << r.copiaDeAntes
                   << " (molvaren-cli restaurar " << r.copiaDeAntes << " lo vuelve a poner).\n";
    } catch (const ErrorMolvaren& e) {
        // Any error thrown during the output above also ends up here, after part of the text has
        // been written.
        errores << "molvaren-cli: " << e.what() << "\n";
        errores << "molvaren-cli: no se ha cambiado nada en " << RutaUtf8(carpeta_) << "\n";
        return SalidaFallo;
    }
    return SalidaBien;
}

} // namespace molvaren::cli
