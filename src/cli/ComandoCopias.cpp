#include "cli/ComandoCopias.h"

#include <ostream>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/RutaDesdeArgumento.h"
#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren::cli {

namespace {

// "AAAAMMDD-HHMMSS[-NNN]" como "AAAA-MM-DD HH:MM:SS [(NNN)]".
std::string Fecha(const std::string& n)
{
    std::string f = n.substr(0, 4) + "-" + n.substr(4, 2) + "-" + n.substr(6, 2) + " " + n.substr(9, 2) + ":" +
                    n.substr(11, 2) + ":" + n.substr(13, 2);
    if (n.size() > 15)
        f += " (" + n.substr(16) + ")";
    return f;
}

} // namespace

void ComandoCopias::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--carpeta"}, {});
    if (!lector.Posicionales().empty())
        throw ErrorUso("Sobra el argumento: " + lector.Posicionales()[0]);
    carpeta_ = CarpetaDeArgumentos(lector);
}

int ComandoCopias::run(std::ostream& salida, std::ostream& errores)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(carpeta_, ec)) {
        errores << "molvaren-cli: No existe la carpeta de tablas " << RutaUtf8(carpeta_) << ".\n";
        return SalidaFallo;
    }
    // Una confirmación cortada puede tener su conjunto a medias.
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;

    const std::vector<CopiaGuardada> copias = ListarCopias(carpeta_);
    if (copias.empty()) {
        salida << "No hay copias de seguridad en " << RutaUtf8(carpeta_) << ".\n";
        return SalidaBien;
    }
    salida << "Copias de seguridad de " << RutaUtf8(carpeta_) << " (de la más vieja a la más nueva), en "
           << RutaUtf8(carpeta_ / NombreCarpetaCopias) << ":\n";
    for (const CopiaGuardada& c : copias) {
        salida << "\n" << Fecha(c.nombre) << "  " << c.contenido.sentido;
        if (!c.contenido.documento.empty())
            salida << "  " << c.contenido.documento;
        salida << "\n";
        std::string guardados, creados;
        for (const auto& f : c.contenido.ficheros) {
            std::string& lista = f.guardado ? guardados : creados;
            lista += (lista.empty() ? "" : ", ") + RutaUtf8(f.destino.filename());
        }
        if (!guardados.empty())
            salida << "  guardados, como estaban antes: " << guardados << "\n";
        if (!creados.empty())
            salida << "  no existían antes: " << creados << "\n";
    }
    return SalidaBien;
}

} // namespace molvaren::cli
