#pragma once
// Lo que dura toda la vida del programa: la carpeta de las tablas, si corre
// dentro del anfitrión y lo que se le dice a éste, y lo que el usuario va
// eligiendo. Lo de una sola ejecución (el documento leído, las listas de la
// conversión) no está aquí: lo crea cada ejecución, nuevo, y muere con ella.
// Sin nada de Qt: lo manejan igual la ventana, la línea de órdenes y las
// pruebas.
#include <filesystem>

#include "common/programa/EleccionesUsuario.h"

namespace molvaren {

struct EstadoPrograma {
    // Carpeta de las tablas de trabajo (C:\KTEMP o su equivalente).
    std::filesystem::path CarpetaTablas;
    bool ModoIncrustado = false;
    int ResultadoProceso = 0;   // la bandera que lee el anfitrión
    EleccionesUsuario Elecciones;
};

} // namespace molvaren
