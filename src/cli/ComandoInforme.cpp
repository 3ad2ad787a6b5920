/*
 * Writes the HTML report for one ITACA document, optionally compared with a second one. setup
 * resolves the three paths, and run calls EscribirInforme, turning an ErrorMolvaren into two error
 * lines and SalidaFallo.
 */
#include "cli/ComandoInforme.h"

#include <ostream>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/RutaDesdeArgumento.h"
#include "common/ficheros/RutaNormal.h"
#include "common/texto/ErrorMolvaren.h"
#include "informe/GenerarInforme.h"

namespace molvaren::cli {

void ComandoInforme::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--comparar", "--salida"}, {});
    documento_ = DocumentoDeArgumentos(lector);
    // If --comparar is missing, comparar_ stays empty, which means there is no comparison.
    if (auto comparar = lector.Valor("--comparar")) {
        if (comparar->empty())
            throw ErrorUso("El documento con que comparar no puede estar vacío");
        comparar_ = RutaNormal(RutaDesdeArgumento(*comparar));
    }
    // The default destination comes from the document path, and --salida replaces it. An empty
    // value for either option is a usage error.
    destino_ = FicheroInforme(documento_);
    if (auto salida = lector.Valor("--salida")) {
        if (salida->empty())
            throw ErrorUso("El fichero del informe no puede estar vacío");
        destino_ = RutaNormal(RutaDesdeArgumento(*salida));
    }
}

int ComandoInforme::run(std::ostream& salida, std::ostream& errores)
{
    try {
        EscribirInforme(documento_, comparar_, destino_);
    } catch (const ErrorMolvaren& e) {
        errores << "molvaren-cli: " << e.what() << "\n";
        errores << "molvaren-cli: no se ha escrito el informe\n";
        return SalidaFallo;
    }
    // The path printed is the destination that was asked for, whether it is the default or the one
    // given with --salida.
    salida << "Informe: " << RutaUtf8(destino_) << "\n";
    return SalidaBien;
}

} // namespace molvaren::cli
