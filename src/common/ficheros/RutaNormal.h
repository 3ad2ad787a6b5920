#pragma once
// La única forma en que el programa guarda o compara una ruta: absoluta, sin
// "." ni "..", sin separador al final y con el separador del sistema. Las
// rutas se escriben de muchas maneras ("./doc/x.xml", "kt/", "doc/../doc"),
// y el diario y las copias de seguridad comparan rutas: se normalizan una
// vez, al llegar, y nunca después.
#include <filesystem>

namespace molvaren {

std::filesystem::path RutaNormal(const std::filesystem::path& ruta);

// La de una carpeta que existe, además con sus enlaces resueltos: la carpeta
// de tablas es una sola aunque se llegue a ella por un enlace. Si no existe,
// RutaNormal.
std::filesystem::path CarpetaNormal(const std::filesystem::path& carpeta);

// Un fichero: su carpeta como CarpetaNormal y su nombre tal cual (el fichero
// puede ser un enlace, o no existir aún).
std::filesystem::path FicheroNormal(const std::filesystem::path& fichero);

} // namespace molvaren
