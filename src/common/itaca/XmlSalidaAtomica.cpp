#include "common/itaca/XmlSalidaAtomica.h"

#include "common/itaca/CodificacionesXml.h"
#include "common/texto/ErrorMolvaren.h"

#include <libxml/encoding.h>
#include <libxml/globals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <system_error>

namespace molvaren {

namespace {

void Callar(void*, xmlErrorPtr) {}

// libxml2 escribe sus errores de E/S en stderr; aquí ya se avisa en español.
class SilencioLibxml {
public:
    SilencioLibxml() : funcion_(xmlStructuredError), contexto_(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(nullptr, Callar);
    }
    ~SilencioLibxml() { xmlSetStructuredErrorFunc(contexto_, funcion_); }
    SilencioLibxml(const SilencioLibxml&) = delete;
    SilencioLibxml& operator=(const SilencioLibxml&) = delete;

private:
    xmlStructuredErrorFunc funcion_;
    void* contexto_;
};

} // namespace

XmlSalidaAtomica::XmlSalidaAtomica(const std::filesystem::path& destino, const std::string& codificacion,
                                   const std::filesystem::path& temporal)
    : destino_(destino), nombre_(RutaUtf8(destino))
{
    std::error_code ec;
    const std::filesystem::path carpeta = destino_.has_parent_path() ? destino_.parent_path()
                                                                     : std::filesystem::path(".");
    if (!std::filesystem::is_directory(carpeta, ec))
        throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "»: la carpeta «" + RutaUtf8(carpeta)
                            + "» no existe.");
    ExigirNombreQueCabe(destino_);
    if (std::filesystem::is_directory(destino_, ec))
        throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "»: ya existe una carpeta con ese nombre.");

    xmlCharEncodingHandlerPtr codificador = nullptr;
    if (!codificacion.empty() && xmlParseCharEncoding(codificacion.c_str()) != XML_CHAR_ENCODING_UTF8) {
        PrepararCodificacionesXml();
        codificador = xmlFindCharEncodingHandler(codificacion.c_str());
        if (codificador == nullptr)
            throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "» en la codificación «"
                                + codificacion + "».");
    }

    // Temporal exclusivo en la misma carpeta, para que el cambio de nombre
    // no cruce de disco; el punto inicial lo oculta en los listados de Unix.
    // Toma los permisos del fichero al que sustituirá.
    try {
        fichero_.emplace(destino_, temporal);
    } catch (const ErrorFichero& e) {
        xmlCharEncCloseFunc(codificador);
        throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "»: " + e.Causa() + ".");
    }

    // En UTF-8 el texto ya va como se escribe: derecho al fichero, sin pasar
    // por el búfer de libxml2, que sólo hace falta para cambiar de
    // codificación.
    if (codificador == nullptr)
        return;
    salida_ = xmlOutputBufferCreateIO(EscribirBloque, CerrarBloque, this, codificador);
    if (salida_ == nullptr) {
        xmlCharEncCloseFunc(codificador);
        Descartar();
        throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "»: falta memoria.");
    }
}

// Tras Terminar no queda nada que descartar: el temporal ya es de otro.
XmlSalidaAtomica::~XmlSalidaAtomica() { Descartar(); }

int XmlSalidaAtomica::EscribirBloque(void* contexto, const char* datos, int largo)
{
    auto* yo = static_cast<XmlSalidaAtomica*>(contexto);
    try {
        yo->fichero_->Escribir(datos, static_cast<size_t>(largo));
    } catch (const ErrorMolvaren&) {
        yo->falloEscritura_ = true;
        return -1;
    }
    return largo;
}

int XmlSalidaAtomica::CerrarBloque(void*)
{
    return 0;   // el fichero lo cierra Terminar
}

void XmlSalidaAtomica::Descartar()
{
    SilencioLibxml silencio;
    if (salida_ != nullptr) {
        xmlOutputBufferClose(salida_);
        salida_ = nullptr;
    }
    fichero_.reset();   // borra el temporal
}

void XmlSalidaAtomica::FalloEscritura()
{
    Descartar();
    throw ErrorMolvaren("No se ha podido escribir el fichero «" + nombre_
                        + "» (¿disco lleno?). El fichero anterior, si lo había, no se ha tocado.");
}

void XmlSalidaAtomica::Escribir(std::string_view utf8)
{
    if (salida_ == nullptr) {
        // Ya terminado o descartado no queda fichero: como antes con libxml2,
        // escribir ahí es un fallo de escritura.
        if (!fichero_)
            FalloEscritura();
        try {
            fichero_->Escribir(utf8.data(), utf8.size());
        } catch (const ErrorMolvaren&) {
            FalloEscritura();
        }
        return;
    }
    SilencioLibxml silencio;
    while (!utf8.empty()) {
        const size_t trozo = utf8.size() < size_t{INT_MAX / 2} ? utf8.size() : size_t{INT_MAX / 2};
        if (xmlOutputBufferWrite(salida_, static_cast<int>(trozo), utf8.data()) < 0)
            FalloEscritura();
        utf8.remove_prefix(trozo);
    }
}

std::filesystem::path XmlSalidaAtomica::Terminar()
{
    SilencioLibxml silencio;
    const int cerrado = salida_ != nullptr ? xmlOutputBufferClose(salida_) : 0;
    salida_ = nullptr;
    if (cerrado < 0 || falloEscritura_)
        FalloEscritura();
    std::filesystem::path t;
    try {
        t = fichero_->Entregar();
    } catch (const ErrorMolvaren&) {
        FalloEscritura();
    }
    fichero_.reset();   // el temporal ya no es nuestro
    return t;
}

void XmlSalidaAtomica::Confirmar()
{
    try {
        PonerEnSuSitio(Terminar(), destino_);
    } catch (const ErrorFichero& e) {
        throw ErrorMolvaren("No se puede escribir el fichero «" + nombre_ + "»: " + e.Causa() + ".");
    }
}

} // namespace molvaren
