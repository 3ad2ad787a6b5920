#pragma once
// TMForm: la ventana principal. Guarda el estado del programa, lee la línea
// de órdenes, se incrusta en la ventana de Horavex si se lo piden y, al
// cerrarse incrustada, deja la bandera Transformado en Horavex.ini.
#include <QStringList>
#include <QWidget>
#include <memory>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/programa/TextosFin.h"
#include "informe/GenerarInforme.h"
#include "shell/LineaOrdenes.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QWindow;

namespace molvaren::ventanas {

class InteraccionQt;
class PanelDegradado;

class TMForm : public QWidget {
    Q_OBJECT
public:
    // parametros: los de la línea de órdenes, sin el nombre del programa.
    explicit TMForm(const QStringList& parametros, QWidget* padre = nullptr);
    ~TMForm() override;

    EstadoPrograma& Estado() { return estado_; }
    const LineaOrdenes& Ordenes() const { return ordenes_; }
    QWindow* VentanaAnfitrion() const { return anfitrion_; }

    // Para quien arranca: el error de la línea de órdenes, el de la bandera
    // puesta a 0 y lo que se arregló en la carpeta de tablas se enseñan con
    // la ventana ya en pantalla.
    void MostrarErrorArranque();

    void BExportarClick();
    void BImportarClick();
    void Button1Click();
    void BRestaurarClick();

signals:
    // Incrustada, cerrar la ventana no basta para que termine el proceso:
    // quien arranca el programa lo termina al recibir esta señal.
    void CerradaIncrustada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormCreate(const QStringList& parametros);
    bool FormClose();                  // falso si la ventana debe quedar abierta
    bool EscribirBandera(QString* error);
    void Incrustar();
    void AntesDeEjecutar();            // de los controles al estado
    void TomarIdioma(const QString& texto);   // del combo de idioma
    void DespuesDeEjecutar();          // del estado a los controles
    void VigilarAnfitrion();
    void MirarCopias();                // BRestaurar, sólo si hay copia
    // Lo que toda ejecución enseña al acabar (lo arreglado antes, el rechazo,
    // el error) y la bandera; verdadero si terminó y falta su mensaje final.
    bool Acabar(const ResultadoEjecucion& resultado);
    // La caja del final, con la copia y los avisos, y lo que viene detrás:
    // botones apagados e, incrustada, la ventana cerrada.
    void MostrarFinal(const ResultadoEjecucion& resultado, MensajeFinal final, const InformeEscrito& informe);

    EstadoPrograma estado_;
    LineaOrdenes ordenes_;
    std::unique_ptr<InteraccionQt> interaccion_;
    QWindow* anfitrion_ = nullptr;
    QTimer* vigilancia_ = nullptr;
    bool ejecutando_ = false;
    bool botonesHabilitados_ = true;   // los de las dos direcciones
    QStringList erroresArranque_;
    QStringList avisosArranque_;

    PanelDegradado* Draw3D1;
    PanelDegradado* Draw3D2;
    PanelDegradado* Draw3D3;
    QLabel* Label3;
    QLabel* Label9;
    QComboBox* ComboBoxValCast;
    QPushButton* BExportar;
    QLabel* Label4;
    QPushButton* BImportar;
    QLabel* Label1;
    QPushButton* BClose;
    QPushButton* Button1;
    QPushButton* BRestaurar;   // sólo sin anfitrión: vuelve a la última copia
    QListWidget* ListBoxPlanti;
};

} // namespace molvaren::ventanas
