#pragma once
// Lo que hizo una conversión, contado entero: el fichero y la carpeta, la
// plantilla, qué se hizo con cada pregunta, las filas por tabla, lo pasado
// por alto por motivo (y, con detalle, una a una) y los caracteres que
// Windows-1252 no tiene. La línea de órdenes lo escribe al terminar; la
// ventana lo enseña tras "Mostrar los detalles" (UTF-8, una línea por dato).
#include <string>

#include "common/programa/TextosFin.h"
#include "conversion/EjecucionConversion.h"

namespace molvaren {

std::string CuentaConversion(const ResultadoConversion& conversion, bool conDetalle);

// El final de la ventana: "Proceso finalizado" con el resumen
// (ResumenConversion) y, de detalle, la cuenta entera y las entradas pasadas
// por alto (DetalleConversion). La copia y los avisos los pone quien lo
// enseña.
MensajeFinal MensajeFinConversion(const ResultadoConversion& conversion);

} // namespace molvaren
