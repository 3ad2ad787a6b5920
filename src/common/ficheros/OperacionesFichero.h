#pragma once
// Las operaciones de fichero con las que una ejecución cambia el disco
// (crear, escribir, volcar, renombrar, borrar, bloquear), todas por aquí:
// así una prueba puede hacer fallar cualquiera de ellas (AntesDeOperacion.h)
// y comprobar que nada queda a medias.
// Los errores son ErrorFichero, con la ruta y la causa del sistema.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

class ErrorFichero : public ErrorMolvaren {
public:
    ErrorFichero(TipoError tipo, const std::string& mensajeUtf8, std::string causa, std::filesystem::path ruta)
        : ErrorMolvaren(tipo, mensajeUtf8, std::move(ruta)), causa_(std::move(causa))
    {
    }
    ErrorFichero(const std::string& mensajeUtf8, std::string causa, bool enUso)
        : ErrorMolvaren(enUso ? TipoError::EnUso : TipoError::General, mensajeUtf8), causa_(std::move(causa))
    {
    }
    // Sólo la causa, sin la ruta ("Permission denied").
    const std::string& Causa() const { return causa_; }
    // Otro programa tiene el fichero abierto o bloqueado.
    bool EnUso() const { return Tipo() == TipoError::EnUso; }

private:
    std::string causa_;
};

// Un fichero abierto por esta capa; se cierra al destruirse. Sus bloqueos
// duran lo que dura él.
class FicheroAbierto {
public:
    FicheroAbierto() = default;
    FicheroAbierto(std::intptr_t manejador, std::filesystem::path ruta);
    ~FicheroAbierto();
    FicheroAbierto(FicheroAbierto&& otro) noexcept;
    FicheroAbierto& operator=(FicheroAbierto&& otro) noexcept;
    FicheroAbierto(const FicheroAbierto&) = delete;
    FicheroAbierto& operator=(const FicheroAbierto&) = delete;

    std::intptr_t Manejador() const { return manejador_; }
    const std::filesystem::path& Ruta() const { return ruta_; }
    void Cerrar();

    static constexpr std::intptr_t Cerrado = -1;

private:
    std::intptr_t manejador_ = Cerrado;
    std::filesystem::path ruta_;
};

// Crea un fichero nuevo para leer y escribir. Falla si ya existe algo con
// ese nombre (también un enlace: nunca escribe a través de uno). Si
// `permisosDe` existe, el fichero nuevo toma sus permisos.
FicheroAbierto CrearFicheroExclusivo(const std::filesystem::path& ruta,
                                     const std::filesystem::path& permisosDe = {});

// Abre un fichero que ya existe para añadirle al final (nunca a través de un
// enlace).
FicheroAbierto AbrirParaAnadir(const std::filesystem::path& ruta);

// Seguir o no un enlace simbólico al abrir: los ficheros propios del
// programa (diario, CONTENIDO, los de una copia de seguridad) no se leen a
// través de uno.
enum class Enlaces { Seguir, NoSeguir };

// Abre un fichero que ya existe sólo para leer, compartiéndolo con quien lo
// tenga abierto. Sin esperar nunca: una tubería, un dispositivo o un socket
// con ese nombre se rechazan (ErrorFichero "no es un fichero normal (es
// una tubería)") antes de leer nada.
FicheroAbierto AbrirParaLeer(const std::filesystem::path& ruta, Enlaces enlaces = Enlaces::Seguir);

// "es una tubería", "es un dispositivo"...: lo que hay en lugar de un
// fichero normal, para los mensajes.
std::string DescribirNoNormal(std::filesystem::file_type tipo);

// Bytes que tiene el fichero ahora; falla si no es un fichero normal.
std::uint64_t TamanoFichero(FicheroAbierto& fichero);

// Lee desde `desde` hasta llenar `largo` bytes o hasta el final del fichero;
// devuelve los bytes leídos.
std::size_t LeerEn(FicheroAbierto& fichero, std::uint64_t desde, void* datos, std::size_t largo);

// Un fichero pequeño entero (diario, INI, marcas); lanza ErrorFichero si no
// se puede leer o mide más de `largoMaximo`. Casi siempre es uno propio del
// programa: por omisión no sigue enlaces.
std::string LeerEntero(const std::filesystem::path& ruta, std::size_t largoMaximo = std::size_t{1} << 24,
                       Enlaces enlaces = Enlaces::NoSeguir);

// Escribe todos los bytes al final de lo ya escrito.
void EscribirTodo(FicheroAbierto& fichero, const void* datos, std::size_t largo);

// Lleva al disco lo escrito en el fichero.
void VolcarFichero(FicheroAbierto& fichero);

// Pide al sistema que empiece ya a llevar al disco lo escrito en ese tramo,
// sin esperar: el volcado del final tiene así menos que esperar. Es sólo un
// aviso, que no cambia lo que se guarda: no falla ni cuenta como operación.
void EmpezarVolcado(FicheroAbierto& fichero, std::uint64_t desde, std::uint64_t largo);

// Lleva al disco los nombres de la carpeta (creaciones, renombres, borrados).
void VolcarCarpeta(const std::filesystem::path& carpeta);

// Pone `origen` en lugar de `destino`, que desaparece si existía, de una vez.
void Renombrar(const std::filesystem::path& origen, const std::filesystem::path& destino);

// ¿Hay que soltar el fichero que se sustituye antes de Renombrar? En Windows
// sí: un nombre no se puede poner encima de un fichero abierto, ni siquiera
// por quien lo abrió compartiendo el borrado. En los demás, no: el bloqueo
// del viejo sigue puesto hasta que el nuevo está en su sitio.
bool SustituirPideSoltarElViejo();

// Falso si no existía.
bool BorrarFichero(const std::filesystem::path& ruta);

// Una carpeta nueva; falla si ya existe algo con ese nombre.
void CrearCarpeta(const std::filesystem::path& ruta);

// Quita una carpeta vacía. Falso si no existía.
bool BorrarCarpeta(const std::filesystem::path& ruta);

// Crea `copia` con el contenido de `origen`: un segundo nombre del mismo
// fichero si el sistema de ficheros lo permite; si no, una copia volcada.
// Si `origen` es un enlace simbólico, copia lo que hay ahora detrás (nunca
// un segundo nombre del enlace); lo que no es un fichero normal, lo rechaza.
void EnlazarOCopiar(const std::filesystem::path& origen, const std::filesystem::path& copia);

// Un segundo nombre para el fichero `origen`, de una vez. Falso si el
// sistema de ficheros no admite dos nombres para un fichero (FAT, exFAT,
// Windows aquí); falla si `nombre` ya existe: nunca pisa nada.
bool SegundoNombre(const std::filesystem::path& origen, const std::filesystem::path& nombre);

// Añade a `destino` todos los bytes de `origen`.
void CopiarContenido(const std::filesystem::path& origen, FicheroAbierto& destino,
                     Enlaces enlaces = Enlaces::Seguir);

// Abre un fichero que ya existe y lo bloquea entero frente a cualquier otro
// programa o apertura; nullopt si otro lo tiene bloqueado o en uso.
std::optional<FicheroAbierto> AbrirBloqueado(const std::filesystem::path& ruta);

// Bloquea entero un fichero recién creado por CrearFicheroExclusivo.
void BloquearCreado(FicheroAbierto& fichero);

// Uso exclusivo de la carpeta entre ejecuciones de este programa; nullopt si
// otra la tiene.
std::optional<FicheroAbierto> BloquearCarpeta(const std::filesystem::path& carpeta);

// Las carpetas propias del programa (las de las copias de seguridad) se
// tratan sin seguir nunca un enlace: se abren sin seguirlo (un enlace con su
// nombre hace fallar la apertura) y lo de dentro se lista, borra y renombra
// respecto a la carpeta abierta.
enum class TipoEntrada { Fichero, Carpeta, Enlace, Otro };
struct EntradaCarpeta {
    std::filesystem::path nombre;
    TipoEntrada tipo;   // el de la entrada misma, no el de lo que señala
};
FicheroAbierto AbrirCarpetaPropia(const std::filesystem::path& ruta);
FicheroAbierto AbrirCarpetaEn(FicheroAbierto& carpeta, const std::filesystem::path& nombre);
std::vector<EntradaCarpeta> ListarCarpeta(FicheroAbierto& carpeta);
// Quita una entrada que no es una carpeta (un enlace, no lo que señala).
// Falso si no existía.
bool BorrarEn(FicheroAbierto& carpeta, const std::filesystem::path& nombre);
// Quita una carpeta vacía de dentro. Falso si no existía.
bool BorrarCarpetaEn(FicheroAbierto& carpeta, const std::filesystem::path& nombre);
void RenombrarEn(FicheroAbierto& carpeta, const std::filesystem::path& de, const std::filesystem::path& a);

// Ruta en UTF-8 para los mensajes.
std::string RutaUtf8(const std::filesystem::path& ruta);

// La misma, entre comillas españolas («ruta»), como la nombran los mensajes.
std::string RutaCitada(const std::filesystem::path& ruta);

// Nombre oculto, que nadie más usa, junto a `destino`:
// ".NOMBRE.<clase>-<proceso>-<azar>", en hexadecimal. Si no cabe en el
// largo de nombre del sistema, se acorta NOMBRE (el del destino no cambia).
std::filesystem::path NombreJunto(const std::filesystem::path& destino, const std::string& clase);

// ¿Es `nombre` (sin carpeta) uno que NombreJunto(destino, clase) puede dar?
bool EsNombreJunto(const std::filesystem::path& nombre, const std::filesystem::path& destino,
                   const std::string& clase);

// ¿Cabe el nombre de `ruta` en el largo de nombre del sistema de ficheros
// de su carpeta?
bool NombreCabe(const std::filesystem::path& ruta);

// Lanza ErrorMolvaren, con un mensaje que lo dice, si el nombre de `ruta` no
// cabe: antes de empezar a escribir nada.
void ExigirNombreQueCabe(const std::filesystem::path& ruta);

// Seguro que no hay nada con ese nombre: no existe, su carpeta no existe o
// el nombre es demasiado largo para existir. Falso si existe o no se puede
// saber.
bool NoEsta(const std::filesystem::path& ruta);

// ¿Hay algo con ese nombre? Un enlace cuenta aunque no lleve a ninguna
// parte. Sólo mira: no cuenta como operación.
bool Existe(const std::filesystem::path& ruta);

// Identidad del fichero, que no cambia al renombrarlo; nullopt si no es un
// fichero o no se puede saber.
std::optional<std::string> IdentidadFichero(const std::filesystem::path& ruta);

// El primero de los ficheros que otro proceso tiene abierto, aunque sea sin
// bloqueos; nullopt si ninguno. (Sólo donde eso no impide ya sustituirlo:
// fuera de Windows.)
std::optional<std::filesystem::path> AbiertoPorOtroProceso(const std::vector<std::filesystem::path>& rutas);

} // namespace molvaren
