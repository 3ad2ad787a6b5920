#pragma once
// Usuario de los objetivos de fuzzing: elige el fichero dado, deja la
// plantilla que ofrece el diálogo y contesta No a todo, como molvaren-cli
// sin opciones.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/Interaccion.h"
#include "common/programa/ModeloPlantillas.h"

namespace molvaren::fuzz {

class InteraccionFuzz : public Interaccion {
public:
    explicit InteraccionFuzz(std::filesystem::path fichero) : fichero_(std::move(fichero)) {}

    std::optional<std::filesystem::path> ElegirFichero() override { return fichero_; }
    std::optional<ResultadoPlantillas> DialogoPlantillas(const PeticionPlantillas& peticion) override
    {
        ModeloPlantillas modelo(peticion);
        modelo.Activar();
        return modelo.Resultado();
    }
    std::optional<std::string> DialogoCurso(const std::string& cursoActual) override { return cursoActual; }
    Respuesta Preguntar(const Pregunta&) override { return Respuesta::No; }
    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>&) override { return std::nullopt; }

private:
    std::filesystem::path fichero_;
};

} // namespace molvaren::fuzz
