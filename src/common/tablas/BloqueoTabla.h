#pragma once
// Uso exclusivo de un fichero de tabla frente a cualquier otro programa
// (bloqueo de registro de la descripción abierta sobre todo el fichero; en
// Windows, apertura que no comparte la escritura), o de la carpeta frente a
// otras ejecuciones de este programa mientras se crean tablas o se confirma.
#include <filesystem>
#include <memory>

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

class BloqueoTabla {
public:
    // nullptr si otro programa la tiene; ErrorMolvaren si no se puede abrir
    // por otro motivo.
    static std::unique_ptr<BloqueoTabla> Tomar(const std::filesystem::path& ruta);
    static std::unique_ptr<BloqueoTabla> TomarCarpeta(const std::filesystem::path& carpeta);

    // El de un fichero ya abierto y bloqueado (el nuevo de una tabla
    // confirmada).
    explicit BloqueoTabla(FicheroAbierto fichero) : fichero_(std::move(fichero)) {}

private:
    FicheroAbierto fichero_;
};

} // namespace molvaren
