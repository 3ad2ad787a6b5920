// Lo que sólo Windows muestra de la carpeta de tablas: C:\KTEMP de verdad,
// y rutas con letras que la página ANSI no tiene.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "apoyo/Ficheros.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/CarpetaTablas.h"

namespace molvaren {
namespace {

using pruebas::CarpetaTemporal;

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

} // namespace
} // namespace molvaren
