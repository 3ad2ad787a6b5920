/*
 * Finds the points a schedule should be checked for before upload. Three clash kinds come from
 * grouping the sessions that share a code, day and slot (`PorHueco`) and testing each group. These
 * are followed by per-session checks for a missing teacher, a missing room and slots outside the
 * template grid. Points are appended in that order, so `puntos` comes out grouped by type and, for
 * clashes, sorted by code, day and slot. Each point keeps indices into `h.sesiones`, and its day
 * and slot are those of its first session.
 */
#include "informe/PuntosRevision.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace molvaren {

namespace {

using Indices = std::vector<uint32_t>;

// Las sesiones que cumplen `entra`, agrupadas por (código, día, sesión);
// cada grupo de dos o más pasa por `revisar`.
template <typename Codigo, typename Entra, typename Revisar>
void PorHueco(const std::vector<SesionHorario>& s, Codigo codigo, Entra entra, Revisar revisar)
{
    // Only indices are sorted; `stable_sort` keeps sessions with the same key in document order,
    // so a point lists them as they appear in the file.
    Indices v;
    for (uint32_t i = 0; i < s.size(); ++i)
        if (entra(s[i]))
            v.push_back(i);
    const auto clave = [&](uint32_t i) { return std::make_tuple(codigo(s[i]), s[i].dia, s[i].orden); };
    std::stable_sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) { return clave(a) < clave(b); });
    // Scans runs of equal keys: with keys A, A, B, the run [0, 2) goes to `revisar` and B, being
    // alone, is skipped.
    for (size_t i = 0; i < v.size();) {
        size_t j = i + 1;
        while (j < v.size() && clave(v[j]) == clave(v[i]))
            ++j;
        if (j - i > 1)
            revisar(Indices(v.begin() + static_cast<std::ptrdiff_t>(i), v.begin() + static_cast<std::ptrdiff_t>(j)));
        i = j;
    }
}

template <typename Rasgo>
size_t Distintos(const std::vector<SesionHorario>& s, const Indices& v, Rasgo rasgo)
{
    // `decltype` is unevaluated, so `s[0]` is never read; the result is the number of distinct
    // trait values among the indices in `v`.
    std::set<decltype(rasgo(s[0]))> vistos;
    for (uint32_t i : v)
        vistos.insert(rasgo(s[i]));
    return vistos.size();
}

} // namespace

size_t PuntosRevision::Cuantos(TipoPunto tipo) const
{
    return static_cast<size_t>(
        std::count_if(puntos.begin(), puntos.end(), [&](const PuntoRevision& p) { return p.tipo == tipo; }));
}

PuntosRevision BuscarPuntosRevision(const HorarioLeido& h, const HorarioLeido& rejilla, const Vocabulario& voc)
{
    PuntosRevision r;
    const auto& s = h.sesiones;
    // Single-session points pass code 0, and their day and slot come from that one session.
    const auto anotar = [&](TipoPunto tipo, uint32_t codigo, const Indices& v) {
        r.puntos.push_back({tipo, codigo, s[v[0]].dia, s[v[0]].orden, v});
    };

    // Profesor: dos sesiones a la vez que no son la misma clase (otro grupo,
    // otra materia u otra aula).
    PorHueco(
        s, [](const SesionHorario& x) { return x.docente; }, [](const SesionHorario& x) { return x.docente != 0; },
        [&](const Indices& v) {
            // Repeated identical tuples count once, so the same class entered twice is not a
            // clash; any difference in occupation, group, content or room is.
            if (Distintos(s, v, [](const SesionHorario& x) {
                    return std::make_tuple(x.ocupacion, x.grupo, x.contenido, x.aula);
                }) > 1)
                anotar(TipoPunto::ProfesorEnDosSitios, s[v[0]].docente, v);
        });
    PorHueco(
        s, [](const SesionHorario& x) { return x.aula; }, [](const SesionHorario& x) { return x.aula != 0; },
        [&](const Indices& v) {
            // Sessions without a teacher do not count as a second teacher, but when there is a
            // clash the point still lists every session in the slot.
            Indices conProfesor;
            for (uint32_t i : v)
                if (s[i].docente)
                    conProfesor.push_back(i);
            if (!conProfesor.empty() && Distintos(s, conProfesor, [](const SesionHorario& x) { return x.docente; }) > 1)
                anotar(TipoPunto::AulaConDosProfesores, s[v[0]].aula, v);
        });
    // Occupations and group 0 are left out; two different contents in the same group slot make a
    // `Desdoble` point.
    PorHueco(
        s, [](const SesionHorario& x) { return x.grupo; },
        [](const SesionHorario& x) { return !x.ocupacion && x.grupo != 0; },
        [&](const Indices& v) {
            if (Distintos(s, v, [](const SesionHorario& x) { return x.contenido; }) > 1)
                anotar(TipoPunto::Desdoble, s[v[0]].grupo, v);
        });

    // Occupations are exempt; every other session without a teacher or room gets its own point.
    for (uint32_t i = 0; i < s.size(); ++i)
        if (!s[i].ocupacion && s[i].docente == 0)
            anotar(TipoPunto::SinDni, 0, {i});
    for (uint32_t i = 0; i < s.size(); ++i)
        if (!s[i].ocupacion && s[i].aula == 0)
            anotar(TipoPunto::SinCodigoAula, 0, {i});

    // Fuera de la rejilla: el día y la sesión no están en la plantilla de la
    // sesión. Sin ninguna rejilla conocida no se puede decir.
    const HorarioLeido& conRejilla = h.plantillas.empty() ? rejilla : h;
    // `sinRejilla` is true both when there are no templates at all and when none has slots; in
    // that case the out-of-grid check is skipped entirely.
    r.sinRejilla = std::none_of(conRejilla.plantillas.begin(), conRejilla.plantillas.end(),
                                [](const PlantillaLeida& p) { return !p.tramos.empty(); });
    if (!r.sinRejilla) {
        // Caches the lookup per template number, so the text lookup runs once for each distinct
        // template; a null result is cached too.
        std::map<uint32_t, const PlantillaLeida*> plantillas;   // por número del vocabulario
        for (uint32_t i = 0; i < s.size(); ++i) {
            auto it = plantillas.find(s[i].plantilla);
            if (it == plantillas.end())
                it = plantillas.emplace(s[i].plantilla, conRejilla.Plantilla(voc.Texto(s[i].plantilla))).first;
            // An unknown template (null) puts every one of its sessions outside the grid.
            if (!it->second || !it->second->tramos.count({s[i].dia, s[i].orden}))
                anotar(TipoPunto::FueraDeRejilla, 0, {i});
        }
    }
    return r;
}

} // namespace molvaren
