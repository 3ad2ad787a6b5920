#pragma once
// El fichero CONTENIDO de un conjunto de copias de seguridad
// (CopiasDeSeguridad.h): de qué ejecución es y qué ficheros guarda.
#include <filesystem>
#include <string>
#include <vector>

namespace molvaren {

inline const char* const NombreContenidoCopia = "CONTENIDO";

// El sentido de la ejecución que guardó un conjunto. Se escribe como texto
// sólo al guardarlo en CONTENIDO (y así se muestra en la lista): los
// conjuntos de antes se leen igual.
enum class SentidoEjecucion { ItacaAHoravex, HoravexAItaca, Restauracion };

// "ITACA → Horavex", "Horavex → ITACA", "restauración de la copia NOMBRE".
std::string TextoSentido(SentidoEjecucion sentido, const std::string& copiaRestaurada = {});

// Lo que dice el fichero CONTENIDO de un conjunto.
struct ContenidoCopia {
    std::string sentido;     // TextoSentido, o el que escribió una versión anterior
    std::string documento;   // el documento de la ejecución, si se sabe
    struct Fichero {
        std::filesystem::path destino;   // donde estaba (o donde se creó)
        bool guardado = false;           // si no, no existía: la ejecución lo creó
        std::string escrito{};           // la ruta como la dice su línea
    };
    std::vector<Fichero> ficheros;
    // Al leer: las líneas que no se entienden (también una cabecera que no es
    // la de un CONTENIDO), tal cual. La lista las pasa por alto; volver a
    // poner el conjunto, no (ComprobarCopia).
    std::vector<std::string> sinEntender{};

    std::string Texto(const std::filesystem::path& carpeta) const;
    static ContenidoCopia Leer(const std::string& texto, const std::filesystem::path& carpeta);
};

} // namespace molvaren
