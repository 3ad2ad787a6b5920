#pragma once
// molvaren-cli copias: las copias de seguridad que guardan las ejecuciones
// en la carpeta de tablas (fecha, sentido, documento y ficheros).
#include <filesystem>

#include "cli/Comando.h"

namespace molvaren::cli {

class ComandoCopias : public Comando {
public:
    void setup(const std::vector<std::string>& argumentos) override;
    int run(std::ostream& salida, std::ostream& errores) override;

private:
    std::filesystem::path carpeta_;
};

} // namespace molvaren::cli
