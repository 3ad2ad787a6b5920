// F1 en Windows: la Ayuda HTML del sistema abre ITACA.chm por el número de
// contexto del tema. Se mira por la API de Windows que se abre su ventana y
// que un número que el .chm no asocia a ningún tema no abre nada. Necesita
// pantalla (con Wine, Xvfb) y el ITACA.chm de la compilación.
#include <QFileInfo>
#include <QTest>

#include <windows.h>
#include <htmlhelp.h>

#include "shell/AbrirAyuda.h"

using namespace molvaren::ventanas;

namespace {

// Las ventanas de la Ayuda HTML de este proceso.
int VentanasDeAyuda()
{
    struct Cuenta {
        DWORD proceso;
        int n;
    } cuenta{GetCurrentProcessId(), 0};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Cuenta*>(p);
            DWORD proceso = 0;
            GetWindowThreadProcessId(w, &proceso);
            wchar_t clase[64] = {};
            GetClassNameW(w, clase, 64);
            if (proceso == c->proceso && std::wstring(clase) == L"HH Parent")
                ++c->n;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&cuenta));
    return cuenta.n;
}

void CerrarAyuda()
{
    using FuncionHtmlHelp = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
    HMODULE m = GetModuleHandleW(L"hhctrl.ocx");
    if (m == nullptr)
        return;
    auto f = reinterpret_cast<FuncionHtmlHelp>(reinterpret_cast<void*>(GetProcAddress(m, "HtmlHelpW")));
    if (f != nullptr)
        f(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

} // namespace

class PruebaAbrirAyudaWindows : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CerrarAyuda(); }

    void abre_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QString>("mensaje"); // vacío: se abre

        const QString chm = QStringLiteral(MOLVAREN_AYUDA_CHM);
        QTest::newRow("tema 1, la ventana") << chm << 1 << QString();
        QTest::newRow("tema 3, los botones") << chm << 3 << QString();
        QTest::newRow("tema 4, el diálogo de plantillas") << chm << 4 << QString();
        QTest::newRow("tema 5, el diálogo del curso") << chm << 5 << QString();
        QTest::newRow("sin tema: la portada") << chm << 0 << QString();
        QTest::newRow("número sin tema") << chm << 2 << QStringLiteral("No se pudo abrir el tema 2 de la ayuda");
        QTest::newRow("no hay .chm") << chm + QStringLiteral(".falta") << 1
                                     << QStringLiteral("No se encuentra el archivo de ayuda");
    }

    void abre()
    {
        QFETCH(QString, fichero);
        QFETCH(int, contexto);
        QFETCH(QString, mensaje);
        if (!QFileInfo(QStringLiteral(MOLVAREN_AYUDA_CHM)).isFile())
            QSKIP("Sin ITACA.chm en la compilación (MOLVAREN_AYUDA_COMPILADA)");

        const std::optional<QString> fallo = AbrirAyudaSistema(fichero, contexto);
        if (mensaje.isEmpty()) {
            QVERIFY2(!fallo, qPrintable(fallo.value_or(QString())));
            QTRY_COMPARE(VentanasDeAyuda(), 1);
        } else {
            QVERIFY(fallo);
            QVERIFY2(fallo->startsWith(mensaje), qPrintable(*fallo));
            QCOMPARE(VentanasDeAyuda(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(PruebaAbrirAyudaWindows)
#include "test_abrir_ayuda_windows.moc"
