#include "cli/ComandoImportar.h"

#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/OpcionIdioma.h"
#include "cli/RutaUtf8.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::cli {

void ComandoImportar::setup(const std::vector<std::string>& argumentos)
{
    // Las opciones se comprueban ya, para que quien llame sepa hoy si su
    // orden está bien escrita.
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--curso", "--idioma"}, {});
    if (lector.Posicionales().empty())
        throw ErrorUso("Falta el fichero XML de ITACA");
    if (lector.Posicionales().size() > 1)
        throw ErrorUso("Sobra el argumento: " + lector.Posicionales()[1]);
    TextoIdiomaDeOpcion(lector.Valor("--idioma"));
    if (auto carpeta = lector.Valor("--carpeta")) {
        if (carpeta->empty())
            throw ErrorUso("La carpeta de tablas no puede estar vacía");
        carpeta_ = RutaDesdeArgumento(*carpeta);
    } else {
        carpeta_ = CarpetaTablasPorOmision();
    }
}

int ComandoImportar::run(std::ostream&, std::ostream& errores)
{
    // Aunque la orden aún no haga nada, la carpeta no se deja a medias.
    try {
        if (auto aviso = ArreglarCarpetaTablas(carpeta_))
            errores << "molvaren-cli: " << *aviso << "\n";
    } catch (const ErrorMolvaren& e) {
        throw ErrorCli(SalidaFallo, e.what());
    }
    throw ErrorCli(SalidaFallo, "La orden importar aún no está disponible; no se ha escrito nada.");
}

} // namespace molvaren::cli
