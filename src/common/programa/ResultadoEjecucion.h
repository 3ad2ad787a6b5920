#pragma once
// Lo que una ejecución (conversión, exportación, restauración) hizo, con
// tipo: cómo acabó, qué escribió, qué se contestó, la copia que guardó lo de
// antes, lo que se arregló antes de empezar y los avisos. Cada frente lo
// cuenta a su manera; los textos están en TextosFin.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/RecuperacionHecha.h"
#include "common/programa/Interaccion.h"
#include "common/programa/Rechazo.h"

namespace molvaren {

enum class FinEjecucion {
    Finalizada,   // "Proceso finalizado"; escrito
    Rechazada,    // falta un fichero o no se puede usar; nada tocado
    Fallida,      // un error la paró; nada escrito
    Cancelada     // el usuario contestó que no siguiera; nada escrito
};

enum class TipoAviso {
    TrasConfirmar,   // lo que falló con todo ya escrito (la limpieza, la copia, la poda)
    SinInforme,      // el informe de la exportación no se ha podido escribir
};

// Lo que falló sin parar la ejecución: el usuario debe saberlo. La frase la
// compone TextoAviso.
struct AvisoEjecucion {
    TipoAviso tipo = TipoAviso::TrasConfirmar;
    std::filesystem::path ruta{};
    std::string causa{};                // SinInforme: la frase entera (UTF-8)
    AvisoConfirmacion confirmacion{};   // TrasConfirmar: lo que dijo quien confirma
};

struct RespuestaDada {
    Pregunta pregunta;
    bool si = false;
};

struct ResultadoEjecucion {
    FinEjecucion fin = FinEjecucion::Cancelada;
    std::optional<Rechazo> rechazo;              // Rechazada
    std::string error;                           // Fallida: el mensaje del error (UTF-8)
    // Cancelada desde una respuesta: por qué, si quien contestó lo dijo.
    std::string motivoCancelacion;
    std::vector<std::string> tablasEscritas;     // en orden de paso
    std::filesystem::path documentoEscrito;      // la exportación
    std::vector<RespuestaDada> respuestas;       // en su orden
    std::string copia;                           // la copia de seguridad con lo de antes
    // La confirmación cortada que se terminó o deshizo al abrir la carpeta.
    std::optional<RecuperacionHecha> recuperacion;
    std::vector<AvisoEjecucion> avisos;

    bool Terminada() const { return fin == FinEjecucion::Finalizada; }

    // Lo que la confirmación dijo al acabar pasa a los avisos de la ejecución.
    void AvisosTrasConfirmar(const std::vector<AvisoConfirmacion>& dichos, const std::filesystem::path& carpeta)
    {
        for (const AvisoConfirmacion& a : dichos)
            avisos.push_back({.tipo = TipoAviso::TrasConfirmar, .ruta = carpeta, .confirmacion = a});
    }
};

} // namespace molvaren
