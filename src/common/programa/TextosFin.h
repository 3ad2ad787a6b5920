#pragma once
// Los textos del final de una ejecución, una sola vez para la ventana y la
// línea de órdenes: "Proceso finalizado", la copia de seguridad guardada, los
// avisos y lo que hizo una restauración (UTF-8).
#include <filesystem>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/RecuperacionHecha.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/tablas/RestaurarCopia.h"

namespace molvaren {

inline const char* const TextoProcesoFinalizado = "Proceso finalizado";

// Quién enseña el final: la ventana tiene su botón «Restaurar copia»; la
// línea de órdenes, su orden con el nombre de la copia.
enum class Frente { Ventana, Consola };

// La línea de la copia de seguridad que guardó lo de antes (`copia`, su
// nombre); vacía si no hay copia.
std::string LineaCopia(const std::string& copia, Frente frente);

// Un aviso, en una frase, sin el "Atención: " de delante.
std::string TextoAviso(const AvisoEjecucion& aviso);
// Lo que falló tras confirmar (la limpieza, la poda), en una frase.
std::string TextoAvisoConfirmacion(const AvisoConfirmacion& aviso);

// La línea que cuenta la confirmación cortada que se arregló al abrir la
// carpeta de tablas.
std::string TextoRecuperacion(const RecuperacionHecha& hecha);

// El final de una ejecución terminada, por partes. La ventana lo enseña
// todo, con el detalle aparte; la línea de órdenes toma el mensaje y la
// copia, y cuenta lo demás a su manera.
struct MensajeFinal {
    std::string mensaje;   // "Proceso finalizado" y, al exportar, el documento escrito
    std::string resumen;   // qué hizo la ejecución, en pocas líneas
    std::string detalle;   // lo que la ventana enseña tras "Mostrar los detalles"
    std::string copia;     // LineaCopia
    std::vector<std::string> avisos;   // TextoAviso de cada uno
};

// El texto de la caja del final: el mensaje, el resumen si se pide, la copia
// y los avisos ("Atención: …"), en párrafos.
std::string TextoMensajeFinal(const MensajeFinal& final, bool conResumen);

// "del <fecha> (<sentido>, <documento>)": cómo se nombra una copia al
// preguntar y al contar lo hecho.
std::string DescribirCopia(const CopiaGuardada& copia);

// Lo que hizo una restauración, para la caja de la ventana: lo vuelto a
// poner, lo borrado, la copia de lo de justo antes y los avisos.
std::string TextoRestauracion(const Restauracion& hecha);

} // namespace molvaren
