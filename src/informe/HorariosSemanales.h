#pragma once
// Las rejillas semanales de cada grupo, profesor y aula: qué sesiones caen
// en cada una, las del horario nuevo y, si hay comparación, las que se
// quitan o se van a otra hora o aula (para verlas tachadas en su sitio).
// Los grupos van por curso; los profesores, por nombre; las aulas, por código.
// Al analizar sólo se decide quién tiene rejilla y en qué orden; lo que va
// en cada una se arma al escribirla, un tipo cada vez, para no tener en
// memoria las tres clases de rejillas a la vez.
#include <array>
#include <cstdint>
#include <vector>

#include "informe/ComparacionHorarios.h"
#include "informe/HorarioLeido.h"
#include "informe/NombresInforme.h"

namespace molvaren {

enum class TipoRejilla : uint8_t { Grupo, Docente, Aula };

struct Aparicion {
    uint32_t indice = 0;     // sesión del horario nuevo o del anterior
    bool anterior = false;
};

struct HorarioSemanal {
    uint32_t codigo = 0;
    uint32_t curso = 0;      // sólo en los grupos
};

struct FilaRejilla {
    int32_t orden = 0;
    uint32_t desde = 0, hasta = 0;   // horas, números del vocabulario
};

struct HorariosSemanales {
    std::vector<HorarioSemanal> grupos, docentes, aulas;
    // Las mismas filas y días en todas las rejillas: las sesiones de la
    // plantilla y cualquier otra que use alguna sesión.
    std::vector<FilaRejilla> filas;
    std::array<bool, kDiasSemana + 1> dias{};

    const std::vector<HorarioSemanal>& De(TipoRejilla tipo) const
    {
        return tipo == TipoRejilla::Grupo ? grupos : tipo == TipoRejilla::Docente ? docentes : aulas;
    }
};

// Lo que va en las rejillas de un tipo: las de la rejilla k-ésima están en
// apariciones[desde[k], desde[k + 1]), por fila, día y, en una misma celda,
// las del horario nuevo primero, en orden de documento.
struct RejillasArmadas {
    std::vector<Aparicion> apariciones;
    std::vector<uint32_t> desde;   // una más que rejillas
};

// `anterior` y `comparacion`, los dos o ninguno; `plantilla` puede ser nula.
HorariosSemanales ArmarHorarios(const HorarioLeido& nuevo, const HorarioLeido* anterior,
                                const ComparacionHorarios* comparacion, const PlantillaLeida* plantilla,
                                Vocabulario& vocabulario, const NombresInforme& nombres);

RejillasArmadas ArmarRejillas(const HorariosSemanales& horarios, TipoRejilla tipo, const HorarioLeido& nuevo,
                              const HorarioLeido* anterior, const ComparacionHorarios* comparacion,
                              size_t tamanoVocabulario);

} // namespace molvaren
