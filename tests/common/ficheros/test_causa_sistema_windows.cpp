// Las causas de los errores de Windows más corrientes van en español, sea
// cual sea el idioma del sistema.
#include <gtest/gtest.h>

#include <windows.h>

#include "common/ficheros/CausaSistema.h"

using namespace molvaren;

namespace {

struct CasoCausa {
    DWORD codigo;
    const char* causa;
};

const CasoCausa Casos[] = {
    {ERROR_ACCESS_DENIED, "permiso denegado"},
    {ERROR_WRITE_PROTECT, "el disco es de sólo lectura"},
    {ERROR_DISK_FULL, "el disco está lleno"},
    {ERROR_HANDLE_DISK_FULL, "el disco está lleno"},
    {ERROR_FILE_NOT_FOUND, "no existe"},
    {ERROR_PATH_NOT_FOUND, "no existe la carpeta"},
    {ERROR_SHARING_VIOLATION, "está en uso por otro programa"},
    {ERROR_LOCK_VIOLATION, "está bloqueado por otro programa"},
    {ERROR_FILE_EXISTS, "ya existe"},
    {ERROR_FILENAME_EXCED_RANGE, "el nombre es demasiado largo"},
};

} // namespace

TEST(CausaSistema, LasCorrientesEnEspanol)
{
    for (const CasoCausa& c : Casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CausaErrorSistema(static_cast<int>(c.codigo)), c.causa);
    }
    // Las demás, con el texto del sistema, nunca vacías.
    EXPECT_FALSE(CausaErrorSistema(ERROR_BAD_NETPATH).empty());
}
