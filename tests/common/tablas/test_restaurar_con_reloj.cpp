// Restaurar sin nombre pone la copia de la última ejecución, aunque el
// reloj se haya atrasado entre medias (fin del horario de verano).
#include <gtest/gtest.h>

#include "apoyo/RelojPrueba.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/RestaurarCopia.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

using prueba::CarpetaTemporal;

TEST(RestaurarCopia, SinNombreLaUltimaAunqueElRelojSeAtrase)
{
    CarpetaTemporal dir;
    // PROFT con 1, 2 y 3 filas, cada vez una hora "antes": la última copia
    // guarda la de 2.
    const std::time_t hoy = 1797177600;
    for (int filas = 1; filas <= 3; ++filas) {
        RelojPrueba::Poner(hoy - filas * 3600);
        BaseTablas base(dir.Ruta());
        Tabla& p = base.Recrear("PROFT");
        for (int i = 0; i < filas; ++i) {
            p.Anadir();
            p.Grabar();
        }
        base.Confirmar();
    }
    RelojPrueba::Poner(hoy - 4 * 3600);
    const Restauracion r = RestaurarCopia(dir.Ruta(), "");
    RelojPrueba::Soltar();
    EXPECT_EQ(LeerDbf(dir / "PROFT.DBF", "PROFT").NumFilas(), 2u);
    EXPECT_EQ(ListarCopias(dir.Ruta()).back().nombre, r.copiaDeAntes);
}

} // namespace
} // namespace molvaren
