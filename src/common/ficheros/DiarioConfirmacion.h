#pragma once
// El diario de una confirmación: un fichero pequeño en la carpeta de tablas
// que dice qué fichero nuevo sustituye a cuál y qué copia guarda el
// anterior. Se escribe y se vuelca antes de crear nada; "renombrando" se le
// añade, volcado, justo antes del primer renombre, y "deshaciendo" antes de
// deshacer el primero; se borra al terminar.
// Quien lo encuentra al abrir la carpeta termina o deshace aquella
// confirmación (Confirmacion.h).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace molvaren {

inline const char* const NombreDiario = ".molvaren-diario";

// Lo único de fuera de la carpeta de tablas que sustituye una confirmación
// es el documento resultado de la exportación, y su nombre empieza así: un
// diario que nombre otro fichero de fuera no es de este programa.
inline const char* const PrefijoDocumentoFuera = "ResultadoHoravex";

// Las marcas del diario, escritas siempre igual: un diario que dejó una
// versión anterior se sigue recuperando.
enum class MarcaDiario { Cabecera, Fin, Renombrando, Deshaciendo };
const std::string& TextoMarca(MarcaDiario marca);

struct DiarioConfirmacion {
    struct Sustitucion {
        std::filesystem::path destino;
        std::filesystem::path temporal;   // junto al destino; vacío: el destino se quita
        std::filesystem::path copia;      // junto al destino; vacía si no existía
        // Sin copia: la identidad del fichero nuevo (IdentidadFichero),
        // apuntada con "renombrando". Deshacer sólo quita del destino ese
        // fichero, nunca otro que hubiera llegado después.
        std::string identidad;
    };
    std::vector<Sustitucion> sustituciones;   // en el orden de los renombres
    std::vector<std::filesystem::path> borrados;   // de la carpeta, al terminar
    // La copia de seguridad de lo sustituido: se arma en esta carpeta
    // temporal (CopiasDeSeguridad.h) y se le da su nombre al terminar.
    std::filesystem::path copiaTemporal;
    std::string copiaNombre;
    bool completo = false;      // se llegó a escribir entero
    bool renombrando = false;   // ya puede haber renombres hechos
    bool deshaciendo = false;   // se decidió deshacer: ya no se termina

    // Texto del diario (sin la marca de renombrar). Las rutas de la carpeta
    // van sin ella; las de fuera, enteras.
    std::string Texto(const std::filesystem::path& carpeta) const;

    // Lo que se añade justo antes del primer renombre: la identidad de cada
    // fichero nuevo sin anterior ("N <número> <identidad>") y "renombrando".
    std::string TextoRenombrando() const;

    // Lo que se añade, volcado, cuando se decide deshacer.
    static std::string TextoDeshaciendo();

    // Lee el texto; una última línea sin terminar no cuenta. Lanza
    // ErrorMolvaren, diciendo qué línea es rara y por qué, si no es un diario
    // de este programa o nombra ficheros que no son los suyos: sólo
    // ficheros de la carpeta (y el documento resultado, fuera), sólo
    // temporales y copias con los nombres que da NombreJunto, y sólo los
    // índices o la tabla con otras mayúsculas que sobran de una sustitución.
    static DiarioConfirmacion Leer(const std::string& texto, const std::filesystem::path& carpeta);
};

// Un texto en una palabra sin blancos (%XX), como las rutas del diario.
std::string CifrarPalabra(const std::string& utf8);
std::optional<std::string> DescifrarPalabra(const std::string& palabra);

} // namespace molvaren
