// Lector tolerante de tablas dBase sobre un SOLUC cualquiera: nunca debe
// romper, colgarse ni leer fuera del fichero. Lo leído se recorre entero con
// las lecturas de la tabla y se vuelve a escribir y leer.
#include <cstdint>
#include <string>

#include "ApoyoFuzz.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "common/texto/ErrorMolvaren.h"

using namespace molvaren;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    auto& carpeta = fuzz::Carpeta();
    const auto fichero = carpeta.Escribir("SOLUC.DBF", datos, tam);
    try {
        Tabla t = LeerDbf(fichero, "SOLUC");
        for (t.Primero(); !t.Fin(); t.Siguiente()) {
            for (const DefCampo& c : t.Campos()) {
                (void)t.LeerTexto(c.nombre);
                try {
                    (void)t.LeerEntero(c.nombre);
                } catch (const ErrorMolvaren&) {
                }
                try {
                    (void)t.LeerFlotante(c.nombre);
                } catch (const ErrorMolvaren&) {
                }
                try {
                    (void)t.LeerLogico(c.nombre);
                } catch (const ErrorMolvaren&) {
                }
            }
        }
        // Cambios como los de una conversión: editar, borrar, buscar y
        // empaquetar sobre lo leído; lo que se busca se encuentra.
        if (!t.Campos().empty()) {
            const std::string campo = t.Campos().front().nombre;
            int n = 0;
            for (t.Primero(); !t.Fin() && n < 64; ++n) {
                try {
                    t.Editar();
                    t.PonerTexto(campo, t.LeerTexto(campo) + "x");
                    t.Grabar();
                } catch (const ErrorMolvaren&) {
                    t = LeerDbf(fichero, "SOLUC");   // la edición a medias no vale
                    break;
                }
                if (n % 3 == 0)
                    t.Borrar();
                else
                    t.Siguiente();
            }
            t.Empaquetar();
            t.Primero();
            if (!t.Fin()) {
                const std::string buscado = t.LeerTexto(campo);
                if (!t.Localizar(campo, buscado) || t.LeerTexto(campo) != buscado)
                    __builtin_trap();
            }
        }
        // Lo que se ha leído se puede escribir, y se relee igual.
        const auto copia = carpeta.Ruta() / "COPIA.DBF";
        EscribirDbf(t, copia);
        Tabla otra = LeerDbf(copia, "COPIA");
        if (otra.NumFilas() != t.NumFilas() || otra.Campos().size() != t.Campos().size())
            __builtin_trap();
    } catch (const ErrorMolvaren&) {
    }
    return 0;
}
