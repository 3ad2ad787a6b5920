#include "conversion/CargarHorariosOcupacion.h"

#include <cmath>
#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/TextHelpers.h"
#include "conversion/BusquedaRecordada.h"

namespace molvaren {

namespace {

std::string Repetido(const std::string& trozo, int veces)
{
    std::string r;
    for (int i = 0; i < veces; ++i)
        r += trozo;
    return r;
}

// Horas enteras del patrón: el valor redondeado hacia arriba, nunca del
// texto del campo (2.5 son 3). Un valor absurdo se acota para no desbordar.
int64_t HorasEnteras(double horas)
{
    const double c = std::ceil(horas);
    return c > 1e9 ? int64_t{1000000000} : static_cast<int64_t>(c);
}

} // namespace

std::string PatronSesiones(int64_t c)
{
    if (c <= 14)
        return std::string(static_cast<size_t>(c > 0 ? c : 0), '1');
    if (c <= 22)
        return std::to_string(c - 13) + std::string(13, '1');
    const int64_t n = c / 14;
    const std::string textoN = std::to_string(n);
    if (c == 14 * n)
        return textoN + Repetido(LeftPart(textoN, 1), 13);
    const int64_t r = c - 13 * n;
    const std::string inicio = r <= 9 ? std::to_string(r) : "9" + std::to_string(c - 12 * n - 9);
    return LeftPart(inicio + Repetido(textoN, 13), 14);
}

void CargarHorariosOcupacion(ContextoConversion& ctx)
{
    RegistroConversion& registro = ctx.registro;

    const auto entradas = ctx.documento.Seleccionar("/centro/horarios_ocupaciones/horario_ocupacion");
    registro.entradasOcupacion = entradas.size();
    // Sin entradas no se toca ASIGT: tampoco se rehacen los patrones.
    if (entradas.empty())
        return;

    // ASIGNOMT y PROFT no cambian en este paso.
    BusquedaRecordada tareas(ctx.tablas.Abrir("ASIGNOMT"), "ABREV_ITACA", "COD",
                             BusquedaRecordada::ClaveVacia::SeBusca, "ESTAREA", "T");
    BusquedaRecordada profesores(ctx.tablas.Abrir("PROFT"), "DNI", "ABREV");
    Tabla& asigt = ctx.tablas.Abrir("ASIGT");

    // Aquí una sola entrada también cuenta.
    for (size_t i = 0; i < entradas.size(); ++i) {
        const ElementoItaca& entrada = entradas[i];
        const size_t posicion = i + 1;
        const std::string ocupacion = LeerAtributo(entrada, "ocupacion");
        const std::string docente = LeerAtributo(entrada, "docente");
        const std::string plantilla = LeerAtributo(entrada, "plantilla");

        if (ctx.SoloPlantillaElegida && plantilla != ctx.elegido.PlantillaElegida) {
            registro.Omitir(SeccionHorario::Ocupacion, posicion, MotivoOmision::OtraPlantilla, plantilla);
            continue;
        }

        // Sólo entre las tareas: una asignatura con el mismo código de ITACA
        // no es la ocupación.
        const std::string& tarea = tareas.Buscar(entrada, "ocupacion", ocupacion);
        if (!tareas.Encontrada())
            registro.Omitir(SeccionHorario::Ocupacion, posicion, MotivoOmision::OcupacionNoEncontrada, ocupacion);
        // Un documento vacío no nombra a ningún profesor.
        const std::string& profesor = profesores.Buscar(entrada, "docente", docente);
        if (!profesores.Encontrada())
            registro.Omitir(SeccionHorario::Ocupacion, posicion, MotivoOmision::DocenteNoEncontrado, docente);
        ++registro.entradasOcupacionContadas;

        // Sin profesor conocido, las entradas de cada ocupación se juntan en
        // la fila de CPROF vacío.
        if (asigt.Localizar("CPROF;ASIG_ITACA", {profesor, ocupacion})) {
            asigt.Editar();
            asigt.PonerFlotante("HORAS", asigt.LeerFlotante("HORAS").value_or(0) + 1);
            asigt.Grabar();
            continue;
        }
        asigt.Anadir();
        asigt.PonerTexto("CASIG", tarea);
        asigt.PonerTexto("CPROF", profesor);
        asigt.PonerFlotante("HORAS", 1);
        asigt.PonerTexto("SESIONES", "1");
        asigt.PonerTexto("CTAREA", tarea);
        asigt.PonerTexto("ASIG_ITACA", ocupacion);
        asigt.Grabar();
        ++registro.filasTarea;
    }

    // El patrón de cada fila, clases y tareas, sale de sus horas.
    for (asigt.Primero(); !asigt.Fin(); asigt.Siguiente()) {
        asigt.Editar();
        double horas = asigt.LeerFlotante("HORAS").value_or(0);
        // Menos de una hora (o un valor que no es número) queda en una.
        if (!(horas >= 1)) {
            horas = 1;
            asigt.PonerFlotante("HORAS", horas);
        }
        asigt.PonerTexto("SESIONES", PatronSesiones(HorasEnteras(horas)));
        asigt.Grabar();
    }
    registro.sesionesRecalculadas = true;
}

} // namespace molvaren
