#pragma once
// Por qué una ejecución no empieza: lo que falta o no se puede usar, visto
// antes de abrir ningún diálogo y sin haber tocado nada.
#include <filesystem>
#include <string>

namespace molvaren {

enum class Sentido {
    Conversion,    // ITACA hacia las tablas (BExportar)
    Exportacion,   // las tablas y SOLUC hacia ITACA (BImportar)
};

enum class MotivoRechazo {
    NingunFichero,              // el diálogo se canceló sin fichero anterior
    NoExisteDocumento,
    DocumentoEsCarpeta,
    DocumentoNoEsFichero,       // tubería, dispositivo, socket
    DocumentoIlegible,          // existe pero no se puede abrir para leer
    NoExisteCarpetaTablas,
    CarpetaTablasNoEsCarpeta,
    CarpetaTablasSinEscritura,
    NoExisteSolucion,           // falta SOLUC.DBF
    SolucionNoEsFichero,        // SOLUC.DBF es una tubería, un dispositivo...
    SolucionIlegible,           // no se sabe si está: la carpeta no se deja leer
    CarpetaResultadoSinEscritura,
    NombreResultadoDemasiadoLargo,   // "ResultadoHoravex" + el nombre no cabe
    SinCopias,                  // restaurar: no hay ninguna copia de seguridad
};

struct Rechazo {
    Sentido sentido = Sentido::Conversion;
    MotivoRechazo motivo = MotivoRechazo::NingunFichero;
    std::filesystem::path ruta;   // lo que falta o no sirve
    std::string causa;            // del sistema, en español (CausaErrorSistema)
    std::filesystem::file_type tipo = std::filesystem::file_type::none;   // DocumentoNoEsFichero, SolucionNoEsFichero
};

// Lo que falta (el anfitrión lee -1) frente a lo que no se puede usar.
bool EsFalta(MotivoRechazo motivo);

// El mensaje entero para una caja: la línea de siempre de la dirección
// ("No existe archivo", "No existe archivo XML o Solución.") cuando falta
// algo, y debajo qué es (UTF-8).
std::string TextoRechazo(const Rechazo& rechazo);

// La línea de siempre de la dirección cuando falta algo: "No existe
// archivo", "No existe archivo XML o Solución." (UTF-8).
std::string LineaDeFalta(Sentido sentido);

// Sólo qué es, en una frase (UTF-8): para la línea de órdenes.
std::string DetalleRechazo(const Rechazo& rechazo);

} // namespace molvaren
