#pragma once
// Un escritorio falso mientras vive: en el PATH sólo un xdg-open que apunta
// lo que se le pide abrir y un xdg-mime que dice si hay navegador. Donde no
// hay escritorio de ese tipo (Windows), Hay() es falso.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace molvaren::pruebas {

class EscritorioFalso {
public:
    EscritorioFalso(const QString& carpeta, bool conNavegador);
    ~EscritorioFalso();
    EscritorioFalso(const EscritorioFalso&) = delete;
    EscritorioFalso& operator=(const EscritorioFalso&) = delete;

    bool Hay() const { return hay_; }
    // Lo que se ha pedido abrir, en orden.
    QStringList Abiertos() const;

private:
    QString apuntes_;
    QByteArray path_, browser_;
    bool hay_ = false;
};

} // namespace molvaren::pruebas
