#pragma once
// Lo que el usuario eligió y se guarda de una ejecución a la siguiente: la
// siguiente parte de ello (el fichero, la plantilla y sus sesiones, el idioma,
// el curso). Una ejecución sólo lo cambia cuando el usuario elige otra cosa.
// Los textos de datos (plantilla, turno, líneas, curso) van en Windows-1252;
// la ruta, en la codificación del sistema.
#include <filesystem>
#include <string>
#include <vector>

#include "common/programa/Idioma.h"

namespace molvaren {

struct EleccionesUsuario {
    std::filesystem::path FicheroXML;
    std::string PlantillaElegida;
    std::string TurnoPlantilla;
    std::vector<std::string> LineasSesion;        // de la plantilla elegida, en su orden
    Idioma IdiomaTextos = Idioma::Valenciano;
    // La exportación rehace la rejilla con los días en el idioma que ya
    // tiene DIASHORAST, salvo que se haya pedido otro (--idioma).
    bool IdiomaDiasPedido = false;
    std::string CursoDestino;
};

} // namespace molvaren
