#pragma once
// Fichero XML que se escribe entero en un temporal exclusivo de la misma
// carpeta y sólo al confirmar sustituye al destino: un fallo a medias nunca
// deja un fichero cortado ni estropea el que ya había. Para confirmarlo junto
// con las tablas, Terminar() y FicheroReservado::Escrito.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/ficheros/SalidaAtomica.h"

typedef struct _xmlOutputBuffer* xmlOutputBufferPtr;

namespace molvaren {

class XmlSalidaAtomica {
public:
    // `codificacion` vacía es UTF-8. Los caracteres que la codificación no
    // tiene salen como referencias de carácter (&#N;).
    // `temporal`, si se da, es el nombre ya reservado para el fichero nuevo
    // (FicheroReservado); si no, se elige uno junto al destino.
    XmlSalidaAtomica(const std::filesystem::path& destino, const std::string& codificacion,
                     const std::filesystem::path& temporal = {});
    ~XmlSalidaAtomica();
    XmlSalidaAtomica(const XmlSalidaAtomica&) = delete;
    XmlSalidaAtomica& operator=(const XmlSalidaAtomica&) = delete;

    // Texto UTF-8 ya preparado como XML.
    void Escribir(std::string_view utf8);

    // Vuelca, cierra y pone el fichero en su sitio.
    void Confirmar();

    // Vuelca y cierra el temporal y lo entrega sin ponerlo en su sitio: desde
    // ahora es de quien lo recibe (FicheroReservado::Escrito).
    std::filesystem::path Terminar();

private:
    static int EscribirBloque(void* contexto, const char* datos, int largo);
    static int CerrarBloque(void* contexto);
    [[noreturn]] void FalloEscritura();
    void Descartar();

    std::filesystem::path destino_;
    std::string nombre_;
    std::optional<SalidaAtomica> fichero_;
    bool falloEscritura_ = false;
    xmlOutputBufferPtr salida_ = nullptr;
};

} // namespace molvaren
