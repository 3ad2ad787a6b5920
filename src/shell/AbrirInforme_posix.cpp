/*
 * Opens an exported HTML report outside Windows. It first checks that some browser exists, because
 * xdg-open launched detached would not report a missing one, and then hands the file to the
 * desktop opener.
 */
#include "shell/AbrirInforme.h"

#include "shell/Escritorio_posix.h"

namespace molvaren::ventanas {

std::optional<QString> AbrirInformeSistema(const QString& fichero)
{
    if (!HayNavegador())
        return QStringLiteral("No hay ningún navegador instalado para ver el informe \"%1\". Instale un navegador "
                              "de Internet (por ejemplo, Firefox) y vuelva a pulsar «Ver informe», o abra el "
                              "fichero desde la carpeta del documento.")
            .arg(fichero);
    return AbrirConEscritorio(fichero, QStringLiteral("el informe"));
}

} // namespace molvaren::ventanas
