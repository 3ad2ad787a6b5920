#pragma once
// Diálogo modal para elegir qué copia de seguridad de la carpeta de tablas
// se vuelve a poner: una fila por copia, la más nueva arriba y marcada.
// Intro elige la marcada; Escape cancela.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/CopiasDeSeguridad.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace molvaren::ventanas {

class DialogoCopias : public QDialog {
    Q_OBJECT
public:
    // copias: de la más vieja a la más nueva, como las da ListarCopias.
    DialogoCopias(QWidget* propietario, const std::vector<CopiaGuardada>& copias);

    // El nombre de la copia marcada (como los de ListarCopias).
    std::optional<std::string> Elegida() const;

private:
    QLabel* LabelCopias;
    QTreeWidget* ListaCopias;
    QPushButton* BRestaurar;
    QPushButton* BCancelar;
};

} // namespace molvaren::ventanas
