#include "informe/AnalisisInforme.h"

#include <map>
#include <set>

#include "export/FechaExportacion.h"

namespace molvaren {

std::unique_ptr<AnalisisInforme> AnalizarHorario(const DocumentoItaca& documento, const DocumentoItaca* anterior,
                                                 const CuentaSesiones* omitidas)
{
    auto a = std::make_unique<AnalisisInforme>();
    a->horario = LeerHorario(documento, a->vocabulario);
    if (anterior)
        a->anterior = LeerHorario(*anterior, a->vocabulario);
    const HorarioLeido* otro = a->anterior ? &*a->anterior : nullptr;
    a->nombres.emplace(a->vocabulario, a->horario, otro);
    if (omitidas)
        a->omitidas = *omitidas;
    a->fechaInforme = TextoFechaExportacion();

    // La plantilla más usada por las sesiones; si no hay sesiones, la única
    // que haya.
    std::map<uint32_t, size_t> usos;
    std::set<uint32_t> grupos, docentes, aulas;
    for (const SesionHorario& s : a->horario.sesiones) {
        ++usos[s.plantilla];
        if (!s.ocupacion && s.grupo)
            grupos.insert(s.grupo);
        if (s.docente)
            docentes.insert(s.docente);
        if (!s.ocupacion && s.aula)
            aulas.insert(s.aula);
    }
    a->grupos = grupos.size();
    a->docentes = docentes.size();
    a->aulas = aulas.size();
    size_t masUsos = 0;
    for (const auto& [plantilla, n] : usos)
        if (n > masUsos) {
            masUsos = n;
            a->codigoPlantilla = a->vocabulario.Texto(plantilla);
        }
    const HorarioLeido& conPlantillas = a->horario.plantillas.empty() && otro ? *otro : a->horario;
    if (a->codigoPlantilla.empty() && conPlantillas.plantillas.size() == 1)
        a->codigoPlantilla = conPlantillas.plantillas.front().codigo;
    a->plantilla = conPlantillas.Plantilla(a->codigoPlantilla);

    if (otro)
        a->comparacion = CompararHorarios(a->horario, *otro);
    a->revision = BuscarPuntosRevision(a->horario, otro ? *otro : a->horario, a->vocabulario);
    a->horarios = ArmarHorarios(a->horario, otro, a->comparacion ? &*a->comparacion : nullptr, a->plantilla,
                                a->vocabulario, *a->nombres);
    return a;
}

} // namespace molvaren
