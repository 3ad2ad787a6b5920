// Entrada del programa: la aplicación, su título y la ventana principal.
#include <QApplication>

#include "shell/MainForm.h"
#include "shell/TraduccionQt.h"

// Startup errors are shown only after show(), so their boxes appear over the window already on
// screen.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Molvaren"));
    molvaren::ventanas::InstalarTraduccionQt();

    QStringList parametros = QApplication::arguments();
    // The first argument is the program itself, and TMForm expects only the options that follow
    // it.
    parametros.removeFirst();
    molvaren::ventanas::TMForm ventana(parametros);
    // Once embedded, closing the window does not end the event loop, so this signal ends it with
    // code 0.
    QObject::connect(&ventana, &molvaren::ventanas::TMForm::CerradaIncrustada, &app,
                     [] { QCoreApplication::exit(0); });
    ventana.show();
    ventana.MostrarErrorArranque();
    return QApplication::exec();
}
