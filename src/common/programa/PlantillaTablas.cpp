#include "common/programa/PlantillaTablas.h"

#include "common/programa/CrearDiasHoras.h"

#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"

namespace molvaren {

std::string PlantillaDeLasTablas(const std::filesystem::path& carpetaTablas)
{
    // La tabla se suelta enseguida: nadie la bloquea mientras el usuario
    // decide en un diálogo.
    BaseTablas tablas(carpetaTablas);
    Tabla& dias = tablas.Abrir("DIASHORAST");
    dias.Primero();
    return dias.Fin() ? std::string() : dias.LeerTexto("MARCOXML");
}

std::optional<Idioma> IdiomaDeLasTablas(const std::filesystem::path& carpetaTablas)
{
    BaseTablas tablas(carpetaTablas);
    Tabla& dias = tablas.Abrir("DIASHORAST");
    for (dias.Primero(); !dias.Fin(); dias.Siguiente()) {
        if (auto idioma = IdiomaDeDia(dias.LeerTexto("TEXTODIA")))
            return idioma;
    }
    return std::nullopt;
}

} // namespace molvaren
