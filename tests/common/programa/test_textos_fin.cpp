// Las frases de la recuperación y de los avisos tras confirmar, compuestas
// desde lo que cuentan la confirmación y la poda: las mismas, letra a letra,
// que ven la ventana y la línea de órdenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "common/programa/TextosFin.h"

namespace molvaren {
namespace {

using Fin = RecuperacionHecha::Fin;
using Tipo = TipoAvisoConfirmacion;

// texto is composed when Casos is built and compared verbatim with esperado, so any change in
// wording shows up as a failing case.
struct CasoTexto {
    const char* nombre;
    std::string texto;
    std::string esperado;
};

// Builds a LimpiezaPendiente notice for folder KTEMP, with cause "disco lleno". The copy path is
// filled only by the case that needs it.
AvisoConfirmacion Limpieza(PasoLimpieza paso, std::filesystem::path copiaSinNombre = {})
{
    return {Tipo::LimpiezaPendiente, "KTEMP", paso, std::move(copiaSinNombre), {}, "disco lleno"};
}

// Common expected sentence for every cleanup step: the step phrase goes in the middle, the cause
// in parentheses, and the folder is named in «».
std::string Pendiente(const std::string& paso)
{
    return "Los ficheros nuevos ya están en su sitio, pero no se ha podido " + paso +
           " (disco lleno). Se terminará la próxima vez que se use la carpeta de tablas «KTEMP».";
}

// Every text here is computed during static initialization of this vector. An exception thrown by
// a composer would end the program before any test runs, instead of failing one case.
const std::vector<CasoTexto> Casos = {
    {"terminada", TextoRecuperacion({Fin::Terminada, {"A.DBF", "B.DBF"}, {}, {}}),
     "Se ha terminado de escribir una confirmación que quedó cortada (A.DBF, B.DBF)."},
    {"restos_de_un_diario_sin_ficheros", TextoRecuperacion({Fin::RestosQuitados, {}, {}, {}}),
     "Se han quitado los restos de una confirmación que quedó cortada antes de cambiar nada."},
    {"deshecha", TextoRecuperacion({Fin::Deshecha, {"A.DBF", "B.DBF"}, {}, {}}),
     "Se han dejado como estaban los ficheros de una confirmación que quedó cortada (A.DBF, B.DBF)."},
    {"deshecha_con_apartados_y_restos",
     TextoRecuperacion({Fin::Deshecha,
                        {"NUEVA.DBF"},
                        {{"NUEVA.DBF", ".NUEVA.DBF.deshecho-1"}, {"OTRA.DBF", ".OTRA.DBF.deshecho-1"}},
                        {"a.tmp", "b.tmp"}}),
     "Se han dejado como estaban los ficheros de una confirmación que quedó cortada (NUEVA.DBF). Lo que "
     "aquella confirmación había creado se ha apartado, sin borrarlo: «NUEVA.DBF» como «.NUEVA.DBF.deshecho-1», "
     "«OTRA.DBF» como «.OTRA.DBF.deshecho-1». No se ha podido quitar «a.tmp», «b.tmp», que sobra: puede "
     "borrarlo."},
    {"limpieza_nombres", TextoAvisoConfirmacion(Limpieza(PasoLimpieza::AsegurarNombres)),
     Pendiente("asegurar en el disco los nombres nuevos")},
    {"limpieza_copia_sin_nombre",
     TextoAvisoConfirmacion(Limpieza(PasoLimpieza::NombrarCopia, ".nueva-0123456789abcdef")),
     Pendiente("dar su nombre a la copia de seguridad") +
         " Hasta entonces, lo que había antes está guardado en «.nueva-0123456789abcdef»."},
    {"limpieza_copia_en_disco", TextoAvisoConfirmacion(Limpieza(PasoLimpieza::AsegurarCopia)),
     Pendiente("asegurar en el disco la copia de seguridad")},
    {"limpieza_anteriores", TextoAvisoConfirmacion(Limpieza(PasoLimpieza::QuitarAnteriores)),
     Pendiente("quitar los ficheros de antes que sobran")},
    {"limpieza_diario", TextoAvisoConfirmacion(Limpieza(PasoLimpieza::QuitarDiario)),
     Pendiente("quitar el diario de la confirmación")},
    {"apartado_sin_quitar",
     TextoAvisoConfirmacion({Tipo::ApartadoSinQuitar, ".borrando-0123456789abcdef", {}, {}, {}, "Permiso denegado."}),
     "No se ha podido terminar de quitar «.borrando-0123456789abcdef», una copia de seguridad que ya sobraba: "
     "Permiso denegado."},
    {"copia_sin_quitar",
     TextoAvisoConfirmacion({Tipo::CopiaSinQuitar, {}, {}, {}, "000001-20261213-120000", "Permiso denegado."}),
     "No se ha podido quitar la copia de seguridad 000001-20261213-120000 (del 13/12/2026 12:00:00), que ya "
     "sobraba: Permiso denegado."},
    {"copia_enlazada", TextoAvisoConfirmacion({Tipo::CopiaEnlazada, "000000-20000101-000000", {}, {}, {}, {}}),
     "La carpeta «000000-20000101-000000» es un enlace; Molvaren no escribe a través de él ni borra nada de donde "
     "lleva. Si no lo ha puesto usted a propósito, bórrelo (sólo el enlace)."},
    {"copias_sin_podar",
     TextoAvisoConfirmacion({Tipo::CopiasSinPodar, ".molvaren-copias", {}, {}, {}, "Permiso denegado."}),
     "No se han podido quitar las copias de seguridad que sobran en «.molvaren-copias»: Permiso denegado."},
    // El aviso de la ejecución: tras confirmar, lo de la confirmación; el
    // del informe, tal cual llega.
    {"aviso_tras_confirmar",
     TextoAviso({TipoAviso::TrasConfirmar, "KTEMP", "no se usa", Limpieza(PasoLimpieza::QuitarDiario)}),
     Pendiente("quitar el diario de la confirmación")},
    {"aviso_sin_informe", TextoAviso({TipoAviso::SinInforme, "informe.html", "No se ha escrito el informe.", {}}),
     "No se ha escrito el informe."},
};

using apoyo::PrintTo;

// Empty fixture: it exists only so the cases can be parameterised and named.
class TextosFin : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextosFin, SonLosDeSiempre)
{
    // Only the final string is compared; how each composer builds it is left to TextosFin.
    EXPECT_EQ(GetParam().texto, GetParam().esperado);
}

// The case name becomes the test name, so a failing sentence is identified by its scenario.
INSTANTIATE_TEST_SUITE_P(Casos, TextosFin, ::testing::ValuesIn(Casos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren
