#include "informe/HorariosSemanales.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace molvaren {

namespace {

constexpr uint32_t kNinguna = std::numeric_limits<uint32_t>::max();

// Todo lo que se ve, en su orden: el horario nuevo y lo que se va del
// anterior. `f(aparicion, sesion)` por cada una.
template <typename F>
void Recorrer(const HorarioLeido& nuevo, const HorarioLeido* anterior, const ComparacionHorarios* comparacion, F f)
{
    for (uint32_t i = 0; i < nuevo.sesiones.size(); ++i)
        f(Aparicion{i, false}, nuevo.sesiones[i]);
    if (anterior && comparacion)
        for (uint32_t i = 0; i < anterior->sesiones.size(); ++i)
            if (comparacion->anterior[i] != EstadoSesion::Igual)
                f(Aparicion{i, true}, anterior->sesiones[i]);
}

// El código que pone una sesión en las rejillas de un tipo (0: en ninguna).
uint32_t CodigoEn(TipoRejilla tipo, const SesionHorario& s)
{
    switch (tipo) {
    case TipoRejilla::Grupo:
        return s.ocupacion ? 0u : s.grupo;
    case TipoRejilla::Docente:
        return s.docente;
    case TipoRejilla::Aula:
        return s.ocupacion ? 0u : s.aula;
    }
    return 0;
}

// Quién tiene rejilla de un tipo, en el orden en que se listan (`clave` de
// su código y del curso de su primera sesión). El curso de un grupo es el de
// su primera sesión de la semana.
template <typename Clave>
std::vector<HorarioSemanal> Listar(TipoRejilla tipo, const HorarioLeido& nuevo, const HorarioLeido* anterior,
                                   const ComparacionHorarios* comparacion, size_t tamano,
                                   const NombresInforme& nombres, Clave clave)
{
    // Por código: su primera sesión en orden de documento y la primera de la
    // semana (día, sesión; el horario nuevo antes).
    std::vector<uint32_t> primera(tamano, kNinguna), temprana(tamano, kNinguna);
    std::vector<uint32_t> cursoPrimera(tamano), cursoTemprana(tamano);
    std::vector<std::tuple<uint8_t, int32_t, bool>> momento(tamano);
    std::vector<uint32_t> codigos;
    uint32_t posicion = 0;
    Recorrer(nuevo, anterior, comparacion, [&](const Aparicion& a, const SesionHorario& s) {
        const uint32_t c = CodigoEn(tipo, s);
        ++posicion;
        if (!c)
            return;
        // El curso sólo cuenta en los grupos.
        const auto curso = [&] {
            return tipo != TipoRejilla::Grupo || s.ocupacion ? 0u : nombres.CursoDeGrupo(s.grupo, s.curso);
        };
        const auto m = std::make_tuple(s.dia, s.orden, a.anterior);
        if (primera[c] == kNinguna) {
            primera[c] = posicion;
            cursoPrimera[c] = curso();
            codigos.push_back(c);
        }
        if (temprana[c] == kNinguna || m < momento[c]) {
            temprana[c] = posicion;
            momento[c] = m;
            cursoTemprana[c] = curso();
        }
    });
    std::vector<std::pair<decltype(clave(uint32_t{}, uint32_t{})), uint32_t>> claves;
    claves.reserve(codigos.size());
    for (uint32_t c : codigos)
        claves.emplace_back(clave(c, cursoPrimera[c]), c);
    std::sort(claves.begin(), claves.end());
    std::vector<HorarioSemanal> lista;
    lista.reserve(claves.size());
    for (const auto& [k, c] : claves)
        lista.push_back({c, cursoTemprana[c]});
    return lista;
}

} // namespace

HorariosSemanales ArmarHorarios(const HorarioLeido& nuevo, const HorarioLeido* anterior,
                                const ComparacionHorarios* comparacion, const PlantillaLeida* plantilla,
                                Vocabulario& v, const NombresInforme& nombres)
{
    HorariosSemanales h;
    // Filas: las de la plantilla y las que usa alguna sesión.
    std::map<int32_t, FilaRejilla> filas;
    if (plantilla)
        for (const auto& [clave, tramo] : plantilla->tramos) {
            FilaRejilla& f = filas[clave.second];
            f.orden = clave.second;
            if (!f.desde)
                f = {clave.second, v.Numero(tramo.desde), v.Numero(tramo.hasta)};
        }
    // Las sesiones seguidas suelen ser de la misma fila.
    FilaRejilla* ultima = nullptr;
    Recorrer(nuevo, anterior, comparacion, [&](const Aparicion&, const SesionHorario& s) {
        h.dias[s.dia] = true;
        if (!ultima || ultima->orden != s.orden) {
            ultima = &filas[s.orden];
            ultima->orden = s.orden;
        }
        if (!ultima->desde)
            *ultima = {s.orden, s.horaDesde, s.horaHasta};
    });
    for (const auto& [orden, f] : filas)
        h.filas.push_back(f);
    // De lunes a viernes siempre; el fin de semana, si se usa.
    for (int d = 0; d < 5; ++d)
        h.dias[static_cast<size_t>(d)] = true;

    const size_t tamano = v.Cuantos();
    h.grupos = Listar(TipoRejilla::Grupo, nuevo, anterior, comparacion, tamano, nombres,
                      [&](uint32_t grupo, uint32_t curso) {
                          return std::make_tuple(nombres.Curso(curso), nombres.Codigo(grupo));
                      });
    h.docentes = Listar(TipoRejilla::Docente, nuevo, anterior, comparacion, tamano, nombres,
                        [&](uint32_t dni, uint32_t) { return std::make_tuple(nombres.Docente(dni), nombres.Codigo(dni)); });
    h.aulas = Listar(TipoRejilla::Aula, nuevo, anterior, comparacion, tamano, nombres,
                     [&](uint32_t aula, uint32_t) { return nombres.Codigo(aula); });
    return h;
}

RejillasArmadas ArmarRejillas(const HorariosSemanales& h, TipoRejilla tipo, const HorarioLeido& nuevo,
                              const HorarioLeido* anterior, const ComparacionHorarios* comparacion, size_t tamano)
{
    const std::vector<HorarioSemanal>& lista = h.De(tipo);
    std::vector<uint32_t> puesto(tamano, kNinguna);   // código → su rejilla
    for (uint32_t k = 0; k < lista.size(); ++k)
        puesto[lista[k].codigo] = k;
    // La celda de una sesión: su fila y su día.
    std::vector<int32_t> ordenes;
    for (const FilaRejilla& f : h.filas)
        ordenes.push_back(f.orden);
    const auto celda = [&](const SesionHorario& s) {
        const auto fila =
            static_cast<size_t>(std::lower_bound(ordenes.begin(), ordenes.end(), s.orden) - ordenes.begin());
        return fila * (kDiasSemana + 1) + s.dia;
    };

    // Dos pasadas de ordenación por cuentas, las dos estables: por celda y
    // después por rejilla. Quedan por rejilla, fila y día y, dentro de una
    // celda, en el orden en que se recorren (el horario nuevo primero).
    std::vector<uint32_t> porCelda((ordenes.size() + 1) * (kDiasSemana + 1) + 1, 0);
    RejillasArmadas r;
    r.desde.assign(lista.size() + 1, 0);
    Recorrer(nuevo, anterior, comparacion, [&](const Aparicion&, const SesionHorario& s) {
        if (const uint32_t c = CodigoEn(tipo, s)) {
            ++porCelda[celda(s) + 1];
            ++r.desde[puesto[c] + 1];
        }
    });
    for (size_t k = 1; k < porCelda.size(); ++k)
        porCelda[k] += porCelda[k - 1];
    for (size_t k = 1; k < r.desde.size(); ++k)
        r.desde[k] += r.desde[k - 1];
    std::vector<Aparicion> enCelda(r.desde.back());
    Recorrer(nuevo, anterior, comparacion, [&](const Aparicion& a, const SesionHorario& s) {
        if (CodigoEn(tipo, s))
            enCelda[porCelda[celda(s)]++] = a;
    });
    r.apariciones.resize(enCelda.size());
    std::vector<uint32_t> libre(r.desde.begin(), r.desde.end() - 1);
    for (const Aparicion& a : enCelda) {
        const SesionHorario& s = a.anterior ? anterior->sesiones[a.indice] : nuevo.sesiones[a.indice];
        r.apariciones[libre[puesto[CodigoEn(tipo, s)]]++] = a;
    }
    return r;
}

} // namespace molvaren
