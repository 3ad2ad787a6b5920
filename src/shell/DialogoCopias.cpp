/*
 * Modal list of saved backups from which the user picks one to restore. The constructor adds one
 * row per CopiaGuardada, newest first, and stores the backup's name in the first column's user
 * data. After exec returns, Elegida reads that name back from the current row. Restaurar and Enter
 * accept only when a row is current; a double-click on a row accepts directly; Cancelar and Escape
 * reject.
 */
#include "shell/DialogoCopias.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ficheros/OperacionesFichero.h"
#include "shell/Ayuda.h"
#include "shell/Estilo.h"

namespace molvaren::ventanas {

namespace {

// Text from the backup records is read as UTF-8.
QString Texto(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Lo que guarda por su nombre; lo que aquella ejecución creó, aparte: volver
// a poner la copia lo borra.
QString Ficheros(const ContenidoCopia& c)
{
    // For example, saved a.dat and b.dat plus created c.log gives "a.dat, b.dat; creados entonces:
    // c.log". With only created files, the leading "; " is left out.
    QStringList guardados, creados;
    for (const ContenidoCopia::Fichero& f : c.ficheros)
        (f.guardado ? guardados : creados) << Texto(RutaUtf8(f.destino.filename()));
    QString t = guardados.join(QStringLiteral(", "));
    if (!creados.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("creados entonces: ") +
             creados.join(QStringLiteral(", "));
    return t;
}

} // namespace

DialogoCopias::DialogoCopias(QWidget* propietario, const std::vector<CopiaGuardada>& copias)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    PrepararFuentes();
    setObjectName(QStringLiteral("DialogoCopias"));
    setWindowTitle(QStringLiteral("Restaurar copia de seguridad"));
    setFont(FuenteSistema(11));
    PonerContextoAyuda(this, 3);

    LabelCopias = new QLabel(
        QStringLiteral("Elija la copia de seguridad que quiere volver a poner. Antes de hacerlo se le dirá qué "
                       "ficheros vuelven a estar como estaban y cuáles se borran."),
        this);
    LabelCopias->setObjectName(QStringLiteral("LabelCopias"));
    LabelCopias->setWordWrap(true);

    ListaCopias = new QTreeWidget(this);
    ListaCopias->setObjectName(QStringLiteral("ListaCopias"));
    ListaCopias->setHeaderLabels(
        {QStringLiteral("Fecha y hora"), QStringLiteral("Sentido"), QStringLiteral("Documento"),
         QStringLiteral("Ficheros")});
    ListaCopias->setRootIsDecorated(false);
    ListaCopias->setItemsExpandable(false);
    ListaCopias->setUniformRowHeights(true);
    ListaCopias->setAllColumnsShowFocus(true);
    ListaCopias->setSelectionMode(QAbstractItemView::SingleSelection);
    // La más nueva arriba: es la que casi siempre se busca.
    for (auto it = copias.rbegin(); it != copias.rend(); ++it) {
        const ContenidoCopia& c = it->contenido;
        // The stored UTF-8 bytes are rebuilt as a u8string, so filesystem::path decodes them as
        // UTF-8 and filename() splits them the same way on every platform.
        const std::filesystem::path documento(std::u8string(c.documento.begin(), c.documento.end()));
        auto* fila = new QTreeWidgetItem(ListaCopias);
        // The visible column shows the date FechaCopia derives from the name; the raw name goes
        // into UserRole for Elegida.
        fila->setText(0, Texto(FechaCopia(it->nombre)));
        fila->setData(0, Qt::UserRole, Texto(it->nombre));
        // An empty description shows a placeholder so the cell is never blank.
        fila->setText(1, c.sentido.empty() ? QStringLiteral("(sin descripción)") : Texto(c.sentido));
        fila->setText(2, Texto(RutaUtf8(documento.filename())));
        // The full document path is in the tooltip; the cell shows only the file name.
        fila->setToolTip(2, Texto(c.documento));
        fila->setText(3, Ficheros(c));
        // The file list is repeated as a tooltip because the column can be cut off at the dialog
        // width.
        fila->setToolTip(3, Ficheros(c));
    }
    // Columns are sized after all rows exist, so each fits its widest entry.
    for (int i = 0; i < ListaCopias->columnCount(); ++i)
        ListaCopias->resizeColumnToContents(i);
    // The newest copy is marked; with no copies nothing is current, and Elegida returns nothing.
    if (ListaCopias->topLevelItemCount() > 0)
        ListaCopias->setCurrentItem(ListaCopias->topLevelItem(0));

    BRestaurar = new QPushButton(QStringLiteral("Restaurar"), this);
    BRestaurar->setObjectName(QStringLiteral("BRestaurar"));
    // Intro, también desde la lista, elige la copia marcada.
    BRestaurar->setDefault(true);
    BCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    // Without this, giving Cancelar focus would make it the Enter button; this way Enter always
    // means Restaurar.
    BCancelar->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BRestaurar);
    botones->addWidget(BCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(LabelCopias);
    todo->addWidget(ListaCopias);
    todo->addLayout(botones);
    resize(760, 300);

    setTabOrder(ListaCopias, BRestaurar);
    setTabOrder(BRestaurar, BCancelar);
    // Focus starts on the list, so the arrow keys move the selection at once.
    ListaCopias->setFocus();

    connect(BRestaurar, &QPushButton::clicked, this, [this] {
        // The check is needed because the enable toggle is connected after the first row is
        // selected, so with an empty list the button starts enabled.
        if (ListaCopias->currentItem())
            accept();
    });
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click always lands on a row, so no current-item check is needed here.
    connect(ListaCopias, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(ListaCopias, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* actual) { BRestaurar->setEnabled(actual != nullptr); });
    Ayuda::InstalarF1(this);
}

std::optional<std::string> DialogoCopias::Elegida() const
{
    const QTreeWidgetItem* fila = ListaCopias->currentItem();
    if (!fila)
        return std::nullopt;
    // Converted back to UTF-8, the same encoding Texto read it with, so the name matches the one
    // ListarCopias gave.
    return fila->data(0, Qt::UserRole).toString().toStdString();
}

} // namespace molvaren::ventanas
