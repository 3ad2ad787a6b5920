#include "shell/MainForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "common/programa/EjecucionRestauracion.h"
#include "common/programa/FicheroIni.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/programa/TextosFin.h"
#include "conversion/CuentaConversion.h"
#include "conversion/EjecucionConversion.h"
#include "export/EjecucionExportacion.h"
#include "informe/GenerarInforme.h"
#include "shell/AbrirInforme.h"
#include "shell/Ayuda.h"
#include "shell/CajasMensaje.h"
#include "shell/CarpetaPrograma.h"
#include "shell/Controles.h"
#include "shell/Estilo.h"
#include "shell/InteraccionQt.h"
#include "shell/PanelDegradado.h"
#include "shell/RutaQt.h"
#include "shell/TextosIdioma.h"
#include "shell/VentanaAnfitriona.h"

namespace molvaren::ventanas {

namespace {

const QColor NaranjaClaro{0xF9, 0xD3, 0x7D};
const QColor Crema{0xFF, 0xEE, 0xDD};

const char* const AyudaBotonesApagados =
    "Ya se ha hecho una transformación. Para hacer otra, salga del programa y vuelva a abrirlo.";

} // namespace

TMForm::TMForm(const QStringList& parametros, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      interaccion_(std::make_unique<InteraccionQt>(this))
{
    PrepararFuentes();
    setObjectName(QStringLiteral("MForm"));
    setWindowTitle(QStringLiteral("Exportar e importar datos entre Horavex e ITACA"));
    setFont(FuenteSistema(11));
    PonerContextoAyuda(this, 1);
    setFixedSize(632, 266);

    // Creados en el orden de tabulación de los paneles.
    Draw3D1 = new PanelDegradado(QColor(0xC2, 0xCD, 0xFE), QColor(0xCF, 0xF2, 0xFE), QColor(0xCC, 0xD8, 0xE6), this);
    Draw3D1->setObjectName(QStringLiteral("Draw3D1"));
    Draw3D1->setGeometry(0, 168, 633, 97);
    Draw3D2 = new PanelDegradado(NaranjaClaro, Qt::white, Crema, this);
    Draw3D2->setObjectName(QStringLiteral("Draw3D2"));
    Draw3D2->setGeometry(0, 0, 315, 169);
    Draw3D3 = new PanelDegradado(NaranjaClaro, Qt::white, Crema, this);
    Draw3D3->setObjectName(QStringLiteral("Draw3D3"));
    Draw3D3->setGeometry(316, 0, 317, 169);
    for (QWidget* p : {Draw3D1, Draw3D2, Draw3D3})
        PonerContextoAyuda(p, 3);

    // ITACA hacia Horavex.
    Label3 = CrearRotulo(Draw3D2, "Label3", QStringLiteral("Transformar datos desde ITACA hacia Horavex "), 24, 24,
                         265, 57, FuenteArial(16), true);
    Label9 = CrearRotulo(Draw3D2, "Label9", QStringLiteral("Recoger Textos en:"), 6, 73, 0, 0, FuenteSistema(11, true));
    PonerColorTexto(Label9, ColorRojo);
    ComboBoxValCast = CrearCombo(Draw3D2, "ComboBoxValCast", 168, 68, 133,
                                 {DeCp1252(TextoValenciano), DeCp1252(TextoCastellano)});
    ComboBoxValCast->setCurrentIndex(0);
    ComboBoxValCast->setFont(FuenteSistema(11, true));
    PonerColores(ComboBoxValCast, Qt::black, Qt::white);
    PonerContextoAyuda(ComboBoxValCast, 1);
    BExportar = CrearBoton(Draw3D2, "BExportar", QStringLiteral("Aceptar"), 88, 120, 89, 25, Glifo::Aceptar);
    PonerContextoAyuda(BExportar, 3);

    // Horavex hacia ITACA.
    Label4 = CrearRotulo(Draw3D3, "Label4", QStringLiteral("Transformar datos desde Horavex hacia ITACA"), 8, 24, 305,
                         57, FuenteArial(16), true);
    BImportar = CrearBoton(Draw3D3, "BImportar", QStringLiteral("Aceptar"), 96, 120, 89, 25, Glifo::Aceptar);
    PonerContextoAyuda(BImportar, 3);

    // Franja de abajo.
    Label1 = CrearRotulo(Draw3D1, "Label1", QStringLiteral("Molvaren para HV15 V-1.2"), 8, 72, 0, 0,
                         FuenteSistema(11, true));
    PonerColorTexto(Label1, ColorRojo);
    BClose = CrearBoton(Draw3D1, "BClose", QStringLiteral("&Salir"), 256, 32, 89, 25, Glifo::Cerrar);
    PonerContextoAyuda(BClose, 3);
    Button1 = CrearBoton(Draw3D1, "Button1", QStringLiteral("F1 Ayuda"), 48, 40, 75, 25, Glifo::Ninguno);
    PonerContextoAyuda(Button1, 1);
    // Volver a una copia de seguridad sin la línea de órdenes. Sólo
    // sin anfitrión: incrustada, la ventana es la que Horavex conoce.
    BRestaurar = CrearBoton(Draw3D1, "BRestaurar", QStringLiteral("Restaurar copia"), 400, 32, 120, 25,
                            Glifo::Ninguno);
    PonerContextoAyuda(BRestaurar, 3);
    ListBoxPlanti = new QListWidget(Draw3D1);
    ListBoxPlanti->setObjectName(QStringLiteral("ListBoxPlanti"));
    ListBoxPlanti->setGeometry(576, 4, 49, 29);
    ListBoxPlanti->hide();

    setTabOrder(BClose, Button1);
    setTabOrder(Button1, BRestaurar);
    setTabOrder(BRestaurar, ListBoxPlanti);
    setTabOrder(ListBoxPlanti, BExportar);
    setTabOrder(BExportar, ComboBoxValCast);
    setTabOrder(ComboBoxValCast, BImportar);

    connect(BExportar, &QPushButton::clicked, this, [this] { BExportarClick(); });
    connect(BImportar, &QPushButton::clicked, this, [this] { BImportarClick(); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BRestaurar, &QPushButton::clicked, this, [this] { BRestaurarClick(); });
    connect(ComboBoxValCast, &QComboBox::editTextChanged, this, [this](const QString& texto) { TomarIdioma(texto); });
    // El idioma elegido en el diálogo de plantillas se ve ya durante los
    // pasos, no sólo al terminar.
    interaccion_->AlElegirIdioma([this](const std::string& idioma) {
        const QString texto = DeCp1252(idioma);
        if (ComboBoxValCast->currentText() != texto)
            ComboBoxValCast->setEditText(texto);
    });
    Ayuda::InstalarF1(this);

    FormCreate(parametros);
}

TMForm::~TMForm()
{
    // La ventana ajena no se destruye: sólo se suelta la nuestra de ella.
    if (anfitrion_) {
        if (QWindow* propia = windowHandle())
            propia->setParent(nullptr);
        delete anfitrion_;
    }
}

void TMForm::FormCreate(const QStringList& parametros)
{
    estado_.ResultadoProceso = 0;
    estado_.CarpetaTablas = CarpetaTablasPorOmision();
    TomarIdioma(ComboBoxValCast->currentText());

    // Antes de nada: una confirmación de tablas que quedó cortada.
    try {
        if (auto aviso = ArreglarCarpetaTablas(estado_.CarpetaTablas))
            avisosArranque_ << QString::fromStdString(TextoRecuperacion(*aviso));
    } catch (const ErrorMolvaren& e) {
        erroresArranque_ << QString::fromStdString(e.what());
    }

    ordenes_ = LineaOrdenes::Leer(parametros);
    if (ordenes_.error)
        erroresArranque_.prepend(*ordenes_.error);
    if (!ordenes_.incrustado) {
        move(194, 167);
        MirarCopias();
        return;
    }

    BRestaurar->hide();
    Incrustar();
    estado_.ModoIncrustado = true;
    // La bandera dice 0 desde ya: si el programa muere sin cerrarse, el
    // anfitrión no debe leer el 1 de una ejecución anterior.
    QString error;
    if (!EscribirBandera(&error))
        erroresArranque_ << error;
    if (ordenes_.direccion == Direccion::Importar) {
        Draw3D2->hide();
        Draw3D3->setGeometry(rect());
    } else if (ordenes_.direccion == Direccion::Exportar) {
        Draw3D3->hide();
        Draw3D2->setGeometry(rect());
    }
    // La franja de Salir y Ayuda queda encima del panel que llena la ventana.
    Draw3D1->raise();
}

void TMForm::Incrustar()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    move(0, 0);
    winId();   // crea la ventana nativa para poder darle padre
    anfitrion_ = QWindow::fromWinId(static_cast<WId>(ordenes_.ventanaAnfitriona));
    if (anfitrion_ && windowHandle()) {
        windowHandle()->setParent(anfitrion_);
        windowHandle()->setPosition(0, 0);
    }

    // Si Horavex desaparece sin cerrarnos, el programa termina.
    vigilancia_ = new QTimer(this);
    vigilancia_->setObjectName(QStringLiteral("VigilanciaAnfitrion"));
    vigilancia_->setInterval(500);
    connect(vigilancia_, &QTimer::timeout, this, [this] { VigilarAnfitrion(); });
    vigilancia_->start();
}

void TMForm::VigilarAnfitrion()
{
    if (ExisteVentanaAnfitriona(ordenes_.ventanaAnfitriona))
        return;
    vigilancia_->stop();
    // A mitad de una ejecución nadie puede ya contestar sus preguntas: se sale
    // sin más (las tablas sólo se escriben al final, enteras o nada).
    if (ejecutando_)
        std::_Exit(0);
    // exit y no quit: quit intentaría antes cerrar las ventanas.
    QCoreApplication::exit(0);
}

void TMForm::MostrarErrorArranque()
{
    for (const QString& e : erroresArranque_)
        MostrarError(this, e);
    for (const QString& a : avisosArranque_)
        MostrarMensaje(this, a);
    erroresArranque_.clear();
    avisosArranque_.clear();
}

void TMForm::AntesDeEjecutar()
{
    TomarIdioma(ComboBoxValCast->currentText());
}

void TMForm::TomarIdioma(const QString& texto)
{
    const std::string cp1252 = ACp1252(texto);
    estado_.Elecciones.IdiomaTextos = IdiomaDeTexto(cp1252);
    interaccion_->PonerTextoIdioma(cp1252);
}

// El idioma ya lo ha puesto el diálogo de plantillas (IdiomaElegido).
void TMForm::DespuesDeEjecutar()
{
    // Una ejecución terminada apaga las dos direcciones hasta que se vuelve a
    // abrir el programa. Se pintan apagados en seguida (aunque el bucle de
    // eventos tarde, o cierre la ventana) y el rótulo dice por qué: un botón
    // gris sin explicación parece un programa colgado.
    for (QPushButton* b : {BExportar, BImportar}) {
        b->setEnabled(botonesHabilitados_);
        b->setToolTip(botonesHabilitados_ ? QString() : QString::fromUtf8(AyudaBotonesApagados));
        b->repaint();
    }
    ListBoxPlanti->clear();
    for (const std::string& l : estado_.Elecciones.LineasSesion)
        ListBoxPlanti->addItem(DeCp1252(l));
    MirarCopias();
}

void TMForm::MirarCopias()
{
    BRestaurar->setEnabled(!estado_.ModoIncrustado && HayCopiaQueRestaurar(estado_.CarpetaTablas));
}

void TMForm::BRestaurarClick()
{
    if (ejecutando_ || estado_.ModoIncrustado)
        return;
    ejecutando_ = true;
    interaccion_->CursorOcupado(true);
    const ResultadoRestauracion r = EjecutarRestauracion(estado_, *interaccion_);
    interaccion_->CursorOcupado(false);
    // Sin copias no es un error: se dice con la caja de siempre.
    if (r.fin == FinEjecucion::Rechazada)
        MostrarMensaje(this, QString::fromStdString(DetalleRechazo(*r.rechazo)));
    else if (r.fin == FinEjecucion::Fallida)
        MostrarError(this, QString::fromStdString(r.error));
    else if (r.hecha)
        MostrarMensaje(this, QString::fromStdString(TextoRestauracion(*r.hecha)));
    ejecutando_ = false;
    MirarCopias();
}

bool TMForm::Acabar(const ResultadoEjecucion& r)
{
    interaccion_->CursorOcupado(false);
    if (r.recuperacion)
        MostrarMensaje(this, QString::fromStdString(TextoRecuperacion(*r.recuperacion)));
    switch (r.fin) {
    case FinEjecucion::Cancelada:
        return false;
    case FinEjecucion::Fallida:
        // Los botones siguen como estaban y la ventana, abierta.
        MostrarError(this, QString::fromStdString(r.error));
        return false;
    case FinEjecucion::Rechazada:
        // Lo que falta con la caja de siempre; lo que no se puede usar, de
        // error. Incrustada, la bandera queda en -1 y la ventana se cierra
        // para que el anfitrión lo vea.
        if (EsFalta(r.rechazo->motivo))
            MostrarMensaje(this, QString::fromStdString(TextoRechazo(*r.rechazo)));
        else
            MostrarError(this, QString::fromStdString(TextoRechazo(*r.rechazo)));
        if (estado_.ModoIncrustado) {
            estado_.ResultadoProceso = -1;
            close();
        }
        return false;
    case FinEjecucion::Finalizada:
        estado_.ResultadoProceso = 1;
        return true;
    }
    return false;
}

void TMForm::MostrarFinal(const ResultadoEjecucion& r, MensajeFinal final, const InformeEscrito& informe)
{
    final.copia = LineaCopia(r.copia, Frente::Ventana);
    for (const AvisoEjecucion& aviso : r.avisos)
        final.avisos.push_back(TextoAviso(aviso));
    if (!informe.aviso.empty())
        final.avisos.push_back(TextoAviso({TipoAviso::SinInforme, informe.fichero, informe.aviso}));
    const QString texto = QString::fromStdString(TextoMensajeFinal(final, true));
    const QString detalle = QString::fromStdString(final.detalle);
    if (informe.fichero.empty()) {
        MostrarMensaje(this, texto, detalle);
    } else if (MostrarMensajeConInforme(this, texto, detalle)) {
        if (const auto fallo = AbrirInformeSistema(QtDeRuta(informe.fichero)))
            MostrarError(this, *fallo);
    }
    // Una ejecución terminada apaga las dos direcciones hasta que se vuelve
    // a abrir el programa; incrustada, la ventana se cierra.
    botonesHabilitados_ = false;
    if (estado_.ModoIncrustado)
        close();
}

void TMForm::BExportarClick()
{
    if (ejecutando_ || !botonesHabilitados_)
        return;
    AntesDeEjecutar();
    ejecutando_ = true;
    interaccion_->CursorOcupado(true);
    const ResultadoConversion r = EjecutarConversion(estado_, *interaccion_);
    if (Acabar(r)) {
        MostrarFinal(r, MensajeFinConversion(r), {});
    }
    ejecutando_ = false;
    DespuesDeEjecutar();
}

void TMForm::BImportarClick()
{
    if (ejecutando_ || !botonesHabilitados_)
        return;
    AntesDeEjecutar();
    ejecutando_ = true;
    MostrarMensaje(this, QString::fromUtf8(AvisoExportacion));
    interaccion_->CursorOcupado(true);
    const ResultadoExportacion r = EjecutarExportacion(estado_, *interaccion_);
    if (Acabar(r)) {
        // El informe, antes del mensaje final: el mensaje ofrece "Ver
        // informe" (o dice por qué no lo hay).
        const InformeEscrito informe = EscribirInformeExportacion(r.documento, r.Informe());
        MostrarFinal(r, {MensajeFinExportacion(r.sesiones, r.documentoEscrito), {}, {}, {}, {}}, informe);
    }
    ejecutando_ = false;
    DespuesDeEjecutar();
}

void TMForm::Button1Click()
{
    Ayuda::Abrir(this, 0);
}

bool TMForm::FormClose()
{
    if (!estado_.ModoIncrustado)
        return true;
    QString error;
    if (!EscribirBandera(&error)) {
        MostrarError(this, error);
        return false;
    }
    return true;
}

bool TMForm::EscribirBandera(QString* error)
{
    const QString ruta = QDir::toNativeSeparators(QDir(CarpetaPrograma()).filePath(QStringLiteral("Horavex.ini")));
    try {
        FicheroIni(RutaDeQt(ruta))
            .EscribirEntero("Transformadores", "Transformado", estado_.ResultadoProceso);
    } catch (const ErrorMolvaren& e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

void TMForm::closeEvent(QCloseEvent* evento)
{
    if (!FormClose()) {
        evento->ignore();
        return;
    }
    evento->accept();
    if (estado_.ModoIncrustado) {
        if (vigilancia_)
            vigilancia_->stop();
        emit CerradaIncrustada();
    }
}

} // namespace molvaren::ventanas
