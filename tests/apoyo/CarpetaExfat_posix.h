#pragma once
// Una carpeta en un sistema de ficheros que no distingue mayúsculas (exFAT,
// como el de un disco USB; NTFS, donde viven los usuarios, hace lo mismo):
// una imagen pequeña, montada con FUSE sobre un dispositivo de bucle. Hace
// falta ser root y tener exfatprogs y exfat-fuse; si no, Motivo() dice por
// qué no se pudo y la prueba se salta.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace molvaren::pruebas {

class CarpetaExfat {
public:
    explicit CarpetaExfat(const std::filesystem::path& trabajo)
        : imagen_(trabajo / "exfat.img"), ruta_(trabajo / "exfat")
    {
        if (::geteuid() != 0) {
            motivo_ = "hace falta ser root para montar la imagen";
            return;
        }
        std::filesystem::create_directories(ruta_);
        if (std::system(("truncate -s 16M '" + imagen_.string() + "' && mkfs.exfat '" + imagen_.string() +
                         "' >/dev/null 2>&1").c_str()) != 0) {
            motivo_ = "no se puede crear la imagen (falta mkfs.exfat)";
            return;
        }
        dispositivo_ = Salida("losetup -f --show '" + imagen_.string() + "' 2>/dev/null");
        if (dispositivo_.empty()) {
            motivo_ = "no hay dispositivo de bucle libre";
            return;
        }
        if (std::system(("mount.exfat-fuse '" + dispositivo_ + "' '" + ruta_.string() + "' >/dev/null 2>&1").c_str()) !=
            0) {
            motivo_ = "no se puede montar con exfat-fuse";
            return;
        }
        montada_ = true;
    }
    ~CarpetaExfat()
    {
        if (montada_)
            std::system(("umount '" + ruta_.string() + "'").c_str());
        if (!dispositivo_.empty())
            std::system(("losetup -d '" + dispositivo_ + "'").c_str());
    }
    CarpetaExfat(const CarpetaExfat&) = delete;
    CarpetaExfat& operator=(const CarpetaExfat&) = delete;

    bool Montada() const { return montada_; }
    const std::string& Motivo() const { return motivo_; }
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    static std::string Salida(const std::string& orden)
    {
        std::string r;
        if (FILE* f = ::popen(orden.c_str(), "r")) {
            char linea[256];
            while (std::fgets(linea, sizeof linea, f))
                r += linea;
            ::pclose(f);
        }
        while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
            r.pop_back();
        return r;
    }

    std::filesystem::path imagen_;
    std::filesystem::path ruta_;
    std::string dispositivo_;
    std::string motivo_;
    bool montada_ = false;
};

} // namespace molvaren::pruebas
