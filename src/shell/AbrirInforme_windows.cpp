/*
 * Opens the exported HTML report on Windows with the shell's default program for the file type,
 * and turns the shell's result code into a message for the user, or nothing on success.
 */
#include "shell/AbrirInforme.h"

#include <QDir>

#include <windows.h>
#include <shellapi.h>

namespace molvaren::ventanas {

std::optional<QString> AbrirInformeSistema(const QString& fichero)
{
    // The shell gets the path with backslash separators.
    const std::wstring ruta = QDir::toNativeSeparators(fichero).toStdWString();
    // Más de 32: abierto. Si no, el código dice por qué.
    const auto r = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", ruta.c_str(), nullptr, nullptr,
                                                           SW_SHOWNORMAL));
    if (r > 32)
        return std::nullopt;
    // SE_ERR_NOASSOC means no program is associated with the file type, and it gets the
    // install-a-browser advice; every other failure code gets the generic message.
    if (r == SE_ERR_NOASSOC)
        return QStringLiteral("No hay ningún programa para ver el informe \"%1\". Instale un navegador de "
                              "Internet y vuelva a pulsar «Ver informe», o abra el fichero desde la carpeta del "
                              "documento.")
            .arg(QDir::toNativeSeparators(fichero));
    return QStringLiteral("No se pudo abrir el informe \"%1\".").arg(QDir::toNativeSeparators(fichero));
}

} // namespace molvaren::ventanas
