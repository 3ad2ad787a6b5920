#pragma once
// Apoyo común de los objetivos de fuzzing: una carpeta temporal por proceso
// (se borra al salir) y la escritura de la entrada en un fichero, porque los
// lectores del programa leen ficheros.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace molvaren::fuzz {

class CarpetaFuzz {
public:
    CarpetaFuzz()
    {
        std::error_code ec;
        auto base = std::filesystem::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        ruta_ = base / ("molvaren-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaFuzz()
    {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaFuzz(const CarpetaFuzz&) = delete;
    CarpetaFuzz& operator=(const CarpetaFuzz&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

    // Vacía una subcarpeta y la deja lista.
    std::filesystem::path Subcarpeta(const std::string& nombre) const
    {
        const auto sub = ruta_ / nombre;
        std::error_code ec;
        std::filesystem::remove_all(sub, ec);
        std::filesystem::create_directories(sub);
        return sub;
    }

    std::filesystem::path Escribir(const std::string& nombre, const uint8_t* datos, size_t tam) const
    {
        const auto f = ruta_ / nombre;
        std::ofstream(f, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(datos),
                                                                   static_cast<std::streamsize>(tam));
        return f;
    }

private:
    std::filesystem::path ruta_;
};

// Una sola por proceso: libFuzzer llama miles de veces a la función.
inline CarpetaFuzz& Carpeta()
{
    static CarpetaFuzz c;
    return c;
}

} // namespace molvaren::fuzz
