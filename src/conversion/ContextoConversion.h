#pragma once
// Lo que comparten los pasos de una conversión. Nace con la ejecución y
// muere con ella: las listas empiezan vacías cada vez, sin que nadie tenga
// que vaciarlas, y nada de una conversión cortada llega a la siguiente.
#include "common/itaca/DocumentoItaca.h"
#include "common/programa/EleccionesUsuario.h"
#include "common/programa/UsuarioEjecucion.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ListaTextos.h"
#include "conversion/RegistroConversion.h"

namespace molvaren {

struct ContextoConversion {
    ContextoConversion(const EleccionesUsuario& e, const DocumentoItaca& d, BaseTablas& t, UsuarioEjecucion& u)
        : elegido(e), documento(d), tablas(t), usuario(u)
    {
    }

    const EleccionesUsuario& elegido;   // plantilla, turno, sesiones e idioma
    const DocumentoItaca& documento;    // de él lee cada paso sus secciones
    BaseTablas& tablas;                 // las de la ejecución, todo o nada
    UsuarioEjecucion& usuario;          // Cancelar en una pregunta para la ejecución

    // Los códigos y nombres de asignaturas y tareas ya dados, y las claves
    // de ITACA ya convertidas (en Windows-1252).
    ListaTextos ListaCodigos;
    ListaTextos ListaNombres;
    ListaTextos ListaClavesITACA;
    // Sólo se cargó el horario de la plantilla elegida: lo miran los pasos
    // de después.
    bool SoloPlantillaElegida = false;
    RegistroConversion registro;        // lo que los pasos apuntan para el informe
};

} // namespace molvaren
