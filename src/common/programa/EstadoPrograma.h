#pragma once
// Estado que la ventana principal guarda para toda la vida del programa y
// que comparten las dos direcciones y sus pasos. Sin nada de Qt: lo manejan
// igual la ventana, el programa de línea de órdenes y las pruebas.
// Los textos de datos (plantilla, turno, líneas) van en Windows-1252; las
// rutas, en la codificación del sistema.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/programa/Idioma.h"
#include "common/texto/ListaTextos.h"

namespace molvaren {

struct EstadoPrograma {
    std::filesystem::path FicheroXML;
    std::string PlantillaElegida;
    std::string TurnoPlantilla;
    Idioma IdiomaTextos = Idioma::Valenciano;
    // La exportación rehace la rejilla con los días en el idioma que ya
    // tiene DIASHORAST, salvo que se haya pedido otro (--idioma).
    bool IdiomaDiasPedido = false;
    std::vector<std::string> LineasSesion;        // de la plantilla elegida, en su orden
    bool ModoIncrustado = false;
    int ResultadoProceso = 0;
    std::string CursoDestino;
    int NumPlantillas = 0;
    bool SoloPlantillaElegida = false;

    std::shared_ptr<const DocumentoItaca> DocXML;

    ListaTextos ListaCodigos;
    ListaTextos ListaNombres;
    ListaTextos ListaClavesITACA;

    // Carpeta de las tablas de trabajo (C:\KTEMP o su equivalente).
    std::filesystem::path CarpetaTablas;

    // Cada ejecución empieza con las tres listas presentes y vacías.
    void VaciarListas()
    {
        ListaCodigos.Vaciar();
        ListaNombres.Vaciar();
        ListaClavesITACA.Vaciar();
    }
};

} // namespace molvaren
