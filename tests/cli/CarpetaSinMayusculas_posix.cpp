/*
 * Backs CarpetaSinMayusculas on Linux with one CarpetaExfat made from the work folder; Hay, Motivo
 * and Ruta just forward to it.
 */
#include "CarpetaSinMayusculas.h"

#include "apoyo/CarpetaExfat_posix.h"

namespace molvaren::pruebas {

// En Linux, una imagen exFAT montada para la prueba.
struct CarpetaSinMayusculas::Sistema {
    explicit Sistema(const std::filesystem::path& trabajo) : exfat(trabajo) {}
    CarpetaExfat exfat;
};

CarpetaSinMayusculas::CarpetaSinMayusculas(const std::filesystem::path& trabajo)
    : sistema_(std::make_unique<Sistema>(trabajo))
{
}

// Defaulted here, where Sistema is complete, so unique_ptr can destroy it.
CarpetaSinMayusculas::~CarpetaSinMayusculas() = default;

bool CarpetaSinMayusculas::Hay() const { return sistema_->exfat.Montada(); }
std::string CarpetaSinMayusculas::Motivo() const { return sistema_->exfat.Motivo(); }
std::filesystem::path CarpetaSinMayusculas::Ruta() const { return sistema_->exfat.Ruta(); }

} // namespace molvaren::pruebas
