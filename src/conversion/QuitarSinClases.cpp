#include "conversion/QuitarSinClases.h"

#include <string>
#include <unordered_set>

#include "common/programa/Interaccion.h"

namespace molvaren {

namespace {

// Los valores que tiene un campo en alguna fila de ASIGT. Una pasada por
// ASIGT cuesta menos que un índice de búsqueda sobre todas sus filas.
std::unordered_set<std::string> ValoresEnAsigt(Tabla& asigt, std::string_view campo)
{
    std::unordered_set<std::string> valores;
    for (asigt.Primero(); !asigt.Fin(); asigt.Siguiente())
        valores.insert(asigt.LeerTexto(campo));
    return valores;
}

// Borra las filas cuyo ABREV no aparece en ninguna fila de ASIGT, en una
// pasada, y empaqueta. Devuelve cuántas borró.
size_t QuitarSinFilas(Tabla& tabla, const std::unordered_set<std::string>& enAsigt)
{
    size_t quitadas = 0;
    tabla.Primero();
    while (!tabla.Fin()) {
        if (enAsigt.contains(tabla.LeerTexto("ABREV"))) {
            tabla.Siguiente();
        } else {
            tabla.Borrar();
            ++quitadas;
        }
    }
    tabla.Empaquetar();
    return quitadas;
}

} // namespace

void QuitarSinClases(ContextoConversion& ctx)
{
    // Con todas las plantillas cargadas, ASIGT no dice qué sobra.
    if (!ctx.SoloPlantillaElegida)
        return;

    Tabla& asigt = ctx.tablas.Abrir("ASIGT");
    Tabla& proft = ctx.tablas.Abrir("PROFT");
    Tabla& grupost = ctx.tablas.Abrir("GRUPOST");
    RegistroConversion& registro = ctx.registro;

    const auto gruposConClases = ValoresEnAsigt(asigt, "CGRUP");
    // Se pregunta una vez, al dar con el primer grupo sin clases; si todos
    // tienen, se quitan los profesores sin preguntar.
    for (grupost.Primero(); !grupost.Fin(); grupost.Siguiente()) {
        if (gruposConClases.contains(grupost.LeerTexto("ABREV")))
            continue;
        registro.preguntadoSinClases = true;
        registro.respuestaQuitar = ctx.usuario.Preguntar({.tipo = TipoPregunta::QuitarSinClases});
        if (!registro.respuestaQuitar)
            return;
        break;
    }

    registro.quitadoSinClases = true;
    registro.gruposQuitados = QuitarSinFilas(grupost, gruposConClases);
    registro.profesoresQuitados = QuitarSinFilas(proft, ValoresEnAsigt(asigt, "CPROF"));
}

} // namespace molvaren
