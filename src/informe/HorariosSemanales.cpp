#include "informe/HorariosSemanales.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <set>
#include <tuple>

namespace molvaren {

namespace {

const SesionHorario& De(const HorarioLeido& nuevo, const HorarioLeido* anterior, const Aparicion& a)
{
    return a.anterior ? anterior->sesiones[a.indice] : nuevo.sesiones[a.indice];
}

} // namespace

HorariosSemanales ArmarHorarios(const HorarioLeido& nuevo, const HorarioLeido* anterior,
                                const ComparacionHorarios* comparacion, const PlantillaLeida* plantilla,
                                Vocabulario& v, const NombresInforme& nombres)
{
    HorariosSemanales h;
    // Todo lo que se ve: el horario nuevo y lo que se va del anterior.
    std::vector<Aparicion> todas;
    todas.reserve(nuevo.sesiones.size());
    for (uint32_t i = 0; i < nuevo.sesiones.size(); ++i)
        todas.push_back({i, false});
    if (anterior && comparacion)
        for (uint32_t i = 0; i < anterior->sesiones.size(); ++i)
            if (comparacion->anterior[i] != EstadoSesion::Igual)
                todas.push_back({i, true});

    // Filas: las de la plantilla y las que usa alguna sesión.
    std::map<int32_t, FilaRejilla> filas;
    if (plantilla)
        for (const auto& [clave, tramo] : plantilla->tramos) {
            FilaRejilla& f = filas[clave.second];
            f.orden = clave.second;
            if (!f.desde)
                f = {clave.second, v.Numero(tramo.desde), v.Numero(tramo.hasta)};
        }
    for (const Aparicion& a : todas) {
        const SesionHorario& s = De(nuevo, anterior, a);
        h.dias[s.dia] = true;
        FilaRejilla& f = filas[s.orden];
        f.orden = s.orden;
        if (!f.desde)
            f = {s.orden, s.horaDesde, s.horaHasta};
    }
    for (const auto& [orden, f] : filas)
        h.filas.push_back(f);
    // De lunes a viernes siempre; el fin de semana, si se usa.
    for (int d = 0; d < 5; ++d)
        h.dias[static_cast<size_t>(d)] = true;

    // Cada tipo de rejilla: las apariciones que le tocan, ordenadas por su
    // código (en el orden en que se listan), día y sesión. El orden de los
    // códigos se calcula una vez por código, no en cada comparación.
    const auto armar = [&](std::vector<HorarioSemanal>& destino, auto codigo, auto clave) {
        const size_t inicio = h.apariciones.size();
        std::unordered_map<uint32_t, uint32_t> puesto;   // código → su puesto en la lista
        for (const Aparicion& a : todas)
            if (const uint32_t c = codigo(De(nuevo, anterior, a))) {
                h.apariciones.push_back(a);
                puesto.emplace(c, 0);
            }
        std::vector<std::pair<decltype(clave(uint32_t{}, uint32_t{})), uint32_t>> claves;
        for (const Aparicion& a : todas) {
            const SesionHorario& s = De(nuevo, anterior, a);
            if (const uint32_t c = codigo(s); c && puesto[c] == 0) {
                puesto[c] = 1;
                claves.emplace_back(clave(c, s.ocupacion ? 0 : nombres.CursoDeGrupo(s.grupo, s.curso)), c);
            }
        }
        std::sort(claves.begin(), claves.end());
        for (uint32_t n = 0; n < claves.size(); ++n)
            puesto[claves[n].second] = n;
        const auto completa = [&](const Aparicion& a) {
            const SesionHorario& s = De(nuevo, anterior, a);
            return std::make_tuple(puesto[codigo(s)], s.dia, s.orden, a.anterior);
        };
        std::stable_sort(h.apariciones.begin() + static_cast<std::ptrdiff_t>(inicio), h.apariciones.end(),
                         [&](const Aparicion& x, const Aparicion& y) { return completa(x) < completa(y); });
        for (size_t i = inicio; i < h.apariciones.size();) {
            const SesionHorario& s = De(nuevo, anterior, h.apariciones[i]);
            size_t j = i + 1;
            while (j < h.apariciones.size() && codigo(De(nuevo, anterior, h.apariciones[j])) == codigo(s))
                ++j;
            destino.push_back({codigo(s), s.ocupacion ? 0 : nombres.CursoDeGrupo(s.grupo, s.curso), i, j});
            i = j;
        }
    };
    armar(
        h.grupos, [](const SesionHorario& s) { return s.ocupacion ? 0u : s.grupo; },
        [&](uint32_t grupo, uint32_t curso) { return std::make_tuple(nombres.Curso(curso), nombres.Codigo(grupo)); });
    armar(
        h.docentes, [](const SesionHorario& s) { return s.docente; },
        [&](uint32_t dni, uint32_t) { return std::make_tuple(nombres.Docente(dni), nombres.Codigo(dni)); });
    armar(
        h.aulas, [](const SesionHorario& s) { return s.ocupacion ? 0u : s.aula; },
        [&](uint32_t aula, uint32_t) { return std::make_tuple(nombres.Codigo(aula), std::string()); });
    return h;
}

} // namespace molvaren
