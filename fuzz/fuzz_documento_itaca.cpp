// Carga de un documento ITACA cualquiera y, si se acepta, la conversión
// entera sobre una carpeta de tablas temporal: nada debe romper, colgarse ni
// gastar memoria sin medida; un documento rechazado lo es con un mensaje.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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

        // Lo que se acepta se puede volver a escribir (lo de fuera de la raíz,
        // la declaración y su codificación, los valores de la raíz), y lo
        // escrito se vuelve a leer.
        std::vector<std::pair<std::string, std::string>> raiz;
        for (const char* a : {"codigo", "denominacion", "curso", "version"})
            for (const ElementoItaca& e : doc.Seleccionar("/centro"))
                raiz.emplace_back(a, LeerAtributo(e, a));
        const auto escrito = carpeta.Ruta() / "ResultadoHoravexdocumento.xml";
        bool guardado = false;
        try {
            GuardarDocumentoItaca(doc, raiz, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}}, escrito);
            guardado = true;
        } catch (const ErrorMolvaren&) {
            // p. ej. una codificación que libxml2 lee e iconv no escribe
        }
        if (guardado) {
            try {
                (void)DocumentoItaca::Cargar(escrito);
            } catch (const ErrorMolvaren& e) {
                std::fprintf(stderr, "El documento escrito no se relee: %s\n", e.what());
                __builtin_trap();
            }
        }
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
    const ResultadoConversion r = EjecutarConversion(estado, ui);
    if (r.fin == FinEjecucion::Fallida && r.error.rfind("Error inesperado", 0) == 0)
        __builtin_trap();
    return 0;
}
