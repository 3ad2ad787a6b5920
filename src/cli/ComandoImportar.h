#pragma once
// molvaren-cli importar: la exportación del horario de Horavex (SOLUC) a un
// documento de ITACA junto al fichero dado.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/Comando.h"
#include "common/programa/Idioma.h"

namespace molvaren::cli {

class ComandoImportar : public Comando {
public:
    void setup(const std::vector<std::string>& argumentos) override;
    int run(std::ostream& salida, std::ostream& errores) override;

private:
    std::filesystem::path fichero_;
    std::filesystem::path carpeta_;
    std::optional<std::string> plantilla_;   // Windows-1252
    std::optional<std::string> curso_;       // Windows-1252
    Idioma idioma_ = Idioma::Valenciano;
    bool idiomaPedido_ = false;   // --idioma dado: manda sobre el de DIASHORAST
    bool otroCentro_ = false;
    bool sinInforme_ = false;   // --sin-informe: no se escribe el informe HTML
};

} // namespace molvaren::cli
