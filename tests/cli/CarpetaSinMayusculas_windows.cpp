#include "CarpetaSinMayusculas.h"

namespace molvaren::pruebas {

// En Windows (y en Wine, que lo imita) cualquier carpeta es así.
struct CarpetaSinMayusculas::Sistema {
    std::filesystem::path ruta;
};

CarpetaSinMayusculas::CarpetaSinMayusculas(const std::filesystem::path& trabajo)
    : sistema_(std::make_unique<Sistema>(Sistema{trabajo / "ntfs"}))
{
    std::filesystem::create_directories(sistema_->ruta);
}

CarpetaSinMayusculas::~CarpetaSinMayusculas() = default;

bool CarpetaSinMayusculas::Hay() const { return true; }
std::string CarpetaSinMayusculas::Motivo() const { return {}; }
std::filesystem::path CarpetaSinMayusculas::Ruta() const { return sistema_->ruta; }

} // namespace molvaren::pruebas
