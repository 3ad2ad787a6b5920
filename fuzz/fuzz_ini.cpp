// Escritor del INI del anfitrión sobre un Horavex.ini cualquiera: nunca debe
// romper, y todo lo que no es la clave escrita queda igual.
#include <cstdint>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "common/programa/FicheroIni.h"
#include "common/texto/ErrorMolvaren.h"

using namespace molvaren;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tam);
    const std::string una = FicheroIni::ConClave(contenido, "Transformadores", "Transformado", "1");
    // Escribir otra vez la misma clave no cambia nada más.
    const std::string dos = FicheroIni::ConClave(una, "Transformadores", "Transformado", "1");
    if (una != dos)
        __builtin_trap();
    // La clave queda escrita.
    if (una.find("Transformado=1") == std::string::npos)
        __builtin_trap();

    // Y por el camino del disco, como lo hace el programa al cerrar.
    auto& carpeta = fuzz::Carpeta();
    const auto fichero = carpeta.Escribir("Horavex.ini", datos, tam);
    try {
        FicheroIni(fichero).EscribirEntero("Transformadores", "Transformado", -1);
    } catch (const ErrorMolvaren&) {
    }
    return 0;
}
