#pragma once
// Carpeta de tablas propia del sistema, cuando MOLVAREN_KTEMP no manda.
#include <filesystem>
#include <optional>

namespace molvaren {

std::filesystem::path CarpetaTablasDelSistema();

// Ruta guardada en una variable de entorno; nullopt si no está o está vacía.
// En Windows se lee en UTF-16: la página ANSI perdería letras de la ruta.
std::optional<std::filesystem::path> RutaDeVariable(const char* nombre);

} // namespace molvaren
