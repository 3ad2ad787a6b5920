#pragma once
// La carpeta de tablas de una ejecución. Todo o nada: las tablas se cargan y
// cambian en memoria, y sólo Confirmar() las escribe en disco, todas juntas
// y con diario (common/ficheros/Confirmacion.h): si la ejecución se para
// antes por un error, o la confirmación falla o se corta, los ficheros quedan
// como estaban.
// Mientras el objeto vive, las tablas abiertas están bloqueadas frente a
// cualquier otro programa (BloqueoTabla.h).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/ContenidoCopia.h"
#include "common/ficheros/RecuperacionHecha.h"
#include "common/ficheros/Transaccion.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"

namespace molvaren {

// Carpeta de tablas: MOLVAREN_KTEMP si está definida; si no, C:\KTEMP en
// Windows y $WINEPREFIX/drive_c/KTEMP (por omisión ~/.wine) en los demás.
std::filesystem::path CarpetaTablasPorOmision();

// ¿Hay en la carpeta un fichero NOMBRE.DBF, en cualquier combinación de
// mayúsculas? No abre ni bloquea nada; una carpeta que falta da falso.
bool ExisteTabla(const std::filesystem::path& carpeta, const std::string& nombre);

// Si en la carpeta quedó una confirmación cortada, la termina o la deshace
// (como al abrir una BaseTablas) y devuelve lo que hizo. nullopt si no
// había nada o la carpeta no existe. Lanza ErrorMolvaren si no puede.
std::optional<RecuperacionHecha> ArreglarCarpetaTablas(const std::filesystem::path& carpeta);

// Antes de los diálogos: lanza ErrorMolvaren, con el mismo mensaje que al
// abrirla, si otro programa tiene alguna de estas tablas (las que no
// existen no cuentan). No deja nada bloqueado mientras el usuario decide.
void ComprobarTablasLibres(const std::filesystem::path& carpeta, const std::vector<std::string>& nombres);

class BaseTablas {
public:
    // Lanza ErrorMolvaren si la carpeta no existe. Si quedó una confirmación
    // cortada, la termina o la deshace antes de nada (Recuperacion()).
    // Con una transacción propia, que confirma Confirmar().
    explicit BaseTablas(std::filesystem::path carpeta);
    // Participante de `transaccion` (de la carpeta `carpeta`), que vive más
    // que la base: las tablas se confirman con lo demás que se le una (el
    // documento resultado, FicheroReservado) y comparten su cerrojo de la
    // carpeta.
    BaseTablas(std::filesystem::path carpeta, Transaccion& transaccion);
    ~BaseTablas();
    BaseTablas(const BaseTablas&) = delete;
    BaseTablas& operator=(const BaseTablas&) = delete;

    const std::filesystem::path& Carpeta() const;

    // Tira la tabla de trabajo y la crea vacía con su disposición; al
    // confirmar se borra además su .MDX si quedaba alguno.
    Tabla& Recrear(const std::string& nombre);

    // La tabla tal como está (en memoria si ya se abrió en esta ejecución; si
    // no, leída del fichero). Sirve también para SOLUC. El nombre del fichero
    // se busca sin distinguir mayúsculas. Lanza ErrorMolvaren si no existe,
    // no es una tabla o la tiene otro programa.
    Tabla& Abrir(const std::string& nombre);

    // Sólo lectura, fila a fila y sin cargarla entera (SOLUC): la tabla queda
    // en uso exclusivo mientras viva la base. Mismos errores que Abrir.
    LectorDbf& Recorrer(const std::string& nombre);

    // ¿Existe el fichero de la tabla (sin distinguir mayúsculas), o la tiene ya
    // esta ejecución abierta o recreada?
    bool Existe(const std::string& nombre) const;

    // Un fichero que no es una tabla, ya escrito y volcado por otro en un
    // temporal junto a `destino`, con el nombre de NombreJunto(destino,
    // "nuevo"), entra en la próxima confirmación; desde ahora es de la base:
    // lo pone en su sitio o lo borra. `nombre` es para los mensajes. (El
    // documento resultado de la exportación se une a la transacción por su
    // cuenta, con FicheroReservado.)
    void ConfirmarTambien(const std::filesystem::path& destino, const std::filesystem::path& temporal,
                          std::string nombre);

    // Un fichero pequeño de la carpeta de tablas que no es una tabla (el
    // centro de las tablas), con su contenido entero: se escribe en la
    // próxima confirmación, con las tablas. `fichero`: sólo el nombre.
    void EscribirTambien(const std::string& fichero, std::string contenido, std::string nombre);

    // Para la lista de copias de seguridad: el sentido de la ejecución y su
    // documento (Transaccion::Describir).
    void DescribirEjecucion(SentidoEjecucion sentido, const std::filesystem::path& documento);

    // Confirma su transacción (Transaccion::Confirmar): escribe todas las
    // tablas recreadas o cambiadas, los ficheros de ConfirmarTambien y lo de
    // los demás participantes, todo o nada; lo que sustituye o borra queda en un
    // conjunto de copias de seguridad de la carpeta (CopiasDeSeguridad.h). Lanza ErrorMolvaren si no puede, con los
    // ficheros como estaban (ErrorConfirmacionPendiente si hasta que se abra
    // otra vez la carpeta no lo estarán).
    void Confirmar();

    // Tras Confirmar: el nombre del conjunto de copias de seguridad con lo
    // que había antes; vacío si no había nada que guardar.
    const std::string& CopiaGuardada() const;

    // Tras Confirmar: lo que falló con las tablas ya escritas (la limpieza,
    // la copia de seguridad, la poda), para que el usuario lo sepa.
    const std::vector<AvisoConfirmacion>& Avisos() const;

    // Lo que se hizo con la confirmación cortada que se arregló al abrir la
    // carpeta, si la había.
    const std::optional<RecuperacionHecha>& Recuperacion() const;

    // Tablas tocadas en esta ejecución, para informar de lo escrito.
    std::vector<std::string> NombresAbiertos() const;

private:
    BaseTablas(const std::filesystem::path& carpeta, Transaccion* transaccion);

    struct Datos;
    std::unique_ptr<Datos> d_;
};

} // namespace molvaren
