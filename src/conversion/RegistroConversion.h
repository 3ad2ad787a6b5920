#pragma once
// Lo que los pasos apuntan de su trabajo para quien revisa una conversión:
// qué se preguntó, qué se contestó y qué hizo la respuesta, y las entradas de
// horario que se pasaron por alto, contadas por motivo. Apuntarlo no cambia
// ninguna tabla; la ventana no lo enseña.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace molvaren {

enum class MotivoOmision {
    OtraPlantilla,          // entrada de otra plantilla
    NoOfrecido,             // grupo, curso y contenido sin fila en ASIGT
    DocenteNoEncontrado,    // docente sin fila en PROFT
    AulaNoEncontrada,       // aula sin fila en AULAT
    OcupacionNoEncontrada,  // ocupación sin tarea en ASIGNOMT
};
inline constexpr std::size_t kNumMotivosOmision = 5;

enum class SeccionHorario { Grupo, Ocupacion };   // horario_grupo, horario_ocupacion

struct EntradaOmitida {
    SeccionHorario seccion;
    std::size_t posicion;   // desde 1, dentro de su sección
    MotivoOmision motivo;
    std::string codigo;     // el que no se encontró (Windows-1252)
};

struct RegistroConversion {
    // Entrada: guardar cada entrada pasada por alto, además de contarla.
    bool conDetalle = false;

    // CargarHorariosGrupo.
    std::size_t entradasGrupo = 0;          // elementos horario_grupo
    bool preguntadoPlantillas = false;
    bool respuestaTodasPlantillas = false;
    bool horarioGrupoCargado = false;
    std::size_t filasOferta = 0;            // filas de ASIGT antes de cargar
    std::size_t entradasGrupoContadas = 0;  // entradas que sumaron una hora
    std::size_t filasOtrosDocentes = 0;     // filas añadidas por otro docente
    std::size_t filasSinUsar = 0;           // filas de la oferta borradas

    // CargarHorariosOcupacion.
    std::size_t entradasOcupacion = 0;
    std::size_t entradasOcupacionContadas = 0;
    std::size_t filasTarea = 0;             // filas de tarea añadidas
    bool sesionesRecalculadas = false;

    // QuitarSinClases.
    bool preguntadoSinClases = false;
    bool respuestaQuitar = false;
    bool quitadoSinClases = false;          // se hizo la pasada de borrado
    std::size_t gruposQuitados = 0;
    std::size_t profesoresQuitados = 0;

    // Entradas pasadas por alto, por sección y motivo.
    std::array<std::array<std::size_t, kNumMotivosOmision>, 2> omitidas{};
    std::vector<EntradaOmitida> detalle;

    void Omitir(SeccionHorario seccion, std::size_t posicion, MotivoOmision motivo, const std::string& codigo)
    {
        ++omitidas[static_cast<std::size_t>(seccion)][static_cast<std::size_t>(motivo)];
        if (conDetalle)
            detalle.push_back({seccion, posicion, motivo, codigo});
    }

    std::size_t Omitidas(SeccionHorario seccion, MotivoOmision motivo) const
    {
        return omitidas[static_cast<std::size_t>(seccion)][static_cast<std::size_t>(motivo)];
    }
};

} // namespace molvaren
