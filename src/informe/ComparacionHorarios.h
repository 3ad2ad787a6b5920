#pragma once
// El horario nuevo frente al que tiene ITACA (el del documento de origen):
// cada sesión igual, nueva, quitada, cambiada de hora (mismo grupo, materia
// y profesor a otra hora) o de aula (misma hora, otra aula); y lo que cambia
// para cada grupo y cada profesor, los que más cambian primero.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "informe/HorarioLeido.h"

namespace molvaren {

enum class EstadoSesion : uint8_t {
    Igual,
    Nueva,
    Quitada,      // sólo en el horario anterior
    OtraHora,     // en el nuevo: la misma clase, a otra hora
    DeOtraHora,   // en el anterior: la clase que se ha ido a otra hora
    OtraAula,     // en el nuevo: la misma clase a la misma hora, en otra aula
    DeOtraAula    // en el anterior: lo mismo, su aula de antes
};

struct CuentaCambios {
    size_t iguales = 0, nuevas = 0, quitadas = 0, otraHora = 0, otraAula = 0;
    size_t Cambios() const { return nuevas + quitadas + otraHora + otraAula; }
};

struct CambiosDe {
    uint32_t codigo = 0;            // grupo o docente
    CuentaCambios cuenta;
    bool desaparece = false;        // tenía horario y ya no tiene ninguna sesión
};

struct ComparacionHorarios {
    std::vector<EstadoSesion> nuevo;      // por sesión del horario nuevo
    std::vector<EstadoSesion> anterior;   // por sesión del anterior
    CuentaCambios total;
    // Sólo los que cambian: primero los que se quedan sin horario, después
    // los de más cambios.
    std::vector<CambiosDe> grupos, docentes;
    size_t gruposSinCambios = 0, docentesSinCambios = 0;
};

ComparacionHorarios CompararHorarios(const HorarioLeido& nuevo, const HorarioLeido& anterior);

} // namespace molvaren
