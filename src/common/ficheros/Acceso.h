#pragma once
// Se pregunta antes de empezar, sin dejar nada, si se podrá leer un fichero
// o escribir en una carpeta: así un permiso que falta se dice antes de los
// diálogos y no al final, con las respuestas del usuario ya dadas.
#include <filesystem>
#include <optional>

namespace molvaren {

// El código del error del sistema (como CausaErrorSistema) si no se puede
// abrir para leer; nullopt si se puede.
std::optional<int> ErrorAlLeer(const std::filesystem::path& fichero);

// Lo mismo para crear ficheros en la carpeta.
std::optional<int> ErrorAlEscribirEn(const std::filesystem::path& carpeta);

} // namespace molvaren
