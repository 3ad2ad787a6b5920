/*
 * Look helpers shared by the dialogs: font substitutions so the Windows font names resolve
 * elsewhere, font and palette setters, a help-context property looked up through the parent chain,
 * and conversions between QString and Windows-1252 text.
 */
#include "shell/Estilo.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "common/texto/Codificacion.h"

namespace molvaren::ventanas {

void PrepararFuentes()
{
    // The static flag registers the substitutions once per process, however many dialogs call
    // this.
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    // Where MS Sans Serif is missing, Qt tries Liberation Sans and then Arial.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

QFont FuenteSistema(int pixeles, bool negrita)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    // Sizes are given in pixels, not points.
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

QFont FuenteArial(int pixeles, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

void PonerColores(QWidget* w, const QColor& texto, const QColor& fondo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::WindowText, texto);
    // ButtonText is set too, so push buttons and combo boxes take the same text color.
    p.setColor(QPalette::ButtonText, texto);
    // Base is the background of entry fields and lists, not of the window.
    p.setColor(QPalette::Base, fondo);
    w->setPalette(p);
}

void PonerColorTexto(QWidget* w, const QColor& texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Text, texto);
    w->setPalette(p);
}

void PonerContextoAyuda(QWidget* w, int contexto)
{
    w->setProperty("HelpContext", contexto);
}

int ContextoAyuda(const QWidget* w)
{
    // Sin contexto propio vale el de quien lo contiene, como en el original.
    for (; w; w = w->parentWidget()) {
        // A widget without the property gives an invalid QVariant, and the search moves on to its
        // parent.
        QVariant v = w->property("HelpContext");
        if (v.isValid())
            return v.toInt();
    }
    // When no widget in the chain has a context, the result is 0, the table of contents.
    return 0;
}

// The Windows-1252 bytes go through UTF-8 on their way to QString, and ACp1252 takes the reverse
// path.
QString DeCp1252(const std::string& texto)
{
    return QString::fromStdString(Cp1252AUtf8(texto));
}

std::string ACp1252(const QString& texto)
{
    return Utf8ACp1252(texto.toStdString());
}

} // namespace molvaren::ventanas
