#pragma once
// Usuario de guion para las pruebas: contesta lo que se le ha preparado y
// apunta todo lo que la ejecución le pidió. Contar() apunta, además, lo que
// la ventana enseñaría del resultado, con sus textos.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/programa/Interaccion.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/programa/TextosFin.h"
#include "common/programa/TextosPreguntas.h"

namespace molvaren::pruebas {

class InteraccionGuionada : public Interaccion {
public:
    // Respuestas preparadas.
    std::optional<std::filesystem::path> fichero;            // nullopt: cancela
    // Si está puesta, decide el diálogo de plantillas; si no, se devuelve
    // resultadoPlantillas tal cual.
    std::function<ResultadoPlantillas(const PeticionPlantillas&)> plantillas;
    ResultadoPlantillas resultadoPlantillas;
    std::optional<Idioma> idiomaPlantillas;                  // sin él, el pedido
    std::string curso;                                       // DialogoCurso
    bool cursoTocado = false;                                // si no, devuelve el actual
    std::deque<bool> respuestas;                             // Pregunta; vacía: No
    std::optional<std::string> copia;                        // ElegirCopia; nullopt: cancela
    // Cancelar en vez de contestar: la pregunta número n (desde 0), el
    // diálogo de plantillas, el del curso, seguir sin plantillas.
    std::optional<size_t> cancelaPregunta;
    bool cancelaPlantillas = false;
    bool cancelaCurso = false;
    bool cancelaSinPlantillas = false;

    // Lo que se pidió.
    std::vector<std::string> preguntas;                      // sus textos
    std::vector<Pregunta> preguntasConTipo;
    std::vector<std::vector<std::string>> listasCopias;      // los nombres ofrecidos, cada vez
    std::vector<int> modosPlantillas;
    int dialogosCurso = 0;
    std::vector<Idioma> idiomasElegidos;
    int documentosSinPlantillas = 0;

    // Lo que la ventana enseñaría del resultado (Contar).
    std::vector<std::string> mensajes;
    std::vector<std::string> errores;
    std::vector<Rechazo> rechazos;
    std::vector<MensajeFinal> finales;

    std::optional<std::filesystem::path> ElegirFichero() override { return fichero; }

    std::optional<ResultadoPlantillas> DialogoPlantillas(const PeticionPlantillas& peticion) override
    {
        modosPlantillas.push_back(static_cast<int>(peticion.modo));
        if (cancelaPlantillas)
            return std::nullopt;
        if (plantillas)
            return plantillas(peticion);
        ResultadoPlantillas r = resultadoPlantillas;
        r.IdiomaTextos = idiomaPlantillas.value_or(peticion.idioma);
        return r;
    }

    std::optional<std::string> DialogoCurso(const std::string& cursoActual) override
    {
        ++dialogosCurso;
        if (cancelaCurso)
            return std::nullopt;
        return cursoTocado ? curso : cursoActual;
    }

    void IdiomaElegido(Idioma idioma) override { idiomasElegidos.push_back(idioma); }

    Respuesta SeguirSinPlantillas() override
    {
        ++documentosSinPlantillas;
        return cancelaSinPlantillas ? Respuesta::Cancelar : Respuesta::Si;
    }

    Respuesta Preguntar(const Pregunta& p) override
    {
        preguntas.push_back(TextoPregunta(p));
        preguntasConTipo.push_back(p);
        if (cancelaPregunta && *cancelaPregunta + 1 == preguntas.size())
            return Respuesta::Cancelar;
        if (respuestas.empty())
            return Respuesta::No;
        bool r = respuestas.front();
        respuestas.pop_front();
        return r ? Respuesta::Si : Respuesta::No;
    }

    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) override
    {
        std::vector<std::string> nombres;
        for (const CopiaGuardada& c : copias)
            nombres.push_back(c.nombre);
        listasCopias.push_back(nombres);
        return copia;
    }

    // Como la ventana: lo arreglado antes, el rechazo (el texto de su caja),
    // el error y, terminada, el mensaje final con la copia y los avisos (sin
    // el resumen, que queda en finales).
    void Contar(const ResultadoEjecucion& r, MensajeFinal final)
    {
        if (r.recuperacion)
            mensajes.push_back(TextoRecuperacion(*r.recuperacion));
        if (r.fin == FinEjecucion::Rechazada) {
            rechazos.push_back(*r.rechazo);
            mensajes.push_back(TextoRechazo(*r.rechazo));
        } else if (r.fin == FinEjecucion::Fallida) {
            errores.push_back(r.error);
        } else if (r.fin == FinEjecucion::Finalizada) {
            final.copia = LineaCopia(r.copia, Frente::Ventana);
            for (const AvisoEjecucion& a : r.avisos)
                final.avisos.push_back(TextoAviso(a));
            mensajes.push_back(TextoMensajeFinal(final, false));
            finales.push_back(final);
        }
    }
};

} // namespace molvaren::pruebas
