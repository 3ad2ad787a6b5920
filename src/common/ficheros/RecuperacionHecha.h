#pragma once
// Lo que hizo la recuperación de una confirmación cortada al abrir la
// carpeta de tablas, con tipo; la línea que lo cuenta la compone quien la
// enseña (TextosFin).
#include <filesystem>
#include <vector>

namespace molvaren {

struct RecuperacionHecha {
    enum class Fin {
        Terminada,        // todos los renombres estaban hechos
        RestosQuitados,   // cortada antes de cambiar nada
        Deshecha,         // lo sustituido ha vuelto a estar como estaba
    };
    struct Apartado {
        std::filesystem::path fichero;   // el que aquella confirmación había creado
        std::filesystem::path como;      // su nuevo nombre, junto a él
        bool operator==(const Apartado&) const = default;
    };

    Fin fin = Fin::Terminada;
    // Los nombres de los ficheros que nombra el diario, en su orden; ninguno
    // si se cortó en su cabecera.
    std::vector<std::filesystem::path> ficheros;
    // Nuevos sin anterior que sólo su identidad decía nuestros: apartados,
    // sin borrar.
    std::vector<Apartado> apartados;
    // Restos de fuera de la carpeta que no se han dejado quitar.
    std::vector<std::filesystem::path> noQuitados;

    bool operator==(const RecuperacionHecha&) const = default;
};

} // namespace molvaren
