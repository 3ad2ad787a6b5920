/*
 * Sits between a run's work and the Interaccion it was given. Each dialog's cancel result, whether
 * Respuesta::Cancelar or an empty optional, is thrown as EjecucionCancelada, so the run stops
 * without writing. Otherwise the chosen value is returned. Only Preguntar records into the shared
 * ResultadoEjecucion, appending each answered question in the order asked.
 */
#include "common/programa/UsuarioEjecucion.h"

namespace molvaren {

bool UsuarioEjecucion::Preguntar(const Pregunta& pregunta)
{
    const Respuesta r = ui_.Preguntar(pregunta);
    // Throwing before the push_back means a cancelled question never appears in respuestas.
    if (r == Respuesta::Cancelar)
        throw EjecucionCancelada{};
    resultado_.respuestas.push_back({pregunta, r == Respuesta::Si});
    return r == Respuesta::Si;
}

ResultadoPlantillas UsuarioEjecucion::DialogoPlantillas(const PeticionPlantillas& peticion)
{
    // An empty optional from the dialog means the user cancelled.
    std::optional<ResultadoPlantillas> r = ui_.DialogoPlantillas(peticion);
    if (!r)
        throw EjecucionCancelada{};
    return *r;
}

std::string UsuarioEjecucion::DialogoCurso(const std::string& cursoActual)
{
    std::optional<std::string> curso = ui_.DialogoCurso(cursoActual);
    if (!curso)
        throw EjecucionCancelada{};
    return *curso;
}

std::string UsuarioEjecucion::ElegirCopia(const std::vector<CopiaGuardada>& copias)
{
    std::optional<std::string> nombre = ui_.ElegirCopia(copias);
    if (!nombre)
        throw EjecucionCancelada{};
    return *nombre;
}

void UsuarioEjecucion::SeguirSinPlantillas()
{
    // Any answer other than Cancelar lets the run continue. Nothing is recorded.
    if (ui_.SeguirSinPlantillas() == Respuesta::Cancelar)
        throw EjecucionCancelada{};
}

} // namespace molvaren
