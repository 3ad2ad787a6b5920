// Carga un documento ITACA y dice cuánto ha tardado y cuánta memoria ha
// necesitado como máximo. Uso: medida_documento fichero.xml [veces]
#include "common/itaca/DocumentoItaca.h"
#include "common/itaca/DocumentoItacaDatos.h"
#include "common/texto/ErrorMolvaren.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Pico de memoria residente del proceso en KB (VmHWM; si no está, ru_maxrss).
long PicoMemoriaKb()
{
    // Linux keeps the peak resident size on the VmHWM line of this file. If the file cannot be
    // opened, getline fails at once and the loop is skipped.
    std::ifstream estado("/proc/self/status");
    std::string linea;
    // Offset 6 skips "VmHWM:", and atol skips the padding and stops at " kB", so "VmHWM:   20480
    // kB" gives 20480.
    while (std::getline(estado, linea))
        if (linea.rfind("VmHWM:", 0) == 0)
            return std::atol(linea.c_str() + 6);
    // Reached only when there is no VmHWM line; on Linux ru_maxrss is also in kilobytes.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Uso: %s fichero.xml [veces]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path fichero = argv[1];
    // atoi gives 0 for text that is not a number and max raises it to 1, so "0", "-3" or "x" all
    // mean one load.
    const int veces = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const long picoAntes = PicoMemoriaKb();

    // Starts huge so the first timing replaces it; after that it keeps the fastest load.
    double mejor = 1e99;
    try {
        for (int i = 0; i < veces; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            // doc lives for one pass only, so each document is freed before the next one is
            // loaded.
            const molvaren::DocumentoItaca doc = molvaren::DocumentoItaca::Cargar(fichero);
            const std::chrono::duration<double> t = std::chrono::steady_clock::now() - inicio;
            mejor = std::min(mejor, t.count());
            // Counting runs only after the last load and outside the timed span, so it never
            // changes mejor.
            if (i + 1 == veces) {
                size_t elementos = 0;
                for (const auto& r : molvaren::CatalogoItaca())
                    elementos += doc.Seleccionar(r.ruta).size();
                const auto& d = doc.Interno();
                size_t distintos = 0, memoria = 0;
                for (const auto& r : d.rutas)
                    for (const auto& c : r.columnas) {
                        distintos += c.Distintos();
                        memoria += c.MemoriaAproximada();
                    }
                std::printf("elementos catalogados: %zu\n", elementos);
                // MemoriaAproximada is summed as bytes and shown in units of 1048576.
                std::printf("valores distintos por columna: %zu (%.1f MB en las columnas)\n", distintos,
                            static_cast<double>(memoria) / 1048576.0);
            }
        }
    } catch (const molvaren::ErrorMolvaren& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    const double megas = static_cast<double>(std::filesystem::file_size(fichero)) / 1048576.0;
    // VmHWM is a high-water mark, so this value covers the largest of all loads, not only the last
    // one.
    const long pico = PicoMemoriaKb();
    std::printf("fichero: %.1f MB\n", megas);
    std::printf("tiempo de carga (mejor de %d): %.3f s\n", veces, mejor);
    std::printf("pico de memoria: %.1f MB (%.1f MB antes de cargar)\n", static_cast<double>(pico) / 1024.0,
                static_cast<double>(picoAntes) / 1024.0);
    return 0;
}
