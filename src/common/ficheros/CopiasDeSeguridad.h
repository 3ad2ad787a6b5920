#pragma once
// Las copias de seguridad de una carpeta de tablas: cada confirmación que
// sustituye ficheros guarda los de antes, como un conjunto, en
// .molvaren-copias/<nombre> dentro de la carpeta de tablas (oculta, y una
// carpeta: el anfitrión sólo busca sus tablas). Se arma en una carpeta
// temporal (.nueva-<azar>) que la confirmación renombra al terminar: un
// conjunto está entero o no está. Se guardan los últimos.
//
// El nombre, "NNNNNN-AAAAMMDD-HHMMSS": primero un número que crece con cada
// conjunto, que da el orden aunque el reloj se atrase (fin del horario de
// verano, una corrección); después la fecha y hora, para leerla. Los de
// antes, "AAAAMMDD-HHMMSS[-NNN]", siguen valiendo y van antes que todos.
//
// Nada de esto sigue un enlace: uno donde va una carpeta propia se rechaza.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/ContenidoCopia.h"

namespace molvaren {

// Lo que se dice de un enlace donde va una carpeta propia: el error que se
// lanza y el aviso de la poda que lo encuentra.
std::string TextoCarpetaEnlazada(const std::filesystem::path& ruta);

inline const char* const NombreCarpetaCopias = ".molvaren-copias";
constexpr std::size_t CopiasQueSeGuardan = 10;

struct CopiaGuardada {
    std::string nombre;   // NNNNNN-AAAAMMDD-HHMMSS (o AAAAMMDD-HHMMSS[-NNN])
    ContenidoCopia contenido;
};

// El siguiente al último de la carpeta, con la fecha de ahora (HoraActual,
// hora local). Lanza ErrorMolvaren si no puede leer la carpeta: un número
// repetido desordenaría las copias.
std::string NombreCopiaNueva(const std::filesystem::path& carpetaCopias);
bool EsNombreCopia(const std::string& nombre);
// ¿Se hizo `a` antes que `b`? El orden de las copias, no el de los textos.
bool CopiaAnterior(const std::string& a, const std::string& b);
// La fecha del nombre como se lee: "13/12/2026 12:50:03" (los de antes, con
// " (NNN)" detrás si lo llevan).
std::string FechaCopia(const std::string& nombre);
// ".nueva-<16 hexadecimales>".
std::string TemporalCopiaNuevo();
bool EsTemporalCopia(const std::string& nombre);

// La carpeta de copias, creada si no está. Lanza ErrorMolvaren si es un
// enlace.
void CrearCarpetaCopias(const std::filesystem::path& carpetaTablas);

// Quita un conjunto (sus ficheros y su carpeta); si la carpeta de copias se
// queda vacía, también. Lanza ErrorMolvaren si tiene algo que no es un
// fichero o si él o la carpeta de copias son un enlace.
void QuitarConjuntoCopia(const std::filesystem::path& conjunto);

// La carpeta de copias, si está vacía (una confirmación que no llegó a
// guardar su conjunto).
void QuitarCarpetaCopiasVacia(const std::filesystem::path& carpetaTablas);

// Deja los `guardar` conjuntos más nuevos; nunca quita `recienHecho` ni uno
// posterior. Cada conjunto se aparta primero de la lista (.borrando-<azar>,
// de una vez) y luego se vacía: cortado, no queda uno a medias a la vista, y
// la siguiente poda termina lo apartado. Lo que no se deja quitar (algo que
// no puso Molvaren, permisos) se queda, y se dice: los avisos devueltos.
std::vector<AvisoConfirmacion> PodarCopias(const std::filesystem::path& carpetaTablas, std::size_t guardar,
                                           const std::string& recienHecho) noexcept;

// Los conjuntos de la carpeta de tablas, del más viejo al más nuevo (el
// último hecho, el último). Ninguno si no hay carpeta de copias; lanza
// ErrorMolvaren si no se puede leer o es un enlace.
std::vector<CopiaGuardada> ListarCopias(const std::filesystem::path& carpetaTablas);

} // namespace molvaren
