#pragma once
// Terminar o deshacer lo que dice el diario de una confirmación: un solo
// camino, el mismo cuando falla un renombre mientras se confirma y cuando
// se encuentra el diario al abrir la carpeta. Sólo cambia quién sabe qué
// renombres están hechos: en vivo, quien los hacía; al abrir, el disco.
//
// Se termina si todos los renombres están hechos y nadie decidió deshacer;
// si no, se apunta "deshaciendo" (si hay renombres que deshacer y aún no se
// había apuntado), lo sustituido vuelve a lo de antes y se quita lo que
// sobra. El diario, lo último.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/ficheros/RecuperacionHecha.h"

namespace molvaren {

class RodajeDiario {
public:
    enum class Fase {
        Marca,       // apuntar "deshaciendo": nada deshecho aún
        Renombres,   // volver a poner lo de antes: puede quedar a medias
        Limpieza,    // lo de antes ya está (o lo nuevo, al terminar): sólo sobra algo
    };

    // `diario`: el de la carpeta (ya leído, o el que se está escribiendo).
    RodajeDiario(DiarioConfirmacion& diario, std::filesystem::path carpeta);

    // En vivo: cuántas sustituciones (en su orden) ya se hicieron; las demás
    // no. Quien las hizo sabe que son suyas, así que un fichero nuevo sin
    // anterior se quita aunque no quede prueba de ello en el disco.
    void RenombresHechos(std::size_t n) { hechos_ = n; }
    // En vivo: el diario está abierto para añadirle; se cierra antes de
    // borrarlo.
    void DiarioAbierto(FicheroAbierto* diario) { abierto_ = diario; }
    // En vivo: antes de tocar la sustitución i (soltar su fichero nuevo).
    void AntesDeTocar(std::function<void(std::size_t)> f) { antesDeTocar_ = std::move(f); }

    // Termina (true) o deshace (false). Lanza lo que falle; Fase() y Paso()
    // dicen dónde se quedó, y el diario sigue en la carpeta.
    bool Rodar();

    Fase FaseActual() const { return fase_; }
    // Al terminar: lo que se estaba haciendo, para el aviso.
    PasoLimpieza Paso() const { return paso_; }
    // Al terminar: el conjunto de copias ya tiene su nombre.
    bool CopiaNombrada() const { return copiaNombrada_; }
    // Al abrir: ficheros nuevos sin anterior que sólo su identidad decía
    // nuestros, apartados sin borrar, y restos de fuera que no se dejaron
    // quitar. Para contarlo.
    const std::vector<RecuperacionHecha::Apartado>& Apartados() const { return apartados_; }
    const std::vector<std::filesystem::path>& NoQuitados() const { return noQuitados_; }

private:
    bool Vivo() const { return hechos_.has_value(); }
    bool Hecha(std::size_t i) const;
    bool Enlazado(const DiarioConfirmacion::Sustitucion& s) const;
    bool ConjuntoNuestro() const;
    void Quitar(const std::filesystem::path& f);
    void VolcarCarpetas(bool deFueraSinFallar);
    void QuitarDiario();
    void Terminar();
    void Deshacer();

    DiarioConfirmacion& d_;
    std::filesystem::path carpeta_;
    std::optional<std::size_t> hechos_;
    FicheroAbierto* abierto_ = nullptr;
    std::function<void(std::size_t)> antesDeTocar_;
    Fase fase_ = Fase::Marca;
    PasoLimpieza paso_ = PasoLimpieza::Ninguno;
    bool copiaNombrada_ = false;
    std::vector<RecuperacionHecha::Apartado> apartados_;
    std::vector<std::filesystem::path> noQuitados_;
};

} // namespace molvaren
