/*
 * Fills ASIGNOMT with one row per distinct ITACA content code, using the course level and number
 * that the earlier CURSOST step stored for that content's course. Each name and code given here
 * also goes into the shared lists in ctx, which CrearOcupaciones checks before it adds its own
 * rows, so this step must run after CrearCursosGrupos and before CrearOcupaciones. A repeated code
 * adds no row; it only blanks the level or course where they differ.
 */
#include "conversion/CrearAsignaturas.h"

#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/TextHelpers.h"
#include "conversion/CodigoLibre.h"

namespace molvaren {

std::string FormaCorta(const std::string& nombre)
{
    // A name of 11 characters is cut to its first 10, while one of 12 or more becomes its first
    // character followed by WordInitials of the whole name.
    std::string corta = nombre.size() >= 12 ? nombre.substr(0, 1) + WordInitials(nombre) : LeftPart(nombre, 10);
    return MayusculasAscii(corta);
}

namespace {

// Código de diez caracteres como mucho: las ocho primeras y las dos últimas.
std::string CodigoAsignatura(const std::string& claveItaca)
{
    // Keys of ten characters or fewer stay as they are, so "ABCDEFGHIJKL" becomes "ABCDEFGHKL"
    // while "ABCDEFGHIJ" is kept whole.
    if (claveItaca.size() > 10)
        return LeftPart(claveItaca, 8) + RightPart(claveItaca, 2);
    return claveItaca;
}

} // namespace

void CrearAsignaturas(ContextoConversion& ctx)
{
    // The table is recreated before the size check, so with no contents ASIGNOMT is left existing
    // but empty.
    Tabla& asignomt = ctx.tablas.Recrear("ASIGNOMT");

    const auto contenidos = ctx.documento.Seleccionar("/centro/contenidos/contenido");
    if (contenidos.size() <= 1)
        return;

    Tabla& cursost = ctx.tablas.Abrir("CURSOST");
    MemoriaCodigos memoria;
    // Otro idioma escrito a mano, en castellano.
    const char* atributoNombre = ctx.elegido.IdiomaTextos == Idioma::Valenciano ? "nombre_val" : "nombre_cas";

    for (const ElementoItaca& contenido : contenidos) {
        const std::string claveItaca = LeerAtributo(contenido, "codigo");

        std::string nivel, numeroCurso;
        // If the course key is not in CURSOST, nivel and numeroCurso stay empty for this content.
        cursost.Primero();
        if (cursost.Localizar("CLAVE", LeerAtributo(contenido, "curso"))) {
            nivel = cursost.LeerTexto("NIVEL");
            numeroCurso = cursost.LeerTexto("CURSO");
        }

        const std::string nombre = LeerAtributo(contenido, atributoNombre);
        const std::string corta = FormaCorta(nombre);
        // The name is recorded even for a repeated key, because CrearOcupaciones skips any
        // occupation whose name is already in this list.
        ctx.ListaNombres.Anadir(nombre);

        if (!ctx.ListaClavesITACA.Contiene(claveItaca)) {
            std::string codigo = CodigoAsignatura(claveItaca);
            // Dos claves largas pueden acortarse igual: la segunda recibe
            // otro código libre y no se pierde ninguna asignatura.
            if (ctx.ListaCodigos.Contiene(codigo))
                codigo = CodigoLibre(LeftPart(codigo, 8), ctx.ListaCodigos, 10, &memoria);
            ctx.ListaCodigos.Anadir(codigo);
            ctx.ListaClavesITACA.Anadir(claveItaca);

            asignomt.Anadir();
            asignomt.PonerTexto("COD", codigo);
            asignomt.PonerTexto("CODLARGO", corta);
            asignomt.PonerTexto("NOMBRE", nombre);
            asignomt.PonerLogico("ESTAREA", false);
            asignomt.PonerTexto("DENIVEL", nivel);
            asignomt.PonerTexto("DECURSO", numeroCurso);
            asignomt.PonerTexto("ABREV_ITACA", claveItaca);
            asignomt.Grabar();
            continue;
        }

        // Ya vista en otro curso: nivel y curso sólo se guardan si coinciden
        // en todos.
        asignomt.Primero();
        if (asignomt.Localizar("ABREV_ITACA", claveItaca)) {
            asignomt.Editar();
            // Once a field is blank it stays blank: content seen in courses "1" and "2" of the
            // same level keeps DENIVEL but ends with an empty DECURSO.
            if (asignomt.LeerTexto("DENIVEL") != nivel)
                asignomt.PonerTexto("DENIVEL", "");
            if (asignomt.LeerTexto("DECURSO") != numeroCurso)
                asignomt.PonerTexto("DECURSO", "");
            asignomt.Grabar();
        }
    }
}

} // namespace molvaren
