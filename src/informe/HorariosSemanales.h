#pragma once
// Las rejillas semanales de cada grupo, profesor y aula: qué sesiones caen
// en cada una, las del horario nuevo y, si hay comparación, las que se
// quitan o se van a otra hora o aula (para verlas tachadas en su sitio).
// Los grupos van por curso; los profesores, por nombre; las aulas, por código.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "informe/ComparacionHorarios.h"
#include "informe/HorarioLeido.h"
#include "informe/NombresInforme.h"

namespace molvaren {

struct Aparicion {
    uint32_t indice = 0;     // sesión del horario nuevo o del anterior
    bool anterior = false;
};

struct HorarioSemanal {
    uint32_t codigo = 0;
    uint32_t curso = 0;      // sólo en los grupos
    // Sus sesiones en HorariosSemanales::apariciones, por día y sesión.
    size_t desde = 0, hasta = 0;
};

struct FilaRejilla {
    int32_t orden = 0;
    uint32_t desde = 0, hasta = 0;   // horas, números del vocabulario
};

struct HorariosSemanales {
    std::vector<Aparicion> apariciones;
    std::vector<HorarioSemanal> grupos, docentes, aulas;
    // Las mismas filas y días en todas las rejillas: las sesiones de la
    // plantilla y cualquier otra que use alguna sesión.
    std::vector<FilaRejilla> filas;
    std::array<bool, kDiasSemana + 1> dias{};
};

// `anterior` y `comparacion`, los dos o ninguno; `plantilla` puede ser nula.
HorariosSemanales ArmarHorarios(const HorarioLeido& nuevo, const HorarioLeido* anterior,
                                const ComparacionHorarios* comparacion, const PlantillaLeida* plantilla,
                                Vocabulario& vocabulario, const NombresInforme& nombres);

} // namespace molvaren
