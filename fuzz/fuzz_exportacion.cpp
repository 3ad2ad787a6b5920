// Exportación con un SOLUC cualquiera sobre unas tablas de trabajo buenas
// (las de convertir una vez un documento de las semillas): nada debe romper,
// colgarse ni escribir un documento a medias; un SOLUC malo se rechaza con un
// error del programa.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ApoyoFuzz.h"
#include "InteraccionFuzz.h"
#include "common/programa/EstadoPrograma.h"
#include "common/texto/ErrorMolvaren.h"
#include "conversion/EjecucionConversion.h"
#include "export/EjecucionExportacion.h"

using namespace molvaren;

namespace {

// Carpeta con las tablas de una conversión y el documento de partida; se
// prepara una vez por proceso.
const std::filesystem::path& Preparada()
{
    static const std::filesystem::path carpeta = [] {
        auto& c = fuzz::Carpeta();
        const auto ktemp = c.Subcarpeta("ktemp-exportacion");
        const auto documento = c.Ruta() / "centro.xml";
        std::filesystem::copy_file(MOLVAREN_FUZZ_DOCUMENTO, documento,
                                   std::filesystem::copy_options::overwrite_existing);
        EstadoPrograma estado;
        estado.CarpetaTablas = ktemp;
        fuzz::InteraccionFuzz ui(documento);
        if (EjecutarConversion(estado, ui).fin != FinEjecucion::Finalizada)
            __builtin_trap();
        return ktemp;
    }();
    return carpeta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam)
{
    const auto& ktemp = Preparada();
    {
        std::ofstream(ktemp / "SOLUC.DBF", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tam));
    }
    EstadoPrograma estado;
    estado.CarpetaTablas = ktemp;
    fuzz::InteraccionFuzz ui(fuzz::Carpeta().Ruta() / "centro.xml");
    const ResultadoExportacion r = EjecutarExportacion(estado, ui);
    if (r.fin == FinEjecucion::Fallida && r.error.rfind("Error inesperado", 0) == 0)
        __builtin_trap();
    return 0;
}
