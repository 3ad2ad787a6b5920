#pragma once
// molvaren-cli informe: el informe HTML de un documento de ITACA, comparado
// o no con otro.
#include <filesystem>

#include "cli/Comando.h"

namespace molvaren::cli {

class ComandoInforme : public Comando {
public:
    void setup(const std::vector<std::string>& argumentos) override;
    int run(std::ostream& salida, std::ostream& errores) override;

private:
    std::filesystem::path documento_;
    std::filesystem::path comparar_;   // vacío: sin comparación
    std::filesystem::path destino_;
};

} // namespace molvaren::cli
