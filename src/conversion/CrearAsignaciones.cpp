#include "conversion/CrearAsignaciones.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/itaca/DocumentoItaca.h"

namespace molvaren {

namespace {

struct GrupoOferta {
    std::string abrev, turno, nivel, curso, grupo, clave;
};

// Grupos de cada curso (por CLAVECURSO), en orden de GRUPOST: una sola
// pasada en lugar de recorrer la tabla entera por cada contenido.
std::unordered_map<std::string, std::vector<GrupoOferta>> GruposPorCurso(Tabla& grupost)
{
    std::unordered_map<std::string, std::vector<GrupoOferta>> grupos;
    for (grupost.Primero(); !grupost.Fin(); grupost.Siguiente())
        grupos[grupost.LeerTexto("CLAVECURSO")].push_back(
            {grupost.LeerTexto("ABREV"), grupost.LeerTexto("TURNO"), grupost.LeerTexto("NIVEL"),
             grupost.LeerTexto("CURSO"), grupost.LeerTexto("GRUPO"), grupost.LeerTexto("CLAVE")});
    return grupos;
}

// COD de la asignatura del contenido: por su código de ITACA y, si no, por
// su nombre en el idioma elegido (con otro idioma escrito a mano, no se
// busca por el nombre); vacío si no se encuentra. Un contenido sin código
// encuentra la fila en blanco que se escribió para él: su COD vacío no es
// un código, y se sigue buscando por el nombre.
std::string CodigoAsignatura(Tabla& asignomt, const ElementoItaca& contenido, Idioma idioma)
{
    if (asignomt.Localizar("ABREV_ITACA", LeerAtributo(contenido, "codigo"))) {
        std::string cod = asignomt.LeerTexto("COD");
        if (!cod.empty())
            return cod;
    }
    const char* atributoNombre = idioma == Idioma::Castellano   ? "nombre_cas"
                                 : idioma == Idioma::Valenciano ? "nombre_val"
                                                                : nullptr;
    if (!atributoNombre)
        return {};
    // Por el nombre, la primera fila que tenga código: la fila en blanco de
    // otro contenido sin código puede llevar el mismo nombre.
    const std::string nombre = LeerAtributo(contenido, atributoNombre);
    for (bool hay = asignomt.Localizar("NOMBRE", nombre); hay;
         hay = asignomt.LocalizarDespues("NOMBRE", {std::string_view(nombre)})) {
        std::string cod = asignomt.LeerTexto("COD");
        if (!cod.empty())
            return cod;
    }
    return {};
}

} // namespace

void CrearAsignaciones(ContextoConversion& ctx)
{
    Tabla& asigt = ctx.tablas.Recrear("ASIGT");
    Tabla& grupost = ctx.tablas.Abrir("GRUPOST");
    Tabla& asignomt = ctx.tablas.Abrir("ASIGNOMT");

    const auto contenidos = ctx.documento.Seleccionar("/centro/contenidos/contenido");
    if (contenidos.size() <= 1)
        return;

    const auto gruposPorCurso = GruposPorCurso(grupost);
    for (const ElementoItaca& contenido : contenidos) {
        const std::string curso = LeerAtributo(contenido, "curso");
        const std::string codigo = LeerAtributo(contenido, "codigo");
        const std::string asignatura = CodigoAsignatura(asignomt, contenido, ctx.elegido.IdiomaTextos);
        if (asignatura.empty())
            continue;
        // Un curso vacío no nombra ningún curso: los grupos sin curso no
        // reciben asignaturas.
        if (curso.empty())
            continue;
        auto it = gruposPorCurso.find(curso);
        if (it == gruposPorCurso.end())
            continue;

        for (const GrupoOferta& g : it->second) {
            asigt.Anadir();
            asigt.PonerTexto("CASIG", asignatura);
            asigt.PonerTexto("CGRUP", g.abrev);
            asigt.PonerTexto("CAULA", "");
            asigt.PonerTexto("TURNO", g.turno);
            asigt.PonerTexto("NIVEL", g.nivel);
            asigt.PonerTexto("CURSO", g.curso);
            asigt.PonerTexto("GRUPO", g.grupo);
            asigt.PonerFlotante("HORAS", 4);
            asigt.PonerTexto("SESIONES", "1111");
            asigt.PonerTexto("CLAVE", g.clave);
            asigt.PonerTexto("CLAVECURSO", curso);
            asigt.PonerTexto("CTAREA", "*479");
            asigt.PonerTexto("ASIG_ITACA", codigo);
            asigt.Grabar();
        }
    }
}

} // namespace molvaren
