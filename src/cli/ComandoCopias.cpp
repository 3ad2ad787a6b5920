/*
 * Lists the backup copies kept in the table folder. setup accepts only --carpeta, and run checks
 * that the folder exists, finishes or undoes a cut-off confirmation, reads the copies and prints
 * one block per copy: its name, the date taken from that name, the direction, the document when
 * there is one, and which files were saved or created. A missing folder, a failed repair or a
 * listing that throws returns SalidaFallo; an empty list is still SalidaBien.
 */
#include "cli/ComandoCopias.h"

#include <ostream>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/RutaDesdeArgumento.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::cli {

void ComandoCopias::setup(const std::vector<std::string>& argumentos)
{
    // No flags are allowed here, and --carpeta is the only option that takes a value.
    LectorArgumentos lector(argumentos, {"--carpeta"}, {});
    // Any positional argument is a usage error, since this command names no document.
    if (!lector.Posicionales().empty())
        throw ErrorUso("Sobra el argumento: " + lector.Posicionales()[0]);
    carpeta_ = CarpetaDeArgumentos(lector);
}

int ComandoCopias::run(std::ostream& salida, std::ostream& errores)
{
    std::error_code ec;
    // The error_code overload keeps a folder that cannot be inspected from throwing; it is
    // reported the same way as a missing one.
    if (!std::filesystem::is_directory(carpeta_, ec)) {
        errores << "molvaren-cli: No existe la carpeta de tablas " << RutaUtf8(carpeta_) << ".\n";
        return SalidaFallo;
    }
    // Una confirmación cortada puede tener su conjunto a medias.
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;

    // Si no se pueden leer, se dice por qué: no es que no haya.
    std::vector<CopiaGuardada> copias;
    try {
        copias = ListarCopias(carpeta_);
    } catch (const ErrorMolvaren& e) {
        errores << "molvaren-cli: " << e.what() << "\n";
        return SalidaFallo;
    }
    if (copias.empty()) {
        salida << "No hay copias de seguridad en " << RutaUtf8(carpeta_) << ".\n";
        return SalidaBien;
    }
    salida << "Copias de seguridad de " << RutaUtf8(carpeta_) << " (de la más vieja a la más nueva), en "
           << RutaUtf8(carpeta_ / NombreCarpetaCopias) << ":\n";
    for (const CopiaGuardada& c : copias) {
        // El nombre, que es lo que pide restaurar; después, la fecha.
        salida << "\n" << c.nombre << "  " << FechaCopia(c.nombre) << "  " << c.contenido.sentido;
        if (!c.contenido.documento.empty())
            salida << "  " << c.contenido.documento;
        salida << "\n";
        std::string guardados, creados;
        for (const auto& f : c.contenido.ficheros) {
            // Each file joins one of two comma-separated lists according to guardado, so a file is
            // never listed twice, and only its file name is shown.
            std::string& lista = f.guardado ? guardados : creados;
            lista += (lista.empty() ? "" : ", ") + RutaUtf8(f.destino.filename());
        }
        if (!guardados.empty())
            salida << "  guardados, como estaban antes: " << guardados << "\n";
        if (!creados.empty())
            salida << "  no existían antes: " << creados << "\n";
    }
    // Reaching this point is a success even if some copy listed no files.
    return SalidaBien;
}

} // namespace molvaren::cli
