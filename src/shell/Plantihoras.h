#pragma once
// TPlantillas: diálogo modal de elección de la plantilla horaria. Enseña lo
// que decide ModeloPlantillas; Tag es el valor del modo (0 conversión, 2
// exportación).
#include <QDialog>

#include "common/programa/Interaccion.h"
#include "common/programa/ModeloPlantillas.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace molvaren::ventanas {

class PanelDegradado;

class TPlantillas : public QDialog {
    Q_OBJECT
public:
    // textoIdioma: el del combo de idioma de la ventana principal
    // (Windows-1252), que éste enseña tal cual y con el que abre.
    TPlantillas(QWidget* propietario, PeticionPlantillas peticion, std::string textoIdioma);

    int Tag() const { return static_cast<int>(modo_); }
    // Lo que queda al cerrarse (Continuar o la caja de cierre, igual).
    const ResultadoPlantillas& Resultado() const { return resultado_; }
    // Texto del combo de idioma (Windows-1252), escrito a mano o no.
    const std::string& TextoIdioma() const { return textoIdioma_; }

    void FormActivate();
    void ComboBoxPlantillaChange();
    void ComboBoxValCastChange();
    void BitBtnContinuarClick();
    void FormClose();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Mostrar();   // del modelo a los controles

    ModoPlantillas modo_;
    ModeloPlantillas modelo_;
    ResultadoPlantillas resultado_;
    std::string textoIdioma_;
    bool activado_ = false;
    bool mostrando_ = false;

    PanelDegradado* Draw3D4;
    QLabel* Label9;
    QComboBox* ComboBoxValCast;
    QLabel* LabelPlantillas;
    QLabel* Label1;
    QComboBox* ComboBoxPlantilla;
    QListWidget* ListBox1;
    QLabel* Label3;
    QLabel* LabelNombre;
    QLabel* Label2;
    QLabel* LabelTurno;
    QPushButton* BitBtnContinuar;
};

} // namespace molvaren::ventanas
