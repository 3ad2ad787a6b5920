#include "shell/AbrirAyuda.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <htmlhelp.h>

namespace molvaren::ventanas {

namespace {

using FuncionHtmlHelp = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

// La Ayuda HTML vive en hhctrl.ocx, que está en todo Windows; se carga la
// primera vez y se queda (sus ventanas son de este proceso).
FuncionHtmlHelp HtmlHelpDelSistema()
{
    static FuncionHtmlHelp funcion = [] {
        HMODULE modulo = LoadLibraryW(L"hhctrl.ocx");
        return modulo == nullptr
            ? FuncionHtmlHelp{}
            : reinterpret_cast<FuncionHtmlHelp>(reinterpret_cast<void*>(GetProcAddress(modulo, "HtmlHelpW")));
    }();
    return funcion;
}

} // namespace

std::optional<QString> AbrirAyudaSistema(const QString& fichero, int contexto)
{
    QFileInfo info(fichero);
    if (!info.isFile())
        return QStringLiteral("No se encuentra el archivo de ayuda \"%1\".").arg(fichero);

    FuncionHtmlHelp htmlHelp = HtmlHelpDelSistema();
    if (htmlHelp == nullptr)
        return QStringLiteral("No se pudo abrir la ayuda \"%1\": no hay visor de Ayuda HTML.").arg(fichero);

    const std::wstring ruta = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
    // Con contexto, el tema que el .chm asocia a ese número; sin él, el
    // tema por omisión.
    const HWND ventana = contexto > 0
        ? htmlHelp(GetDesktopWindow(), ruta.c_str(), HH_HELP_CONTEXT, static_cast<DWORD_PTR>(contexto))
        : htmlHelp(GetDesktopWindow(), ruta.c_str(), HH_DISPLAY_TOPIC, 0);
    if (ventana == nullptr)
        return contexto > 0
            ? QStringLiteral("No se pudo abrir el tema %1 de la ayuda \"%2\".").arg(contexto).arg(fichero)
            : QStringLiteral("No se pudo abrir la ayuda \"%1\".").arg(fichero);
    return std::nullopt;
}

} // namespace molvaren::ventanas
