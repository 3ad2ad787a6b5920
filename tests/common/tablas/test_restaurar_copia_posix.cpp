// Restaurar una copia de seguridad que no se puede poner entera no cambia
// nada: una tabla que otro programa tiene, o una copia incompleta.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/RestaurarCopia.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

using prueba::CarpetaTemporal;

// PROFT con una fila y después con dos: queda una copia con la de una.
void DosVersiones(const std::filesystem::path& carpeta)
{
    for (int filas : {1, 2}) {
        BaseTablas base(carpeta);
        Tabla& p = base.Recrear("PROFT");
        for (int i = 0; i < filas; ++i) {
            p.Anadir();
            p.Grabar();
        }
        base.Confirmar();
    }
}

std::string Motivo(const std::filesystem::path& carpeta)
{
    try {
        RestaurarCopia(carpeta, "");
    } catch (const ErrorMolvaren& e) {
        return e.what();
    }
    return "sin error";
}

TEST(RestaurarCopia, TablaDeOtroProgramaNoCambiaNada)
{
    CarpetaTemporal dir;
    DosVersiones(dir.Ruta());
    const auto antes = pruebas::Instantanea(dir.Ruta());
    const int fd = ::open((dir / "PROFT.DBF").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    EXPECT_NE(Motivo(dir.Ruta()).find("La tabla PROFT.DBF está en uso por otro programa"), std::string::npos);
    ::close(fd);
    EXPECT_EQ(pruebas::Instantanea(dir.Ruta()), antes);
    EXPECT_EQ(ListarCopias(dir.Ruta()).size(), 1u);
    // Suelta, se restaura.
    EXPECT_EQ(Motivo(dir.Ruta()), "sin error");
    EXPECT_EQ(LeerDbf(dir / "PROFT.DBF", "PROFT").NumFilas(), 1u);
}

TEST(RestaurarCopia, CopiaIncompletaNoCambiaNada)
{
    CarpetaTemporal dir;
    DosVersiones(dir.Ruta());
    const auto lista = ListarCopias(dir.Ruta());
    ASSERT_EQ(lista.size(), 1u);
    std::filesystem::remove(dir / NombreCarpetaCopias / lista[0].nombre / "PROFT.DBF");
    const auto antes = pruebas::Instantanea(dir.Ruta());
    EXPECT_NE(Motivo(dir.Ruta()).find("está incompleta, falta PROFT.DBF"), std::string::npos);
    EXPECT_EQ(pruebas::Instantanea(dir.Ruta()), antes);
    EXPECT_EQ(ListarCopias(dir.Ruta()).size(), 1u);
}

// Una tabla que es un enlace simbólico se guarda por lo que tiene: volver a
// ponerla trae lo de entonces, aunque lo de detrás del enlace haya cambiado.
TEST(RestaurarCopia, TablaQueEsUnEnlaceSeGuardaPorSuContenido)
{
    CarpetaTemporal dir;
    const std::filesystem::path tablas = dir / "ktemp", fuera = dir / "fuera";
    std::filesystem::create_directories(tablas);
    std::filesystem::create_directories(fuera);
    DosVersiones(fuera);
    std::filesystem::create_symlink(fuera / "PROFT.DBF", tablas / "PROFT.DBF");
    {
        BaseTablas base(tablas);
        base.Recrear("PROFT");
        base.Confirmar();
    }
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), 1u);
    const std::filesystem::path guardado = tablas / NombreCarpetaCopias / lista[0].nombre / "PROFT.DBF";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(guardado)));
    EXPECT_EQ(LeerDbf(guardado, "PROFT").NumFilas(), 2u);

    // Lo de detrás del enlace cambia después; la copia, no.
    {
        BaseTablas base(fuera);
        base.Recrear("PROFT");
        base.Confirmar();
    }
    EXPECT_EQ(Motivo(tablas), "sin error");
    EXPECT_EQ(LeerDbf(tablas / "PROFT.DBF", "PROFT").NumFilas(), 2u);
}

TEST(RestaurarCopia, SinCopiasLoDice)
{
    CarpetaTemporal dir;
    EXPECT_NE(Motivo(dir.Ruta()).find("No hay copias de seguridad"), std::string::npos);
}

} // namespace
} // namespace molvaren
