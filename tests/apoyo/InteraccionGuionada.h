#pragma once
// Usuario de guion para las pruebas: contesta lo que se le ha preparado y
// apunta todo lo que la ejecución le pidió.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/programa/EstadoPrograma.h"
#include "common/programa/FinEjecucion.h"
#include "common/programa/Interaccion.h"
#include "common/programa/TextosPreguntas.h"

namespace molvaren::pruebas {

class InteraccionGuionada : public Interaccion {
public:
    // Respuestas preparadas.
    std::optional<std::filesystem::path> fichero;            // nullopt: cancela
    // Si está puesta, decide el diálogo de plantillas; si no, se devuelve
    // resultadoPlantillas tal cual.
    std::function<ResultadoPlantillas(ModoPlantillas, const EstadoPrograma&)> plantillas;
    ResultadoPlantillas resultadoPlantillas;
    std::optional<Idioma> idiomaPlantillas;                  // sin él, el del estado
    std::string curso;                                       // DialogoCurso
    bool cursoTocado = false;                                // si no, devuelve el actual
    std::deque<bool> respuestas;                             // Pregunta; vacía: No
    std::optional<std::string> copia;                        // ElegirCopia; nullopt: cancela

    // Lo que se pidió.
    std::vector<std::string> mensajes;
    std::vector<std::string> errores;
    std::vector<std::string> preguntas;                      // sus textos
    std::vector<Pregunta> preguntasConTipo;
    std::vector<std::vector<std::string>> listasCopias;      // los nombres ofrecidos, cada vez
    std::vector<Rechazo> rechazos;
    std::vector<int> modosPlantillas;
    int dialogosCurso = 0;
    int cierres = 0;
    bool cursorOcupado = false;
    int cambiosCursor = 0;

    std::optional<std::filesystem::path> ElegirFichero() override { return fichero; }

    ResultadoPlantillas DialogoPlantillas(ModoPlantillas modo, const EstadoPrograma& estado) override
    {
        modosPlantillas.push_back(static_cast<int>(modo));
        if (plantillas)
            return plantillas(modo, estado);
        ResultadoPlantillas r = resultadoPlantillas;
        r.IdiomaTextos = idiomaPlantillas.value_or(estado.IdiomaTextos);
        return r;
    }

    std::string DialogoCurso(const std::string& cursoActual) override
    {
        ++dialogosCurso;
        return cursoTocado ? curso : cursoActual;
    }

    void Mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    // El final entra en mensajes como en la línea de órdenes (mensaje y
    // copia); el resumen y el detalle, aparte.
    void Terminado(const MensajeFinal& final) override
    {
        mensajes.push_back(TextoMensajeFinal(final, false));
        finales.push_back(final);
    }
    std::vector<MensajeFinal> finales;
    void MensajeError(const std::string& texto) override { errores.push_back(texto); }

    // Como en la ventana: el texto de la caja.
    void Rechazar(const Rechazo& r) override
    {
        rechazos.push_back(r);
        mensajes.push_back(TextoRechazo(r));
    }

    void IdiomaElegido(Idioma idioma) override { idiomasElegidos.push_back(idioma); }
    std::vector<Idioma> idiomasElegidos;

    void DocumentoSinPlantillas() override { ++documentosSinPlantillas; }
    int documentosSinPlantillas = 0;

    bool Preguntar(const Pregunta& p) override
    {
        preguntas.push_back(TextoPregunta(p));
        preguntasConTipo.push_back(p);
        if (respuestas.empty())
            return false;
        bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

    std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) override
    {
        std::vector<std::string> nombres;
        for (const CopiaGuardada& c : copias)
            nombres.push_back(c.nombre);
        listasCopias.push_back(nombres);
        return copia;
    }

    void CursorOcupado(bool ocupado) override
    {
        cursorOcupado = ocupado;
        ++cambiosCursor;
    }

    void CerrarVentana() override { ++cierres; }
};

} // namespace molvaren::pruebas
