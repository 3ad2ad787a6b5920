#pragma once
// Lectura y escritura de ficheros .DBF.
// Escribe nivel 7 (versión 0x04, controlador de idioma "DBWINUS0", página de
// códigos 1252), el que crean por omisión los programas de Windows que usan
// BDE. Lee con tolerancia los niveles 3 a 7 y las variantes de FoxPro y
// Visual FoxPro, sin leer nunca fuera del fichero.
#include <filesystem>
#include <string>
#include <vector>

#include "common/tablas/Tabla.h"

namespace molvaren {

// Lanza ErrorMolvaren (que nombra el fichero) si no es una tabla dBase o
// está cortado.
Tabla LeerDbf(const std::filesystem::path& fichero, const std::string& nombreTabla);

// Escribe en un fichero temporal exclusivo de la misma carpeta, volcado, y
// lo renombra encima del destino: un fallo nunca deja un fichero a medias.
// Para una tabla suelta; las de una ejecución se confirman juntas
// (BaseTablas::Confirmar).
void EscribirDbf(const Tabla& tabla, const std::filesystem::path& fichero);

// El fichero entero de la tabla, tal como se escribe.
std::vector<unsigned char> BytesDbf(const Tabla& tabla);

// Ruta en UTF-8 para los mensajes.
std::string RutaParaMensaje(const std::filesystem::path& ruta);

} // namespace molvaren
