#pragma once
// Antes de volver a poner un conjunto de copias de seguridad, todo lo que
// dice y guarda se comprueba: su CONTENIDO sólo puede nombrar ficheros de la
// carpeta de tablas y el documento resultado de aquella ejecución, y lo
// guardado ha de ser lo que dice ser. Un conjunto tocado a mano (o por
// otro) no escribe fuera de su sitio ni pone basura en una tabla.
#include <filesystem>
#include <string>

#include "common/ficheros/ContenidoCopia.h"

namespace molvaren {

// `carpeta`: la de tablas, absoluta; `nombre`: el del conjunto. Devuelve
// lo que dice su CONTENIDO, ya comprobado. Lanza ErrorMolvaren ("La copia
// de seguridad «…» no se puede volver a poner: …", con la línea o el
// fichero que falla) sin tocar nada.
ContenidoCopia ComprobarCopia(const std::filesystem::path& carpeta, const std::string& nombre);

} // namespace molvaren
