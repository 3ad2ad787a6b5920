#pragma once
// Todo lo que una ejecución pide al usuario pasa por aquí. Lo implementan la
// ventana (Qt), el programa de línea de órdenes y las pruebas. El núcleo
// habla con palabras con tipo (qué diálogo, qué pregunta, por qué no
// empieza); los textos se ponen donde se enseñan.
// Los mensajes van en UTF-8; los datos de las plantillas, en Windows-1252.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/programa/Idioma.h"
#include "common/programa/Rechazo.h"

namespace molvaren {

// El modo del diálogo de plantillas. El valor es su Tag.
enum class ModoPlantillas { Conversion = 0, Exportacion = 2 };

// Con qué abre la ejecución el diálogo de plantillas.
struct PeticionPlantillas {
    ModoPlantillas modo = ModoPlantillas::Conversion;
    std::filesystem::path fichero;          // el documento elegido
    std::filesystem::path carpetaTablas;    // la exportación lee la rejilla de DIASHORAST
    Idioma idioma = Idioma::Valenciano;     // el de los nombres al abrir
    // El que la ejecución ya ha cargado de `fichero`, para no leerlo dos
    // veces; nulo: el diálogo lo carga.
    std::shared_ptr<const DocumentoItaca> documento;
};

// Lo que devuelve el diálogo de plantillas al cerrarse.
struct ResultadoPlantillas {
    std::string CodigoElegido;              // texto del combo, recortado
    std::string TurnoElegido = "-";         // rótulo LabelTurno
    std::string NombreElegido = "-";        // rótulo LabelNombre
    std::vector<std::string> Lineas;        // líneas de ListBox1, en su orden
    Idioma IdiomaTextos = Idioma::Valenciano;   // el de su combo de idioma
};

enum class TipoPregunta {
    TodasLasPlantillas,   // conversión: ¿cargar los datos de todas las plantillas?
    QuitarSinClases,      // conversión: ¿quitar grupos y profesores sin clases?
    OtraPlantilla,        // exportación: la plantilla elegida no es la de las tablas
    RestaurarCopia,       // ¿volver a poner la copia de seguridad elegida?
    OtroCentro,           // exportación: el documento es de otro centro que las tablas
};

struct Pregunta {
    TipoPregunta tipo = TipoPregunta::TodasLasPlantillas;
    // OtraPlantilla: la de la última conversión y la elegida (Windows-1252).
    std::string plantillaTablas{};
    std::string plantillaElegida{};
    // RestaurarCopia: qué copia se vuelve a poner (fecha, sentido, documento),
    // los ficheros que vuelven a estar como estaban y los que se quitan
    // porque aquella ejecución los creó (las tablas por su nombre, los
    // documentos con su ruta). UTF-8.
    std::string copia{};
    std::vector<std::string> sePonen{};
    std::vector<std::string> seQuitan{};
    // OtroCentro: el centro de las tablas y el del documento elegido
    // ("código, denominación"; UTF-8).
    std::string centroTablas{};
    std::string centroDocumento{};
};

// La respuesta a una pregunta de sí o no. Cancelar para la ejecución sin
// escribir nada (Cancelada), lo mismo en cualquier pregunta.
enum class Respuesta { Si, No, Cancelar };

class Interaccion {
public:
    virtual ~Interaccion() = default;

    // Diálogo de abrir "Archivo XML"; nullopt si el usuario cancela (y
    // entonces la ejecución no ocurre).
    virtual std::optional<std::filesystem::path> ElegirFichero() = 0;

    // Diálogo de plantillas; nullopt: la ejecución se cancela.
    virtual std::optional<ResultadoPlantillas> DialogoPlantillas(const PeticionPlantillas& peticion) = 0;

    // Diálogo del curso de destino: devuelve el curso que queda elegido;
    // nullopt cancela.
    virtual std::optional<std::string> DialogoCurso(const std::string& cursoActual) = 0;

    // Pregunta "Confirmación" con "&Si" y "&No" (TextoPregunta).
    virtual Respuesta Preguntar(const Pregunta& pregunta) = 0;

    // Elegir una de las copias de seguridad de la carpeta de tablas (de la
    // más vieja a la más nueva, como ListarCopias); devuelve su nombre, o
    // nullopt si el usuario cancela.
    virtual std::optional<std::string> ElegirCopia(const std::vector<CopiaGuardada>& copias) = 0;

    // La conversión sigue sin diálogo de plantillas: el documento no tiene
    // ninguna. Quien ya había pedido una puede cancelar aquí, antes de que
    // se toque ninguna tabla.
    virtual Respuesta SeguirSinPlantillas() { return Respuesta::Si; }

    // Aviso, sin respuesta: la conversión ha tomado el idioma del diálogo de
    // plantillas, y la ventana lo enseña ya, antes de los pasos.
    virtual void IdiomaElegido(Idioma) {}

    // Por qué se canceló, si quien contestó Cancelar lo sabe decir (UTF-8).
    virtual std::string MotivoCancelacion() const { return {}; }
};

} // namespace molvaren
