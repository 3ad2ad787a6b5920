// Carga de un documento ITACA cualquiera y, si se acepta, la conversión
// entera sobre una carpeta de tablas temporal: nada debe romper, colgarse ni
// gastar memoria sin medida; un documento rechazado lo es con un mensaje.
#include <cstdint>
#include <string>

#include "ApoyoFuzz.h"
#include "InteraccionFuzz.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/programa/EstadoPrograma.h"
#include "common/texto/ErrorMolvaren.h"
#include "conversion/EjecucionConversion.h"

using namespace molvaren;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    auto& carpeta = fuzz::Carpeta();
    const auto fichero = carpeta.Escribir("documento.xml", datos, tam);

    // La carga sola: acepta o rechaza con un mensaje que no está vacío.
    try {
        const DocumentoItaca doc = DocumentoItaca::Cargar(fichero);
        for (const ElementoItaca& e : doc.Seleccionar("/centro/docentes/docente"))
            (void)LeerAtributo(e, "documento");
    } catch (const ErrorMolvaren& e) {
        if (std::string(e.what()).empty())
            __builtin_trap();
        return 0;
    }

    // Aceptado: la conversión entera. Puede fallar con un error del
    // programa, nunca de otra forma.
    EstadoPrograma estado;
    estado.CarpetaTablas = carpeta.Subcarpeta("ktemp");
    fuzz::InteraccionFuzz ui(fichero);
    const FinEjecucion fin = EjecutarConversion(estado, ui);
    if (fin == FinEjecucion::Fallida && ui.ultimoError.rfind("Error inesperado", 0) == 0)
        __builtin_trap();
    return 0;
}
