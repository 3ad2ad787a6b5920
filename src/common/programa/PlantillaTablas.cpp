#include "common/programa/PlantillaTablas.h"

#include "common/programa/CrearDiasHoras.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"

namespace molvaren {

RejillaTablas RejillaDeLasTablas(const std::filesystem::path& carpetaTablas)
{
    // La tabla se suelta enseguida: nadie la bloquea mientras el usuario
    // decide en un diálogo.
    BaseTablas tablas(carpetaTablas);
    Tabla& dias = tablas.Abrir("DIASHORAST");
    RejillaTablas r;
    dias.Primero();
    if (!dias.Fin())
        r.plantilla = dias.LeerTexto("MARCOXML");
    for (; !dias.Fin() && !r.idioma; dias.Siguiente())
        r.idioma = IdiomaDeDia(dias.LeerTexto("TEXTODIA"));
    return r;
}

std::string PlantillaDeLasTablas(const std::filesystem::path& carpetaTablas)
{
    return RejillaDeLasTablas(carpetaTablas).plantilla;
}

} // namespace molvaren
