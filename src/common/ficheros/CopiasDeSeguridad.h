#pragma once
// Las copias de seguridad de una carpeta de tablas: cada confirmación que
// sustituye ficheros guarda los de antes, como un conjunto, en
// .molvaren-copias/AAAAMMDD-HHMMSS dentro de la carpeta de tablas (oculta,
// y una carpeta: el anfitrión sólo busca sus tablas). Se arma en una
// carpeta temporal (.nueva-<azar>) que la confirmación renombra al terminar:
// un conjunto está entero o no está. Se guardan los últimos.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ficheros/ContenidoCopia.h"

namespace molvaren {

inline const char* const NombreCarpetaCopias = ".molvaren-copias";
constexpr std::size_t CopiasQueSeGuardan = 10;

struct CopiaGuardada {
    std::string nombre;   // AAAAMMDD-HHMMSS[-NNN]
    ContenidoCopia contenido;
};

// "AAAAMMDD-HHMMSS" de ahora (hora local), con "-NNN" si ya hay uno así.
std::string NombreCopiaNueva(const std::filesystem::path& carpetaCopias);
bool EsNombreCopia(const std::string& nombre);
// El nombre de un conjunto como se lee la fecha: "13/12/2026 12:50:03", con
// " (NNN)" detrás si lo lleva.
std::string FechaCopia(const std::string& nombre);
// ".nueva-<16 hexadecimales>".
std::string TemporalCopiaNuevo();
bool EsTemporalCopia(const std::string& nombre);

// Quita un conjunto (sus ficheros y su carpeta); si la carpeta de copias se
// queda vacía, también. Lanza ErrorMolvaren si tiene algo que no es un
// fichero.
void QuitarConjuntoCopia(const std::filesystem::path& conjunto);

// La carpeta de copias, si está vacía (una confirmación que no llegó a
// guardar su conjunto).
void QuitarCarpetaCopiasVacia(const std::filesystem::path& carpetaTablas);

// Deja sólo los `guardar` conjuntos más nuevos. Lo que no se deje quitar se
// queda para la próxima vez.
void PodarCopias(const std::filesystem::path& carpetaTablas, std::size_t guardar) noexcept;

// Los conjuntos de la carpeta de tablas, del más viejo al más nuevo.
std::vector<CopiaGuardada> ListarCopias(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
