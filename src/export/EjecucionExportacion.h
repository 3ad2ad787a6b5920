#pragma once
// La ejecución de BImportar: el horario que Horavex dejó en SOLUC vuelve a
// ITACA como un documento nuevo junto al fichero elegido. Igual para la
// ventana, la línea de órdenes y las pruebas.
#include <cstddef>
#include <filesystem>
#include <string>

#include "common/programa/ComprobacionPrevia.h"   // FicheroResultado
#include "common/programa/EstadoPrograma.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/programa/Interaccion.h"
#include "export/SesionesSolucion.h"

namespace molvaren {

// Mensajes (UTF-8).
inline const char* const AvisoExportacion =
    "Deberá Abrir el fichero XML de ITACA,\ndesde el cual realizó la Importación a Horavex";

// Lo escrito, para el informe.
struct InformeExportacion {
    std::filesystem::path fichero;   // el documento escrito
    CuentaSesiones sesiones;
};

struct ResultadoExportacion : ResultadoEjecucion {
    std::filesystem::path documento;   // el documento leído
    std::string plantilla;           // la elegida (Windows-1252)
    std::size_t sesionesPorDia = 0;
    std::string curso;               // el de destino (Windows-1252)
    // Lo escrito y lo dejado fuera; también lo contado hasta un fallo (una
    // SOLUC sin ninguna sesión dice así por qué).
    CuentaSesiones sesiones;

    InformeExportacion Informe() const { return {documentoEscrito, sesiones}; }
};

// Antes de escribir nada: el documento tiene plantillas, la elegida es suya
// y, si no es la de las tablas, el usuario lo confirma (si no, Cancelada);
// alguna fila de SOLUC da una sesión.
// Todo o nada: el documento se escribe entero en un temporal y sólo después
// se confirman a la vez la rejilla DIASHORAST rehecha y el documento. Si algo
// falla, las tablas y un resultado anterior quedan como estaban.
ResultadoExportacion EjecutarExportacion(EstadoPrograma& estado, Interaccion& ui);

// El mensaje final: "Proceso finalizado", el documento escrito con sus
// sesiones y, si hace falta, lo que se dejó fuera (UTF-8).
std::string MensajeFinExportacion(const CuentaSesiones& cuenta, const std::filesystem::path& escrito);

// Por qué una exportación sin ninguna sesión no se escribe (UTF-8).
std::string MensajeSinSesiones(const CuentaSesiones& cuenta);

} // namespace molvaren
