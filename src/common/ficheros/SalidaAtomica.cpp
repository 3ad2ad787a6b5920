/*
 * Writes a file into an exclusive temporary next to its destination and swaps it in only once it
 * is flushed. Escribir counts the bytes written and asks for early flushing in 4 MiB steps.
 * Entregar flushes, closes and hands over the temporary's name, Confirmar passes that name on to
 * PonerEnSuSitio, and the destructor discards anything never handed over.
 */
#include "common/ficheros/SalidaAtomica.h"

#include <system_error>

namespace molvaren {

namespace fs = std::filesystem;

SalidaAtomica::SalidaAtomica(fs::path destino, fs::path temporal) : destino_(std::move(destino))
{
    if (temporal.empty())
        temporal = NombreJunto(destino_, "nuevo");
    fichero_ = CrearFicheroExclusivo(temporal, destino_);
    temporal_ = std::move(temporal);
}

SalidaAtomica::~SalidaAtomica() { Descartar(); }

void SalidaAtomica::Escribir(const void* datos, std::size_t largo)
{
    EscribirTodo(fichero_, datos, largo);
    escritos_ += largo;
    // Cada pocos megas se pide al sistema que los vaya llevando al disco
    // mientras se escribe el resto: un fichero grande no espera entero al
    // volcado del final.
    constexpr std::uint64_t kTramo = std::uint64_t{4} << 20;
    // Example: after 5 MiB in total, bytes 0 to 5 MiB are requested and avisados_ becomes 5 MiB,
    // so the next request waits until 9 MiB.
    if (escritos_ - avisados_ >= kTramo) {
        EmpezarVolcado(fichero_, avisados_, escritos_ - avisados_);
        avisados_ = escritos_;
    }
}

fs::path SalidaAtomica::Entregar()
{
    try {
        VolcarFichero(fichero_);
    } catch (...) {
        Descartar();
        throw;
    }
    fichero_.Cerrar();
    fs::path t = std::move(temporal_);
    // Clearing the name makes the destructor's Descartar leave the handed-over file alone, since a
    // moved-from path need not be empty.
    temporal_.clear();
    return t;
}

void SalidaAtomica::Confirmar() { PonerEnSuSitio(Entregar(), destino_); }

void SalidaAtomica::Descartar()
{
    fichero_.Cerrar();
    if (!temporal_.empty()) {
        std::error_code ec;
        fs::remove(temporal_, ec);
        temporal_.clear();
    }
}

void PonerEnSuSitio(const fs::path& temporal, const fs::path& destino)
{
    try {
        Renombrar(temporal, destino);
    } catch (...) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from replacing the rename error being
        // rethrown.
        fs::remove(temporal, ec);
        throw;
    }
    try {
        // A bare file name has no parent path, so the current directory "." is flushed instead.
        VolcarCarpeta(destino.has_parent_path() ? destino.parent_path() : fs::path("."));
    } catch (const ErrorFichero&) {
    }
}

} // namespace molvaren
