#include "informe/ComparacionHorarios.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace molvaren {

namespace {

using Indices = std::vector<uint32_t>;

Indices Todas(size_t n)
{
    Indices v(n);
    std::iota(v.begin(), v.end(), 0u);
    return v;
}

// La clase sin hora ni aula: lo que una sesión cambiada de hora conserva.
auto Clase(const SesionHorario& s)
{
    return std::tie(s.ocupacion, s.grupo, s.contenido, s.docente);
}
auto ClaseYHora(const SesionHorario& s)
{
    return std::tuple_cat(Clase(s), std::tie(s.dia, s.orden));
}
auto Completa(const SesionHorario& s)
{
    return std::tuple_cat(ClaseYHora(s), std::tie(s.aula));
}

// Empareja, una a una, las sesiones de `a` y de `b` con la misma clave y
// les da su estado; las que quedan sin pareja siguen en `a` y `b`, en su
// orden. `a` y `b` ya van ordenadas por `clave`.
template <typename Clave>
void Emparejar(const std::vector<SesionHorario>& sa, Indices& a, std::vector<EstadoSesion>& ea, EstadoSesion estadoA,
               const std::vector<SesionHorario>& sb, Indices& b, std::vector<EstadoSesion>& eb, EstadoSesion estadoB,
               Clave clave)
{
    size_t i = 0, j = 0, restoA = 0, restoB = 0;
    while (i < a.size() && j < b.size()) {
        const auto ka = clave(sa[a[i]]);
        const auto kb = clave(sb[b[j]]);
        if (ka < kb) {
            a[restoA++] = a[i++];
        } else if (kb < ka) {
            b[restoB++] = b[j++];
        } else {
            ea[a[i++]] = estadoA;
            eb[b[j++]] = estadoB;
        }
    }
    while (i < a.size())
        a[restoA++] = a[i++];
    while (j < b.size())
        b[restoB++] = b[j++];
    a.resize(restoA);
    b.resize(restoB);
}

void Sumar(CuentaCambios& c, EstadoSesion e, bool delNuevo)
{
    switch (e) {
    case EstadoSesion::Igual:
        c.iguales += delNuevo;
        break;
    case EstadoSesion::Nueva:
        ++c.nuevas;
        break;
    case EstadoSesion::Quitada:
        ++c.quitadas;
        break;
    case EstadoSesion::OtraHora:
        ++c.otraHora;
        break;
    case EstadoSesion::OtraAula:
        ++c.otraAula;
        break;
    case EstadoSesion::DeOtraHora:
    case EstadoSesion::DeOtraAula:
        break;   // contadas por su pareja del horario nuevo
    }
}

// Por número del vocabulario (los códigos son pocos y seguidos): cuenta y
// en qué horario sale.
struct PorCodigo {
    std::vector<CuentaCambios> cuentas;
    std::vector<uint8_t> sale;   // kEnNuevo | kEnAnterior
    static constexpr uint8_t kEnNuevo = 1, kEnAnterior = 2;

    explicit PorCodigo(size_t tamano) : cuentas(tamano), sale(tamano, 0) {}
};

std::vector<CambiosDe> Ordenados(const PorCodigo& p, size_t& sinCambios)
{
    std::vector<CambiosDe> v;
    sinCambios = 0;
    for (uint32_t codigo = 0; codigo < p.sale.size(); ++codigo) {
        if (!p.sale[codigo])
            continue;
        const CuentaCambios& c = p.cuentas[codigo];
        if (c.Cambios() == 0) {
            ++sinCambios;
            continue;
        }
        const bool desaparece = p.sale[codigo] == PorCodigo::kEnAnterior;
        v.push_back({codigo, c, desaparece});
    }
    std::stable_sort(v.begin(), v.end(), [](const CambiosDe& x, const CambiosDe& y) {
        if (x.desaparece != y.desaparece)
            return x.desaparece;
        return x.cuenta.Cambios() > y.cuenta.Cambios();
    });
    return v;
}

} // namespace

ComparacionHorarios CompararHorarios(const HorarioLeido& nuevo, const HorarioLeido& anterior)
{
    ComparacionHorarios r;
    r.nuevo.assign(nuevo.sesiones.size(), EstadoSesion::Nueva);
    r.anterior.assign(anterior.sesiones.size(), EstadoSesion::Quitada);
    const auto& sa = nuevo.sesiones;
    const auto& sb = anterior.sesiones;
    // Una sola ordenación por la clave completa: así quedan juntas las de
    // cada clase y, dentro, por hora y aula. Cada clase se empareja aparte:
    // primero lo igual, después a la misma hora en otra aula y, de lo que
    // queda, a otra hora, en ese orden.
    Indices a = Todas(sa.size());
    Indices b = Todas(sb.size());
    std::stable_sort(a.begin(), a.end(), [&](uint32_t x, uint32_t y) { return Completa(sa[x]) < Completa(sa[y]); });
    std::stable_sort(b.begin(), b.end(), [&](uint32_t x, uint32_t y) { return Completa(sb[x]) < Completa(sb[y]); });
    Indices ca, cb;
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const auto ka = Clase(sa[a[i]]);
        const auto kb = Clase(sb[b[j]]);
        if (ka < kb) {
            ++i;
            continue;
        }
        if (kb < ka) {
            ++j;
            continue;
        }
        ca.clear();
        cb.clear();
        for (; i < a.size() && Clase(sa[a[i]]) == ka; ++i)
            ca.push_back(a[i]);
        for (; j < b.size() && Clase(sb[b[j]]) == kb; ++j)
            cb.push_back(b[j]);
        Emparejar(sa, ca, r.nuevo, EstadoSesion::Igual, sb, cb, r.anterior, EstadoSesion::Igual,
                  [](const SesionHorario& s) { return Completa(s); });
        Emparejar(sa, ca, r.nuevo, EstadoSesion::OtraAula, sb, cb, r.anterior, EstadoSesion::DeOtraAula,
                  [](const SesionHorario& s) { return ClaseYHora(s); });
        Emparejar(sa, ca, r.nuevo, EstadoSesion::OtraHora, sb, cb, r.anterior, EstadoSesion::DeOtraHora,
                  [](const SesionHorario& s) { return Clase(s); });
    }

    uint32_t mayor = 0;
    for (const auto* v : {&sa, &sb})
        for (const SesionHorario& s : *v)
            mayor = std::max({mayor, s.grupo, s.docente});
    PorCodigo grupos(mayor + 1), docentes(mayor + 1);
    const auto contar = [&](const SesionHorario& s, EstadoSesion e, bool delNuevo) {
        Sumar(r.total, e, delNuevo);
        const uint8_t donde = delNuevo ? PorCodigo::kEnNuevo : PorCodigo::kEnAnterior;
        if (!s.ocupacion && s.grupo) {
            Sumar(grupos.cuentas[s.grupo], e, delNuevo);
            grupos.sale[s.grupo] |= donde;
        }
        if (s.docente) {
            Sumar(docentes.cuentas[s.docente], e, delNuevo);
            docentes.sale[s.docente] |= donde;
        }
    };
    for (size_t i = 0; i < sa.size(); ++i)
        contar(sa[i], r.nuevo[i], true);
    for (size_t i = 0; i < sb.size(); ++i)
        contar(sb[i], r.anterior[i], false);
    r.grupos = Ordenados(grupos, r.gruposSinCambios);
    r.docentes = Ordenados(docentes, r.docentesSinCambios);
    return r;
}

} // namespace molvaren
