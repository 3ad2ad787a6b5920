#pragma once
// molvaren-cli restaurar: vuelve a poner una copia de seguridad de la
// carpeta de tablas (la más nueva, o la de la fecha dada), todo o nada.
#include <filesystem>
#include <string>

#include "cli/Comando.h"

namespace molvaren::cli {

class ComandoRestaurar : public Comando {
public:
    void setup(const std::vector<std::string>& argumentos) override;
    int run(std::ostream& salida, std::ostream& errores) override;

private:
    std::filesystem::path carpeta_;
    std::string copia_;   // vacía: la más nueva
};

} // namespace molvaren::cli
