// Las causas de los errores del sistema más corrientes van en español, no
// con el texto en inglés de la biblioteca de C.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "apoyo/Ficheros.h"
#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/OperacionesFichero.h"

using namespace molvaren;

namespace {

struct CasoCausa {
    int codigo;
    const char* causa;
};

const CasoCausa Casos[] = {
    {EACCES, "permiso denegado"},
    {EPERM, "permiso denegado"},
    {EROFS, "el disco es de sólo lectura"},
    {ENOSPC, "el disco está lleno"},
    {ENOENT, "no existe"},
    {EBUSY, "está en uso por otro programa"},
    {ETXTBSY, "está en uso por otro programa"},
    {EAGAIN, "está bloqueado por otro programa"},
    {EISDIR, "es una carpeta"},
    {ENOTDIR, "una parte de la ruta no es una carpeta"},
    {ENAMETOOLONG, "el nombre es demasiado largo"},
    {EEXIST, "ya existe"},
    {EIO, "error de lectura o escritura en el disco"},
    {EDQUOT, "se ha llenado el espacio de disco que tiene el usuario"},
};

} // namespace

TEST(CausaSistema, LasCorrientesEnEspanol)
{
    for (const CasoCausa& c : Casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CausaErrorSistema(c.codigo), c.causa);
        EXPECT_NE(CausaErrorSistema(c.codigo), std::strerror(c.codigo));
    }
    // Las raras dicen su número, nunca un texto en otro idioma.
    EXPECT_EQ(CausaErrorSistema(EPROTO), "error del sistema " + std::to_string(EPROTO));
}

// El mensaje de una operación que falla lleva la causa en español.
TEST(CausaSistema, EnElMensajeDeUnaOperacion)
{
    pruebas::CarpetaTemporal dir;
    const auto ruta = dir / "ya.dbf";
    pruebas::EscribirFichero(ruta, "x");
    try {
        CrearFicheroExclusivo(ruta);
        FAIL() << "crear en exclusiva un fichero que ya existe no debe poderse";
    } catch (const ErrorFichero& e) {
        EXPECT_EQ(e.Causa(), "ya existe");
        EXPECT_NE(std::string(e.what()).find(": ya existe."), std::string::npos) << e.what();
    }
}
