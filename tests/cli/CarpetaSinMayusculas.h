#pragma once
// Una carpeta que no distingue mayúsculas, como la de un usuario de Windows
// (NTFS) o un disco USB (exFAT). Si el sistema no la puede dar, Motivo() dice
// por qué y la prueba se salta.
#include <filesystem>
#include <memory>
#include <string>

namespace molvaren::pruebas {

class CarpetaSinMayusculas {
public:
    // `trabajo`: una carpeta temporal de la prueba, que puede usar.
    explicit CarpetaSinMayusculas(const std::filesystem::path& trabajo);
    ~CarpetaSinMayusculas();
    CarpetaSinMayusculas(const CarpetaSinMayusculas&) = delete;
    CarpetaSinMayusculas& operator=(const CarpetaSinMayusculas&) = delete;

    bool Hay() const;
    std::string Motivo() const;
    std::filesystem::path Ruta() const;

private:
    struct Sistema;
    std::unique_ptr<Sistema> sistema_;
};

} // namespace molvaren::pruebas
