/*
 * Small text helpers for the report: day names, when a session takes place, counted nouns, the
 * mark and CSS class of each session state, and grid anchor ids.
 */
#include "informe/TextosInforme.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

const char* NombreDia(int dia)
{
    static const char* const nombres[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    // Any day outside 0 to `kDiasSemana` − 1, such as 7, gets a generic text instead of an
    // out-of-range read.
    return dia >= 0 && dia < kDiasSemana ? nombres[dia] : "día desconocido";
}

std::string CuandoSesion(const AnalisisInforme& a, const SesionHorario& s)
{
    // Day names are UTF-8 literals, while the hours are vocabulary texts converted from
    // Windows-1252; the bracket is added if either hour is known.
    std::string t = std::string(NombreDia(s.dia)) + ", " + std::to_string(s.orden) + ".ª sesión";
    const std::string& desde = a.vocabulario.Texto(s.horaDesde);
    const std::string& hasta = a.vocabulario.Texto(s.horaHasta);
    if (!desde.empty() || !hasta.empty())
        t += " (" + Cp1252AUtf8(desde) + "–" + Cp1252AUtf8(hasta) + ")";
    return t;
}

std::string Cuantas(size_t n, const char* una, const char* varias)
{
    return std::to_string(n) + " " + (n == 1 ? una : varias);
}

// Must agree with `ClaseEstado` and the `.n`, `.c` and `.q` styles; `Igual` returns an empty mark,
// and the grids then write a plain `<p>`.
const char* SimboloEstado(EstadoSesion e)
{
    switch (e) {
    case EstadoSesion::Igual:
        return "";
    case EstadoSesion::Nueva:
        return "+";
    case EstadoSesion::OtraHora:
    case EstadoSesion::OtraAula:
        return "~";
    case EstadoSesion::Quitada:
    case EstadoSesion::DeOtraHora:
    case EstadoSesion::DeOtraAula:
        return "−";
    }
    return "";
}

const char* ClaseEstado(EstadoSesion e)
{
    switch (e) {
    case EstadoSesion::Igual:
        return "";
    case EstadoSesion::Nueva:
        return "n";
    case EstadoSesion::OtraHora:
    case EstadoSesion::OtraAula:
        return "c";
    case EstadoSesion::Quitada:
    case EstadoSesion::DeOtraHora:
    case EstadoSesion::DeOtraAula:
        return "q";
    }
    return "";
}

// The prefix letter keeps anchors for a group, a teacher and a room with the same number distinct,
// for example 12 gives g12, p12 and a12.
std::string AnclaGrupo(uint32_t codigo)
{
    return "g" + std::to_string(codigo);
}
std::string AnclaDocente(uint32_t codigo)
{
    return "p" + std::to_string(codigo);
}
std::string AnclaAula(uint32_t codigo)
{
    return "a" + std::to_string(codigo);
}

} // namespace molvaren
