#pragma once
// Vuelve a poner un conjunto de copias de seguridad de la carpeta de tablas
// (CopiasDeSeguridad.h): los ficheros guardados vuelven a su sitio y los que
// aquella ejecución creó desaparecen, todo o nada, con diario como cualquier
// ejecución. Lo que sustituye queda a su vez como otro conjunto.
#include <filesystem>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren {

// Lo que cambia al volver a poner un conjunto, para los mensajes (UTF-8):
// las tablas por su nombre, los documentos con su ruta.
struct CambiosRestauracion {
    std::vector<std::string> puestos;    // vuelven a estar como estaban
    std::vector<std::string> quitados;   // aquella ejecución los creó y hoy están
};

// Lo que haría volver a poner `copia` (de ListarCopias(carpeta)) ahora.
CambiosRestauracion CambiosDeCopia(const CopiaGuardada& copia, const std::filesystem::path& carpeta);

struct Restauracion {
    CopiaGuardada puesta{};      // el conjunto que se ha vuelto a poner
    CambiosRestauracion cambios{};   // lo que se ha hecho de verdad
    std::string copiaDeAntes{};  // el conjunto con lo que había justo antes; vacío si no había nada
    std::vector<AvisoConfirmacion> avisos{};   // lo que falló con todo ya puesto (Confirmacion::Avisos)
};

// `nombre`: el del conjunto (AAAAMMDD-HHMMSS[-NNN]); vacío, el más nuevo.
// Lanza ErrorMolvaren, sin haber cambiado nada, si no hay tal conjunto, no
// pasa ComprobarCopia (incompleto, tocado) o un fichero que cambiaría lo
// tiene otro programa.
Restauracion RestaurarCopia(const std::filesystem::path& carpeta, const std::string& nombre);

} // namespace molvaren
