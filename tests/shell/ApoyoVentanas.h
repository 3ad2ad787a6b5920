#pragma once
// Lo que comparten las pruebas de las ventanas: buscar un control por su
// nombre, elegir una plantilla en su diálogo y la SOLUC que deja el
// anfitrión, con los campos que se leen.
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include "RespondeModales.h"
#include "common/tablas/Tabla.h"

namespace molvaren::pruebas {

// El control de ese nombre; si falta, la prueba no puede seguir.
template <class T>
T* Hijo(QWidget& w, const char* nombre)
{
    T* h = w.findChild<T*>(QString::fromLatin1(nombre));
    if (!h)
        qFatal("falta el control %s", nombre);
    return h;
}

// Escribe en el combo del diálogo de plantillas el código dado y pulsa
// Continuar.
inline RespondeModales::Accion ElegirPlantilla(const QString& codigo)
{
    return [codigo](QWidget* w) {
        auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBoxPlantilla"));
        auto* continuar = w->findChild<QPushButton*>(QStringLiteral("BitBtnContinuar"));
        if (!combo || !continuar) {
            RespondeModales::Cerrar(w);
            return;
        }
        combo->setEditText(codigo);
        continuar->click();
    };
}

// En la lista de copias de seguridad, baja con la flecha hasta la fila dada
// (0, la más nueva, es la marcada al abrir) y pulsa la tecla dada, como el
// usuario: Intro restaura la marcada, Escape cancela.
inline RespondeModales::Accion TeclaEnCopias(int fila, Qt::Key tecla)
{
    return [fila, tecla](QWidget* w) {
        auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("ListaCopias"));
        if (!lista) {
            RespondeModales::Cerrar(w);
            return;
        }
        lista->setFocus();
        for (int i = 0; i < fila; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, tecla);
    };
}

// SOLUC sin filas, con los campos que lee la exportación.
inline Tabla SolucVacia()
{
    return Tabla("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0}, {"TAREA", TipoCampo::Caracter, 10, 0},
                           {"DIA", TipoCampo::Entero, 4, 0}, {"HORA", TipoCampo::Entero, 4, 0},
                           {"MARCO", TipoCampo::Caracter, 1, 0}, {"CODGRUPO", TipoCampo::Caracter, 10, 0},
                           {"PROF", TipoCampo::Caracter, 10, 0}, {"AULA", TipoCampo::Caracter, 10, 0}});
}

} // namespace molvaren::pruebas
