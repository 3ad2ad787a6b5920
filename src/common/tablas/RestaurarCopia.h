#pragma once
// Vuelve a poner un conjunto de copias de seguridad de la carpeta de tablas
// (CopiasDeSeguridad.h): los ficheros guardados vuelven a su sitio y los que
// aquella ejecución creó desaparecen, todo o nada, con diario como cualquier
// ejecución. Lo que sustituye queda a su vez como otro conjunto.
#include <filesystem>
#include <string>
#include <vector>

#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren {

struct Restauracion {
    CopiaGuardada puesta;                 // el conjunto que se ha vuelto a poner
    std::vector<std::string> ficheros;    // los cambiados (nombre, para los mensajes)
};

// `nombre`: el del conjunto (AAAAMMDD-HHMMSS[-NNN]); vacío, el más nuevo.
// Lanza ErrorMolvaren, sin haber cambiado nada, si no hay tal conjunto,
// está incompleto o un fichero que cambiaría lo tiene otro programa.
Restauracion RestaurarCopia(const std::filesystem::path& carpeta, const std::string& nombre);

} // namespace molvaren
