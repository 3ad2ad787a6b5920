// Lo que sólo Windows muestra de la carpeta de tablas: C:\KTEMP de verdad,
// y rutas con letras que la página ANSI no tiene.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <map>
#include <string>

#include "apoyo/Ficheros.h"
#include "test_tabla_ayudas.h"
#include "common/ficheros/Confirmacion.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/CarpetaTablas.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {
namespace {

using pruebas::CarpetaTemporal;
using prueba::Ficheros;
using pruebas::LeerFichero;

std::map<std::string, std::string> Foto(const std::filesystem::path& carpeta)
{
    std::map<std::string, std::string> r;
    for (const auto& n : Ficheros(carpeta))
        r[n] = LeerFichero(carpeta / n);
    return r;
}

void PrepararDos(const std::filesystem::path& carpeta)
{
    BaseTablas base(carpeta);
    for (const char* nombre : {"AULAT", "PROFT"}) {
        Tabla& t = base.Recrear(nombre);
        t.Anadir();
        t.PonerTexto("ABREV", "VIEJA");
        t.Grabar();
    }
    base.Confirmar();
}

// Recrea las dos tablas y confirma; devuelve el mensaje del error.
std::string ConfirmarConError(const std::filesystem::path& carpeta)
{
    BaseTablas base(carpeta);
    base.Recrear("AULAT");
    base.Recrear("PROFT");
    try {
        base.Confirmar();
    } catch (const ErrorMolvaren& e) {
        return e.what();
    }
    return "sin error";
}

// Deja MOLVAREN_KTEMP como estaba al acabar la prueba.
class VariableKtemp {
public:
    VariableKtemp()
    {
        if (const wchar_t* v = _wgetenv(L"MOLVAREN_KTEMP"))
            antes_ = v;
    }
    ~VariableKtemp() { _wputenv_s(L"MOLVAREN_KTEMP", antes_.c_str()); }
    void Poner(const std::wstring& valor) { _wputenv_s(L"MOLVAREN_KTEMP", valor.c_str()); }

private:
    std::wstring antes_;
};

void EscribirProfesor(const std::filesystem::path& carpeta, const std::string& abrev)
{
    BaseTablas base(carpeta);
    Tabla& p = base.Recrear("PROFT");
    p.Anadir();
    p.PonerTexto("ABREV", abrev);
    p.PonerTexto("NOMBRE", "Jos\xE9 Mu\xF1oz");
    p.Grabar();
    base.Confirmar();
}

std::string LeerProfesor(const std::filesystem::path& carpeta)
{
    BaseTablas base(carpeta);
    Tabla& p = base.Abrir("PROFT");
    p.Primero();
    return p.LeerTexto("ABREV") + "|" + p.LeerTexto("NOMBRE");
}

TEST(CarpetaTablasWindows, SinVariableEsCKtemp)
{
    VariableKtemp variable;
    variable.Poner(L"");
    EXPECT_EQ(CarpetaTablasPorOmision().wstring(), L"C:\\KTEMP");

    // La carpeta de verdad: el anfitrión la crea; aquí, la prueba.
    std::error_code ec;
    const bool existia = std::filesystem::exists(L"C:\\KTEMP", ec);
    std::filesystem::create_directory(L"C:\\KTEMP", ec);
    const bool proftExistia = std::filesystem::exists(L"C:\\KTEMP\\PROFT.DBF", ec);
    if (proftExistia)
        GTEST_SKIP() << "C:\\KTEMP ya tiene tablas: no se tocan";
    EscribirProfesor(CarpetaTablasPorOmision(), "JMU");
    EXPECT_NE(GetFileAttributesW(L"C:\\KTEMP\\PROFT.DBF"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(LeerProfesor(L"C:\\KTEMP"), "JMU|Jos\xE9 Mu\xF1oz");
    std::filesystem::remove(L"C:\\KTEMP\\PROFT.DBF", ec);
    if (!existia)
        std::filesystem::remove(L"C:\\KTEMP", ec);
}

TEST(CarpetaTablasWindows, CarpetaConLetrasFueraDeLaPaginaAnsi)
{
    CarpetaTemporal dir;
    // "Horaris Àngel Łódź": "Ł", "ó" y "ź" no caben todas en Windows-1252.
    const std::filesystem::path carpeta = dir.Ruta() / std::filesystem::path(L"Horaris \u00C0ngel \u0141\u00F3d\u017A");
    std::filesystem::create_directory(carpeta);

    VariableKtemp variable;
    variable.Poner(carpeta.wstring());
    ASSERT_EQ(CarpetaTablasPorOmision().wstring(), carpeta.wstring());

    EscribirProfesor(CarpetaTablasPorOmision(), "JMU");
    EXPECT_EQ(LeerProfesor(carpeta), "JMU|Jos\xE9 Mu\xF1oz");
    EXPECT_TRUE(ExisteTabla(carpeta, "proft"));
}

// Otro programa (el anfitrión leyendo) abre PROFT mientras esta ejecución
// trabaja: al confirmar, AULAT ya sustituida vuelve a ser la de antes, el
// mensaje nombra PROFT y dice que está en uso, y no queda diario.
TEST(CarpetaTablasWindows, TablaAbiertaPorOtroAlConfirmar)
{
    CarpetaTemporal dir;
    PrepararDos(dir.Ruta());
    const auto antes = Foto(dir.Ruta());

    BaseTablas base(dir.Ruta());
    base.Recrear("AULAT");
    base.Recrear("PROFT");
    // Como abre un programa que sólo lee: compartiéndolo todo.
    HANDLE otro = CreateFileW((dir.Ruta() / "PROFT.DBF").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(otro, INVALID_HANDLE_VALUE);
    std::string mensaje = "sin error";
    try {
        base.Confirmar();
    } catch (const ErrorMolvaren& e) {
        mensaje = e.what();
    }
    CloseHandle(otro);
    EXPECT_NE(mensaje.find("PROFT"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("en uso"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("No se ha cambiado ningún fichero"), std::string::npos) << mensaje;
    EXPECT_EQ(Foto(dir.Ruta()), antes);
    EXPECT_FALSE(HayConfirmacionPendiente(dir.Ruta()));
    EXPECT_FALSE(BaseTablas(dir.Ruta()).Recuperacion().has_value());
}

// Una tabla de sólo lectura no está "en uso": el mensaje no lo dice, y nada
// cambia.
TEST(CarpetaTablasWindows, TablaDeSoloLecturaNoSeDaPorEnUso)
{
    CarpetaTemporal dir;
    PrepararDos(dir.Ruta());
    const auto proft = dir.Ruta() / "PROFT.DBF";
    ASSERT_TRUE(SetFileAttributesW(proft.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto antes = Foto(dir.Ruta());

    const std::string mensaje = ConfirmarConError(dir.Ruta());
    SetFileAttributesW(proft.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_NE(mensaje.find("PROFT"), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find("en uso"), std::string::npos) << mensaje;
    EXPECT_EQ(Foto(dir.Ruta()), antes);
    EXPECT_FALSE(HayConfirmacionPendiente(dir.Ruta()));
}

} // namespace
} // namespace molvaren
