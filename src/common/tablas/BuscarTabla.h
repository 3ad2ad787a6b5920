#pragma once
// Dónde está un fichero de tabla en la carpeta, sin distinguir mayúsculas,
// y por qué no se puede usar si está pero no sirve: lo que no es un fichero
// normal (una tubería se quedaría esperando al leerla) o una carpeta que no
// se deja leer no se confunden con una tabla que no existe.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace molvaren {

struct TablaBuscada {
    enum class Estado { Esta, NoEsta, NoEsFichero, NoSeLee };
    Estado estado = Estado::NoEsta;
    std::filesystem::path ruta;                                   // la tabla; la carpeta si NoSeLee
    std::filesystem::file_type tipo = std::filesystem::file_type::none;   // NoEsFichero
    std::error_code error;                                        // NoSeLee
};

// "NOMBRE.EXT" en mayúsculas; prefiere el nombre exacto. La ruta es la del
// nombre como está en la carpeta: donde el sistema de ficheros no distingue
// mayúsculas (Windows), "PROFT.DBF" abre también "proft.dbf", y
// reescribirla debe dejarle su nombre.
TablaBuscada BuscarTabla(const std::filesystem::path& carpeta, const std::string& nombreEnMayusculas);

// La misma búsqueda: nullopt si no está; ErrorMolvaren, con la causa y la
// ruta, si está pero no se puede usar o la carpeta no se deja leer.
std::optional<std::filesystem::path> BuscarFicheroTabla(const std::filesystem::path& carpeta,
                                                        const std::string& nombreEnMayusculas);

} // namespace molvaren
