// Lector de las líneas de sesión (la rejilla de días y horas): cualquier
// línea, corta, larga o con bytes raros, da una fila por día o un error del
// programa, nunca una lectura fuera de la línea.
#include <cstdint>
#include <string>
#include <vector>

#include "ApoyoFuzz.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/programa/EleccionesUsuario.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"

using namespace molvaren;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    // Primer byte: idioma; el resto, líneas separadas por saltos. Las tres
    // primeras líneas arman además una línea con ModeloPlantillas::LineaSesion.
    if (tam == 0)
        return 0;
    EleccionesUsuario elegido;
    elegido.IdiomaTextos = (datos[0] & 1) ? Idioma::Castellano : Idioma::Valenciano;
    std::vector<std::string> lineas;
    std::string actual;
    for (size_t i = 1; i < tam; ++i) {
        if (datos[i] == '\n') {
            lineas.push_back(actual);
            actual.clear();
        } else {
            actual += static_cast<char>(datos[i]);
        }
    }
    lineas.push_back(actual);
    if (lineas.size() >= 3)
        lineas.push_back(ModeloPlantillas::LineaSesion(lineas[0], lineas[1], lineas[2]));
    elegido.LineasSesion = lineas;
    elegido.PlantillaElegida = "M";

    auto& carpeta = fuzz::Carpeta();
    static const auto ktemp = carpeta.Subcarpeta("ktemp");
    try {
        BaseTablas tablas(ktemp);
        CrearDiasHoras(elegido, tablas);
        if (tablas.Abrir("DIASHORAST").NumFilas() != 7 * lineas.size())
            __builtin_trap();
    } catch (const ErrorMolvaren&) {
    }
    return 0;
}
