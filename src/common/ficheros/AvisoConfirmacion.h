#pragma once
// Lo que falló cuando los ficheros nuevos ya estaban en su sitio (la
// limpieza, la poda de copias), con tipo: la confirmación ha hecho su
// trabajo y el usuario debe saberlo, pero la frase la compone quien lo
// enseña (TextosFin).
#include <filesystem>
#include <string>

namespace molvaren {

// El paso de la limpieza en que se paró una confirmación terminada.
enum class PasoLimpieza {
    Ninguno,
    AsegurarNombres,    // volcar las carpetas con los nombres nuevos
    NombrarCopia,       // el conjunto de copias toma su nombre
    AsegurarCopia,      // volcar la carpeta de copias
    QuitarAnteriores,   // los ficheros de antes y los .MDX que sobran
    QuitarDiario,
};

enum class TipoAvisoConfirmacion {
    LimpiezaPendiente,   // la limpieza se paró; la termina la próxima apertura
    ApartadoSinQuitar,   // un conjunto apartado por una poda cortada sigue ahí
    CopiaSinQuitar,      // un conjunto que sobraba no se ha dejado quitar
    CopiaEnlazada,       // un enlace con nombre de conjunto en la carpeta de copias
    CopiasSinPodar,      // la poda no ha podido ni empezar
};

struct AvisoConfirmacion {
    TipoAvisoConfirmacion tipo = TipoAvisoConfirmacion::LimpiezaPendiente;
    // LimpiezaPendiente: la carpeta de tablas; ApartadoSinQuitar y
    // CopiaEnlazada: lo que se ha quedado; CopiasSinPodar: la carpeta de
    // copias.
    std::filesystem::path ruta{};
    PasoLimpieza paso = PasoLimpieza::Ninguno;   // LimpiezaPendiente
    // LimpiezaPendiente: dónde sigue lo de antes mientras el conjunto no
    // tenga su nombre; vacía si ya lo tiene o no se guardaba copia.
    std::filesystem::path copiaSinNombre{};
    std::string copia{};   // CopiaSinQuitar: el nombre del conjunto
    // El error que lo impidió, tal como se dice (UTF-8); al podar, una
    // frase con su punto.
    std::string error{};

    bool operator==(const AvisoConfirmacion&) const = default;
};

} // namespace molvaren
