// Lo que sólo Windows muestra de la bandera del anfitrión: la carpeta del
// programa puede llevar letras que la página ANSI no tiene.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "apoyo/Ficheros.h"
#include "common/programa/FicheroIni.h"

namespace molvaren {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::LeerFichero;

TEST(FicheroIniWindows, BanderaEnCarpetaConAcentos)
{
    CarpetaTemporal dir;
    // "Programes Àrea ő": la "ő" no existe en Windows-1252.
    const std::filesystem::path carpeta = dir.Ruta() / std::filesystem::path(L"Programes \u00C0rea \u0151");
    std::filesystem::create_directory(carpeta);
    const auto ini = carpeta / "Horavex.ini";

    FicheroIni(ini).EscribirEntero("Transformadores", "Transformado", 1);
    FicheroIni(ini).EscribirEntero("Transformadores", "Transformado", -1);

    ASSERT_NE(GetFileAttributesW(ini.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(LeerFichero(ini), "[Transformadores]\r\nTransformado=-1\r\n");
    // Lo lee igual la función INI del sistema, que es la que usa el anfitrión.
    EXPECT_EQ(GetPrivateProfileIntW(L"Transformadores", L"Transformado", 99, ini.c_str()), -1);
}

} // namespace
} // namespace molvaren
