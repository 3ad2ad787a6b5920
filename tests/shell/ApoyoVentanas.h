#pragma once
// Lo que comparten las pruebas de las ventanas: buscar un control por su
// nombre, los documentos de prueba, elegir una plantilla en su diálogo y la
// SOLUC que deja el anfitrión, con los campos que se leen.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <map>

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

// Los bytes de un fichero; "<no existe>" si no se puede leer.
inline QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Los ficheros de la carpeta con su contenido y, si se pide, los de sus
// copias de seguridad: para ver que un descuido no cambió nada.
inline std::map<QString, QByteArray> Foto(const QString& carpeta, bool conCopias = false)
{
    std::map<QString, QByteArray> r;
    const QDir d(carpeta);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden))
        r[n] = Leer(d.filePath(n));
    if (!conCopias)
        return r;
    const QDir copias(d.filePath(QStringLiteral(".molvaren-copias")));
    for (const QString& c : copias.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& n : QDir(copias.filePath(c)).entryList(QDir::Files))
            r[c + QLatin1Char('/') + n] = Leer(QDir(copias.filePath(c)).filePath(n));
    return r;
}

// Un documento de prueba de tests/datos, compartido con otras pruebas.
inline QByteArray DatoPrueba(const char* relativo)
{
    QFile f(QStringLiteral(MOLVAREN_DATOS_PRUEBA "/") + QString::fromUtf8(relativo));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("falta el dato de prueba %s", relativo);
    return f.readAll();
}

// Intro en una caja: el botón que ofrece.
inline void Intro(QWidget* w)
{
    auto* caja = qobject_cast<QMessageBox*>(w);
    if (caja && caja->defaultButton())
        caja->defaultButton()->click();
    else
        RespondeModales::Cerrar(w);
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
