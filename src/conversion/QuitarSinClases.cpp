#include "conversion/QuitarSinClases.h"

#include <string>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/Interaccion.h"

namespace molvaren {

namespace {

// Borra las filas cuyo ABREV no aparece en el campo de ASIGT dado, en una
// pasada, y empaqueta. Devuelve cuántas borró.
size_t QuitarSinFilas(Tabla& tabla, Tabla& asigt, const char* campoAsigt)
{
    size_t quitadas = 0;
    tabla.Primero();
    while (!tabla.Fin()) {
        if (asigt.Localizar(campoAsigt, tabla.LeerTexto("ABREV"))) {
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
    if (!ctx.estado.SoloPlantillaElegida)
        return;

    Tabla& asigt = ctx.tablas.Abrir("ASIGT");
    Tabla& proft = ctx.tablas.Abrir("PROFT");
    Tabla& grupost = ctx.tablas.Abrir("GRUPOST");
    RegistroConversion& registro = ctx.registro;

    // Se pregunta una vez, al dar con el primer grupo sin clases; si todos
    // tienen, se quitan los profesores sin preguntar.
    for (grupost.Primero(); !grupost.Fin(); grupost.Siguiente()) {
        if (asigt.Localizar("CGRUP", grupost.LeerTexto("ABREV")))
            continue;
        registro.preguntadoSinClases = true;
        registro.respuestaQuitar = ctx.ui.Preguntar({TipoPregunta::QuitarSinClases, {}, {}, {}});
        if (!registro.respuestaQuitar)
            return;
        break;
    }

    registro.quitadoSinClases = true;
    registro.gruposQuitados = QuitarSinFilas(grupost, asigt, "CGRUP");
    registro.profesoresQuitados = QuitarSinFilas(proft, asigt, "CPROF");
}

} // namespace molvaren
