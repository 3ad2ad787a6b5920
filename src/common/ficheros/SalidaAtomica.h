#pragma once
// Un fichero que se escribe entero en un temporal exclusivo junto a su
// destino y sólo al confirmarlo lo sustituye: un fallo a medias nunca deja un
// fichero cortado ni estropea el que había. Lo usan las tablas, el INI y el
// documento de resultado.
// Si no se confirma ni se entrega, el temporal se borra al destruirla.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

class SalidaAtomica {
public:
    // Crea el temporal, con los permisos del destino si ya existe.
    // `temporal`, si se da, es un nombre ya reservado (junto al destino);
    // si no, NombreJunto(destino, "nuevo"). Lanza ErrorFichero.
    explicit SalidaAtomica(std::filesystem::path destino, std::filesystem::path temporal = {});
    ~SalidaAtomica();
    SalidaAtomica(const SalidaAtomica&) = delete;
    SalidaAtomica& operator=(const SalidaAtomica&) = delete;

    void Escribir(const void* datos, std::size_t largo);

    // Vuelca, cierra y pone el fichero en lugar del destino
    // (PonerEnSuSitio). Si falla, el temporal se borra y el destino queda
    // como estaba.
    void Confirmar();

    // Vuelca y cierra el temporal y lo entrega sin ponerlo en su sitio: desde
    // ahora es de quien lo recibe (para confirmarlo junto con otros).
    std::filesystem::path Entregar();

private:
    // Cierra y borra el temporal; el destino no se toca.
    void Descartar();

    std::filesystem::path destino_;
    std::filesystem::path temporal_;
    FicheroAbierto fichero_;
    std::uint64_t escritos_ = 0;
    std::uint64_t avisados_ = 0;   // hasta aquí se pidió ya llevarlo al disco
};

// Pone el temporal ya volcado en lugar de `destino`, de una vez, y vuelca la
// carpeta. Si el cambio de nombre falla, borra el temporal y lanza
// ErrorFichero; si sólo falla el volcado de la carpeta, el fichero ya está en
// su sitio (sólo queda menos seguro ante un corte de luz) y no se dice nada.
void PonerEnSuSitio(const std::filesystem::path& temporal, const std::filesystem::path& destino);

} // namespace molvaren
