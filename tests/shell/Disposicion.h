#pragma once
// Lo que ve el usuario de una ventana, comprobado igual en todas: cada
// control dentro de su panel, su texto sin cortar, ninguno tapando a otro y
// el orden en que se recorren con el tabulador.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>

namespace molvaren::pruebas {

// Lo que ocupa un control; de un rótulo, lo que ocupa su texto: el
// rectángulo de todas sus líneas o, lineaALinea, cada una (la cola corta de
// la última no tapa lo que haya a su lado, como "HORAS" en las plantillas).
inline QRegion Ocupado(QWidget* w, bool lineaALinea = false)
{
    auto* l = qobject_cast<QLabel*>(w);
    if (!l)
        return w->geometry();
    if (!l->wordWrap())
        return QRect(l->pos(), l->sizeHint());
    if (!lineaALinea)
        return QRect(l->pos(), QSize(l->width(), l->heightForWidth(l->width())));
    QTextLayout maqueta(l->text(), l->font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    maqueta.setTextOption(opcion);
    QRegion r;
    qreal y = 0;
    maqueta.beginLayout();
    for (QTextLine linea = maqueta.createLine(); linea.isValid(); linea = maqueta.createLine()) {
        linea.setLineWidth(l->width());
        linea.setPosition(QPointF(0, y));
        y += QFontMetricsF(l->font()).height();
        r += linea.naturalTextRect().toAlignedRect().translated(l->pos());
    }
    maqueta.endLayout();
    return r;
}

// Por qué no se ve entero el control (fuera de su panel, texto cortado);
// vacío si se ve.
inline QString NoCabe(QWidget* w)
{
    const QString nombre = w->objectName();
    if (!w->parentWidget()->rect().contains(w->geometry()))
        return nombre + QStringLiteral(" se sale de ") + w->parentWidget()->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const int ancho = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
                          (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        if (ancho > b->width())
            return QStringLiteral("no cabe el texto de ") + nombre;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QSize texto = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        if (texto.width() > l->width() || texto.height() > l->height())
            return QStringLiteral("no cabe el texto de ") + nombre + QStringLiteral(": ") + l->text();
    }
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        for (int i = 0; i < c->count(); ++i)
            if (c->lineEdit()->fontMetrics().horizontalAdvance(c->itemText(i)) > c->lineEdit()->width())
                return QStringLiteral("no cabe ") + c->itemText(i) + QStringLiteral(" en ") + nombre;
    }
    return {};
}

// Los pares de controles visibles, hijos directos de panel, que se tapan.
inline QStringList Solapes(QWidget* panel, QWidget* ventana, bool lineaALinea = false)
{
    QList<QWidget*> hijos;
    for (QWidget* h : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (h->isVisibleTo(ventana))
            hijos << h;
    QStringList r;
    for (int i = 0; i < hijos.size(); ++i)
        for (int j = i + 1; j < hijos.size(); ++j)
            if (Ocupado(hijos[i], lineaALinea).intersects(Ocupado(hijos[j], lineaALinea)))
                r << hijos[i]->objectName() + QStringLiteral(" tapa ") + hijos[j]->objectName();
    return r;
}

// Los controles visibles que recibe el tabulador, en orden, empezando por
// primero; el editor de un combo cuenta como el combo.
inline QStringList OrdenTabulacion(QWidget* primero, QWidget* ventana)
{
    QStringList orden;
    QWidget* w = primero;
    do {
        QWidget* propio = qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(ventana) && !orden.contains(propio->objectName()))
            orden << propio->objectName();
        w = w->nextInFocusChain();
    } while (w != primero);
    return orden;
}

} // namespace molvaren::pruebas
