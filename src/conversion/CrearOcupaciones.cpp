#include "conversion/CrearOcupaciones.h"

#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/TextHelpers.h"
#include "conversion/CodigoLibre.h"
#include "conversion/CrearAsignaturas.h"

namespace molvaren {

namespace {

// Código de tarea ocupado: sus tres primeros caracteres y una letra, A, B, C
// y los caracteres que siguen. Agotados los imprimibles (más de noventa
// ocupaciones con la misma base), la base y un número, para no escribir
// caracteres de control ni dar vueltas sin fin.
std::string CodigoTareaLibre(const std::string& candidato, const ListaTextos& dados)
{
    const std::string base = LeftPart(candidato, 3);
    for (int c = 'A'; c < 0x7F; ++c) {
        std::string codigo = base + static_cast<char>(c);
        if (!dados.Contiene(codigo))
            return codigo;
    }
    return CodigoLibre(base, dados, 10);
}

} // namespace

void CrearOcupaciones(ContextoConversion& ctx)
{
    Tabla& asignomt = ctx.tablas.Abrir("ASIGNOMT");

    const auto ocupaciones = ctx.documento.Seleccionar("/centro/ocupaciones/ocupacion");
    if (ocupaciones.size() > 1) {
        // Otro idioma escrito a mano, en castellano.
        const char* atributoNombre = ctx.elegido.IdiomaTextos == Idioma::Valenciano ? "nombre_val" : "nombre_cas";
        for (const ElementoItaca& ocupacion : ocupaciones) {
            const std::string claveItaca = LeerAtributo(ocupacion, "codigo");
            const std::string nombre = LeerAtributo(ocupacion, atributoNombre);
            const std::string corta = FormaCorta(nombre);
            const std::string candidato = "*" + RightPart(claveItaca, 3);

            // Un nombre ya visto, de asignatura o de tarea, no da otra fila.
            if (ctx.ListaNombres.Contiene(nombre))
                continue;
            ctx.ListaNombres.Anadir(nombre);

            const std::string codigo =
                ctx.ListaCodigos.Contiene(candidato) ? CodigoTareaLibre(candidato, ctx.ListaCodigos) : candidato;
            ctx.ListaCodigos.Anadir(codigo);

            asignomt.Anadir();
            asignomt.PonerTexto("COD", codigo);
            asignomt.PonerTexto("CODLARGO", corta);
            asignomt.PonerTexto("NOMBRE", nombre);
            asignomt.PonerTexto("CODTAREA", claveItaca);
            asignomt.PonerLogico("ESTAREA", true);
            asignomt.PonerTexto("ABREV_ITACA", claveItaca);
            asignomt.Grabar();
        }
    }

    // Ningún paso posterior usa los códigos ni los nombres dados.
    ctx.ListaCodigos.Vaciar();
    ctx.ListaNombres.Vaciar();
}

} // namespace molvaren
