#pragma once
// Lo que conviene mirar antes de subir un horario: un profesor en dos sitios
// a la vez, un aula con dos profesores a la vez, un grupo con dos materias a
// la vez (lo normal en un desdoble: se listan aparte, no son errores),
// sesiones sin DNI de profesor o sin código de aula de ITACA, y sesiones
// fuera de la rejilla de su plantilla.
#include <cstdint>
#include <vector>

#include "informe/HorarioLeido.h"

namespace molvaren {

enum class TipoPunto : uint8_t {
    ProfesorEnDosSitios,
    AulaConDosProfesores,
    Desdoble,
    SinDni,
    SinCodigoAula,
    FueraDeRejilla
};
constexpr int kTiposPunto = 6;

struct PuntoRevision {
    TipoPunto tipo;
    uint32_t codigo = 0;             // profesor, aula o grupo (0 en los de una sesión)
    uint8_t dia = 0;
    int32_t orden = 0;
    std::vector<uint32_t> sesiones;  // las del horario que se revisa
};

struct PuntosRevision {
    std::vector<PuntoRevision> puntos;   // por tipo, y dentro por código, día y sesión
    // Ninguna plantilla del horario tiene rejilla conocida: no se ha podido
    // mirar qué sesiones quedan fuera.
    bool sinRejilla = false;
    size_t Cuantos(TipoPunto tipo) const;
};

// `rejilla`: el horario de donde salen las plantillas (el mismo o el de
// comparación, si éste no las tiene).
PuntosRevision BuscarPuntosRevision(const HorarioLeido& horario, const HorarioLeido& rejilla,
                                    const Vocabulario& vocabulario);

} // namespace molvaren
