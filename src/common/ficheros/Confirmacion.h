#pragma once
// Confirmación todo o nada de varios ficheros a la vez (las tablas de una
// ejecución y, si lo hay, el documento resultado), aunque se corte:
//
// 1. Diario en la carpeta de tablas con lo que se va a hacer, volcado.
// 2. Cada fichero nuevo en un temporal exclusivo junto a su destino,
//    bloqueado y volcado; cada anterior, con un segundo nombre (su copia).
// 3. Marca "renombrando" en el diario; los renombres, en orden.
// 4. El conjunto de copias de seguridad, si se pidió, toma su nombre; se
//    borran las copias, lo que sobra y el diario.
//
// Terminar, o deshacer si un renombre falla, lo hace RodajeDiario: el mismo
// camino que sigue RecuperarConfirmacion cuando el proceso murió y el
// diario se encuentra al abrir la carpeta la próxima vez (la termina si ya
// estaban hechos todos los renombres y nadie decidió deshacer, y si no la
// deshace, apuntándolo antes por si también se corta).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/ContenidoCopia.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/ficheros/RecuperacionHecha.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

// La confirmación falló y tampoco se pudo deshacer del todo: la carpeta
// tiene un diario pendiente que la próxima apertura deja como estaba.
class ErrorConfirmacionPendiente : public ErrorMolvaren {
public:
    using ErrorMolvaren::ErrorMolvaren;
};

class Confirmacion {
public:
    // carpeta: la de tablas, donde va el diario. Quien llama la tiene
    // bloqueada (BloquearCarpeta) mientras dure.
    explicit Confirmacion(std::filesystem::path carpeta);
    ~Confirmacion();
    Confirmacion(const Confirmacion&) = delete;
    Confirmacion& operator=(const Confirmacion&) = delete;

    // Un fichero nuevo para `destino`, que llenará `escribir` (con
    // EscribirTodo). `nombre` es para los mensajes ("la tabla PROFT").
    // `soltarViejo`, si se da, suelta el bloqueo del fichero que se sustituye
    // justo antes de renombrar, donde el sistema lo pide (Windows).
    void Sustituir(const std::filesystem::path& destino, std::string nombre,
                   std::function<void(FicheroAbierto&)> escribir, std::function<void()> soltarViejo = {});

    // Un temporal ya escrito y volcado por otro, junto a su destino y con el
    // nombre de NombreJunto(destino, "nuevo"). Desde ahora es de la
    // confirmación: ella lo pone en su sitio o lo borra.
    void SustituirPorEscrito(const std::filesystem::path& destino, const std::filesystem::path& temporal,
                             std::string nombre);

    // En la carpeta hay ya el diario de una reserva (EscribirReserva): el de
    // esta confirmación lo sustituye de una vez, sin dejar hueco sin diario.
    void TrasReserva() { trasReserva_ = true; }

    // `destino` deja de existir, en la misma confirmación (su anterior se
    // guarda con un segundo nombre hasta el final, como el de una
    // sustitución). Si ya no existe, no hace nada.
    void Quitar(const std::filesystem::path& destino, std::string nombre, std::function<void()> soltarViejo = {});

    // Fichero de la carpeta que sobra cuando todo está en su sitio (.MDX).
    void BorrarAlTerminar(const std::filesystem::path& ruta);

    // Guarda lo que se sustituye o se borra como un conjunto de copias de
    // seguridad de la carpeta (CopiasDeSeguridad.h), en la misma
    // confirmación: si no termina, no queda conjunto; si termina, queda
    // entero. `sentido` y `documento` son para la lista de copias; al
    // restaurar, `copiaRestaurada` es el nombre de la que se vuelve a poner.
    void GuardarCopia(SentidoEjecucion sentido, std::string documento, const std::string& copiaRestaurada = {});
    // Con el sentido ya escrito como lo dirá la lista.
    void GuardarCopia(std::string sentido, std::string documento);

    // ¿No hay nada que escribir ni quitar?
    bool Vacia() const { return entradas_.empty() && borrados_.empty(); }

    // Lanza ErrorMolvaren si no puede, con los ficheros como estaban, o
    // ErrorConfirmacionPendiente si ni siquiera pudo dejarlos así.
    void Ejecutar();

    // Tras Ejecutar: el nombre del conjunto de copias que se guardó (vacío si
    // no había nada de antes que guardar).
    // Sólo si ya tiene ese nombre: un mensaje nunca nombra lo que no existe.
    std::string CopiaGuardada() const { return copiaNombrada_ ? copiaNombre_ : std::string(); }

    // Tras Ejecutar: lo que falló cuando los ficheros nuevos ya estaban en su
    // sitio (la copia de seguridad sin su nombre, la poda, la limpieza). La
    // ejecución ha hecho su trabajo, pero el usuario debe saberlo.
    const std::vector<AvisoConfirmacion>& Avisos() const { return avisos_; }

    // Tras Ejecutar: el fichero que ya está en el sitio de la sustitución
    // número i (en el orden de Sustituir), abierto y bloqueado.
    FicheroAbierto SoltarNuevo(std::size_t i);

private:
    struct Entrada {
        std::filesystem::path destino;
        std::filesystem::path temporal;
        std::filesystem::path copia;
        std::string nombre;
        std::function<void(FicheroAbierto&)> escribir;   // vacía: ya escrito
        std::function<void()> soltarViejo;
        FicheroAbierto nuevo;
        bool quitar = false;            // sin fichero nuevo: el destino desaparece
        bool temporalNuestro = false;   // existe y hay que quitarlo si se deshace
        bool copiaCreada = false;
        // Sin anterior, puesto con un segundo nombre: su temporal sigue hasta
        // el final, como prueba de que el destino es de esta confirmación.
        bool enlazada = false;
    };

    void Preparar();
    void PonerNuevo(Entrada& e);
    void ArmarCopia();
    void QuitarCopiaTemporal() noexcept;
    void DeshacerPreparacion() noexcept;
    bool DeshacerRenombres(std::size_t hechos) noexcept;
    void Terminar() noexcept;
    [[noreturn]] void FallarSustitucion(std::size_t k, const std::string& causa, TipoError tipo);
    std::vector<std::filesystem::path> Carpetas() const;

    std::filesystem::path carpeta_;
    std::vector<Entrada> entradas_;
    std::vector<std::filesystem::path> borrados_;
    DiarioConfirmacion diario_;           // lo que dice el diario escrito
    FicheroAbierto diarioAbierto_;
    bool diarioCreado_ = false;
    bool hecha_ = false;
    bool trasReserva_ = false;
    bool guardarCopia_ = false;
    std::string sentidoCopia_;
    std::string documentoCopia_;
    std::filesystem::path copiaTemporal_;   // vacía: no hay conjunto
    std::string copiaNombre_;
    bool copiaCreada_ = false;
    bool copiaNombrada_ = false;
    std::vector<AvisoConfirmacion> avisos_;
};

// Apunta en el diario de la carpeta, antes de crearlo, el temporal que
// sustituirá a `destino` (un fichero grande que se escribe durante la
// ejecución, como el documento resultado): si el proceso muere mientras
// tanto, la próxima apertura lo quita. La Confirmacion que lo recibe después
// (SustituirPorEscrito, con TrasReserva) pone su diario en lugar de este.
void EscribirReserva(const std::filesystem::path& carpeta, const std::filesystem::path& destino,
                     const std::filesystem::path& temporal);
// Quita el diario de una reserva que no llegó a confirmarse (su temporal ya
// borrado), sólo si sigue siendo el de esa reserva y no el de una
// confirmación posterior. Falso si no pudo: la próxima apertura lo arreglará.
bool QuitarReserva(const std::filesystem::path& carpeta, const std::filesystem::path& destino,
                   const std::filesystem::path& temporal) noexcept;

// ¿Quedó en la carpeta una confirmación cortada?
bool HayConfirmacionPendiente(const std::filesystem::path& carpeta);

// Si quedó una confirmación cortada, la termina o la deshace y devuelve lo
// que hizo; nullopt si no había nada. Quien llama tiene la carpeta
// bloqueada. Lanza ErrorMolvaren si no puede (el diario se queda para otra
// vez).
std::optional<RecuperacionHecha> RecuperarConfirmacion(const std::filesystem::path& carpeta);

} // namespace molvaren
