// Lector del diario de una confirmación y su recuperación, con un diario
// cualquiera en una carpeta de tablas de prueba: nunca rompe, lo que acepta
// se vuelve a escribir y a leer igual, y nunca quita nada que no sea de las
// formas que la confirmación crea (fuera de la carpeta, sólo temporales y el
// documento resultado; dentro, ni un fichero que no sea tabla o índice).
#include <cstdint>
#include <filesystem>
#include <string>

#include "ApoyoFuzz.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

using namespace molvaren;
namespace fs = std::filesystem;

namespace {

// Lo que nunca se puede quitar, pase lo que pase con el diario.
const char* const Intocables[] = {"KTEMP/notas.txt", "KTEMP/.oculto", "docs/entrada.xml", "docs/otro.DBF",
                                  "fuera.txt"};

void Preparar(const fs::path& raiz)
{
    fs::create_directories(raiz / "KTEMP");
    fs::create_directories(raiz / "docs");
    for (const char* f : Intocables)
        fuzz::Carpeta().Escribir((fs::path("caso") / f).string(), reinterpret_cast<const uint8_t*>(f), 1);
    for (const char* f : {"KTEMP/A.DBF", "KTEMP/A.MDX", "KTEMP/.A.DBF.nuevo-1-0000000000000001",
                          "KTEMP/.A.DBF.viejo-1-0000000000000001", "docs/ResultadoHoravexa.xml",
                          "docs/.ResultadoHoravexa.xml.nuevo-1-0000000000000001"})
        fuzz::Carpeta().Escribir((fs::path("caso") / f).string(), reinterpret_cast<const uint8_t*>(f), 1);
}

// Las rutas absolutas del diario, con la carpeta de la prueba delante:
// "{R}" en la entrada es la raíz del caso.
std::string ConRaiz(std::string texto, const fs::path& raiz)
{
    for (std::size_t i; (i = texto.find("{R}")) != std::string::npos;)
        texto.replace(i, 3, raiz.string());
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const fs::path raiz = fuzz::Carpeta().Subcarpeta("caso");
    const fs::path tablas = raiz / "KTEMP";
    const std::string texto = ConRaiz(std::string(reinterpret_cast<const char*>(datos), tam), raiz);

    // Sólo el lector: lo que acepta, escrito otra vez, se lee igual.
    try {
        const DiarioConfirmacion d = DiarioConfirmacion::Leer(texto, tablas);
        for (const auto& s : d.sustituciones) {
            if (!s.temporal.empty() && s.temporal.parent_path() != s.destino.parent_path())
                __builtin_trap();
            if (s.temporal.empty() && s.copia.empty())
                __builtin_trap();
            if (!s.copia.empty() && s.copia.parent_path() != s.destino.parent_path())
                __builtin_trap();
            if (s.destino.parent_path() != tablas &&
                RutaUtf8(s.destino.filename()).rfind(PrefijoDocumentoFuera, 0) != 0)
                __builtin_trap();
        }
        for (const fs::path& b : d.borrados)
            if (b.parent_path() != tablas)
                __builtin_trap();
        if (d.completo) {
            const DiarioConfirmacion otra = DiarioConfirmacion::Leer(d.Texto(tablas), tablas);
            if (otra.sustituciones.size() != d.sustituciones.size() || otra.borrados != d.borrados)
                __builtin_trap();
            for (std::size_t i = 0; i < d.sustituciones.size(); ++i)
                if (otra.sustituciones[i].destino != d.sustituciones[i].destino ||
                    otra.sustituciones[i].temporal != d.sustituciones[i].temporal ||
                    otra.sustituciones[i].copia != d.sustituciones[i].copia)
                    __builtin_trap();
        }
    } catch (const ErrorMolvaren&) {
    }

    // Y la recuperación de verdad sobre la carpeta de prueba.
    Preparar(raiz);
    fuzz::Carpeta().Escribir("caso/KTEMP/.molvaren-diario", reinterpret_cast<const uint8_t*>(texto.data()),
                             texto.size());
    try {
        RecuperarConfirmacion(tablas);
    } catch (const ErrorMolvaren&) {
    }
    for (const char* f : Intocables)
        if (!fs::exists(raiz / f))
            __builtin_trap();
    return 0;
}
