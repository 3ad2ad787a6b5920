/*
 * Reads an ITACA document into a HorarioLeido: centre data, each template with its grid of (day,
 * order) hours, group sessions then occupation sessions as vocabulary numbers, and the name
 * tables. Session attributes go through Recordados, one set per section, so each distinct value
 * number is turned into a vocabulary number, a day or an order only once. A template named by a
 * grid row but not declared is still added, with an empty description.
 */
#include "informe/HorarioLeido.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace {

// Parses a leading integer with from_chars: "12" gives 12, "3a" gives 3, and empty, non-numeric or
// out-of-range text gives 0.
int32_t Orden(const std::string& texto)
{
    int32_t n = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return r.ec == std::errc() ? n : 0;
}

// Builds "A B, N" from the surnames and first name, dropping separators for missing parts: only a
// first name gives "N", and no first name gives "A B" or whichever surname is present.
std::string NombreDocente(const ElementoItaca& d)
{
    std::string apellidos = LeerAtributo(d, "apellido1");
    const std::string segundo = LeerAtributo(d, "apellido2");
    if (!segundo.empty())
        apellidos += (apellidos.empty() ? "" : " ") + segundo;
    const std::string nombre = LeerAtributo(d, "nombre");
    if (nombre.empty())
        return apellidos;
    return apellidos.empty() ? nombre : apellidos + ", " + nombre;
}

// El nombre en castellano; si falta, el valenciano.
std::string NombreCas(const ElementoItaca& e, const char* cas, const char* val)
{
    std::string n = LeerAtributo(e, cas);
    return n.empty() ? LeerAtributo(e, val) : n;
}

// Lo ya leído de un atributo, por el número de su valor en el documento:
// un horario repite pocos valores muchísimas veces, y así cada uno se
// recorta y se busca en el vocabulario una sola vez.
class Recordados {
public:
    // Keeps the attribute name as a view, so the text must outlive the object; every caller here
    // passes a string literal. The column is looked up once per section.
    Recordados(const SeleccionItaca& seccion, std::string_view nombre)
        : nombre_(nombre), columna_(seccion.Columna(nombre))
    {
    }
    // Indexes the cache by the element's value number in this column; the table grows on demand
    // with kSinLeer, and leer runs only the first time a number is seen, so its result must depend
    // only on the attribute text.
    template <typename Leer>
    uint32_t De(const ElementoItaca& e, Leer leer)
    {
        const uint32_t n = e.NumeroValorEn(columna_);
        if (n >= hechos_.size())
            hechos_.resize(n + 1, kSinLeer);
        if (hechos_[n] == kSinLeer)
            hechos_[n] = leer(LeerAtributo(e, nombre_));
        return hechos_[n];
    }

private:
    static constexpr uint32_t kSinLeer = 0xFFFFFFFF;
    std::string_view nombre_;
    size_t columna_;
    std::vector<uint32_t> hechos_;
};

} // namespace

// Position of the single letter in LMXJVSD, so "X" gives 2; an empty, longer or unknown text gives
// kDiaDesconocido.
int DiaDeLetra(std::string_view letra)
{
    static const std::string_view letras = "LMXJVSD";
    if (letra.size() != 1)
        return kDiaDesconocido;
    const size_t p = letras.find(letra[0]);
    return p == std::string_view::npos ? kDiaDesconocido : static_cast<int>(p);
}

const char* LetraDeDia(int dia)
{
    static const char* const letras[] = {"L", "M", "X", "J", "V", "S", "D", "?"};
    // Any day outside 0..6, including kDiaDesconocido itself, maps to the trailing "?".
    return letras[dia >= 0 && dia <= kDiasSemana ? dia : kDiasSemana];
}

// Counts grid rows per day, including the unknown-day slot that DiaDeLetra can produce, and
// returns the busiest day's count: 6 on Monday and 7 on Tuesday gives 7; no rows gives 0.
int PlantillaLeida::SesionesPorDia() const
{
    std::array<int, kDiasSemana + 1> porDia{};
    for (const auto& [clave, tramo] : tramos)
        ++porDia[static_cast<size_t>(clave.first)];
    return *std::max_element(porDia.begin(), porDia.end());
}

const PlantillaLeida* HorarioLeido::Plantilla(const std::string& codigo) const
{
    for (const PlantillaLeida& p : plantillas)
        if (p.codigo == codigo)
            return &p;
    return nullptr;
}

HorarioLeido LeerHorario(const DocumentoItaca& documento, Vocabulario& v)
{
    HorarioLeido h;
    // Only the first centro element is read; without one these fields stay empty.
    if (const SeleccionItaca raiz = documento.Seleccionar("/centro"); !raiz.empty()) {
        h.centro = LeerAtributo(raiz.front(), "codigo");
        h.denominacion = LeerAtributo(raiz.front(), "denominacion");
        h.curso = LeerAtributo(raiz.front(), "curso");
        h.fecha = LeerAtributo(raiz.front(), "fecha_exportacion");
    }
    for (const ElementoItaca p : documento.Seleccionar("/centro/plantillas_horario/plantilla_horario"))
        h.plantillas.push_back({LeerAtributo(p, "codigo"), NombreCas(p, "descripcion_cas", "descripcion_val"), {}});
    for (const ElementoItaca s : documento.Seleccionar("/centro/sesiones_horario/sesion_horario")) {
        const std::string plantilla = LeerAtributo(s, "plantilla");
        auto it = std::find_if(h.plantillas.begin(), h.plantillas.end(),
                               [&](const PlantillaLeida& p) { return p.codigo == plantilla; });
        // A grid row naming an undeclared template adds it with no description; it then points at
        // the new last element because push_back may have invalidated the old iterator.
        if (it == h.plantillas.end()) {
            h.plantillas.push_back({plantilla, "", {}});
            it = h.plantillas.end() - 1;
        }
        // A later row with the same day and order overwrites the hours of an earlier one.
        it->tramos[{DiaDeLetra(LeerAtributo(s, "dia_semana")), Orden(LeerAtributo(s, "sesion_orden"))}] =
            TramoRejilla{LeerAtributo(s, "hora_desde"), LeerAtributo(s, "hora_hasta")};
    }

    // Cada atributo con sus valores ya leídos, uno por sección: los números
    // de valor son de cada ruta.
    struct Atributos {
        explicit Atributos(const SeleccionItaca& s, const char* atributoContenido)
            : docente(s, "docente"), plantilla(s, "plantilla"), dia(s, "dia_semana"), orden(s, "sesion_orden"),
              desde(s, "hora_desde"), hasta(s, "hora_hasta"), grupo(s, "grupo"), curso(s, "curso"),
              contenido(s, atributoContenido), aula(s, "aula")
        {
        }
        Recordados docente, plantilla, dia, orden, desde, hasta, grupo, curso, contenido, aula;
    };
    const auto numero = [&](const std::string& t) { return v.Numero(t); };
    const auto comun = [&](Atributos& r, const ElementoItaca& e, SesionHorario& s) {
        s.docente = r.docente.De(e, numero);
        s.plantilla = r.plantilla.De(e, numero);
        // Day values are 0 to 7 from DiaDeLetra, so they fit in uint8_t.
        s.dia = static_cast<uint8_t>(
            r.dia.De(e, [](const std::string& t) { return static_cast<uint32_t>(DiaDeLetra(t)); }));
        // The order goes through uint32_t in the cache and is cast back, so a negative
        // sesion_orden keeps its value.
        s.orden = static_cast<int32_t>(
            r.orden.De(e, [](const std::string& t) { return static_cast<uint32_t>(Orden(t)); }));
        s.horaDesde = r.desde.De(e, numero);
        s.horaHasta = r.hasta.De(e, numero);
    };
    const SeleccionItaca grupo = documento.Seleccionar("/centro/horarios_grupo/horario_grupo");
    const SeleccionItaca ocupacion = documento.Seleccionar("/centro/horarios_ocupaciones/horario_ocupacion");
    h.sesiones.reserve(grupo.size() + ocupacion.size());
    // Group rows take the content from "contenido" and occupation rows from "ocupacion"; both end
    // up in SesionHorario::contenido.
    Atributos deGrupo(grupo, "contenido");
    for (const ElementoItaca e : grupo) {
        SesionHorario s;
        comun(deGrupo, e, s);
        s.grupo = deGrupo.grupo.De(e, numero);
        s.curso = deGrupo.curso.De(e, numero);
        s.contenido = deGrupo.contenido.De(e, numero);
        s.aula = deGrupo.aula.De(e, numero);
        h.sesiones.push_back(s);
    }
    // Recorded before any occupation session is appended, so sessions[0, sesionesGrupo) are
    // exactly the group ones.
    h.sesionesGrupo = h.sesiones.size();
    Atributos deOcupacion(ocupacion, "ocupacion");
    for (const ElementoItaca e : ocupacion) {
        SesionHorario s;
        comun(deOcupacion, e, s);
        s.contenido = deOcupacion.contenido.De(e, numero);
        // Occupation sessions leave grupo, curso and aula at 0.
        s.ocupacion = true;
        h.sesiones.push_back(s);
    }

    // Nombres: el primero que aparece de cada código.
    for (const ElementoItaca d : documento.Seleccionar("/centro/docentes/docente"))
        h.docentes.emplace(v.Numero(LeerAtributo(d, "documento")), NombreDocente(d));
    for (const ElementoItaca c : documento.Seleccionar("/centro/contenidos/contenido"))
        h.contenidos.emplace(v.Numero(LeerAtributo(c, "codigo")), NombreCas(c, "nombre_cas", "nombre_val"));
    for (const ElementoItaca o : documento.Seleccionar("/centro/ocupaciones/ocupacion"))
        h.ocupaciones.emplace(v.Numero(LeerAtributo(o, "codigo")), NombreCas(o, "nombre_cas", "nombre_val"));
    for (const ElementoItaca a : documento.Seleccionar("/centro/aulas/aula"))
        h.aulas.emplace(v.Numero(LeerAtributo(a, "codigo")), LeerAtributo(a, "nombre"));
    for (const ElementoItaca g : documento.Seleccionar("/centro/grupos/grupo"))
        h.grupos.emplace(v.Numero(LeerAtributo(g, "codigo")), LeerAtributo(g, "nombre"));
    for (const ElementoItaca c : documento.Seleccionar("/centro/cursos/curso"))
        h.cursos.emplace(v.Numero(LeerAtributo(c, "codigo")), LeerAtributo(c, "abreviatura"));
    // Maps each group's vocabulary number to its course's vocabulary number.
    for (const ElementoItaca c : documento.Seleccionar("/centro/cursos_grupo/curso_grupo"))
        h.cursoDeGrupo.emplace(v.Numero(LeerAtributo(c, "grupo")), v.Numero(LeerAtributo(c, "curso")));
    return h;
}

} // namespace molvaren
