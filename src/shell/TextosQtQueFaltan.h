#pragma once
// Textos de Qt 6 que la traducción al español de Debian (qtbase_es.qm) aún
// no trae: el tipo de las carpetas y unidades en la lista del diálogo de
// ficheros, que si no sale en inglés ("Folder").
#include <QTranslator>

namespace molvaren::ventanas {

class TextosQtQueFaltan : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* aclaracion = nullptr,
                      int n = -1) const override;
};

} // namespace molvaren::ventanas
