#pragma once
// Base de las pruebas de un paso de la conversión: la de las tablas, con el
// documento escrito desde un texto XML y el usuario de guion.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "apoyo/InteraccionGuionada.h"
#include "apoyo/PruebaConTablas.h"
#include "common/itaca/DocumentoItaca.h"
#include "conversion/ContextoConversion.h"

namespace molvaren::pruebas {

// Documento con la raíz centro y las secciones dadas (texto UTF-8).
inline std::string Centro(const std::string& secciones)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"46000001\">" + secciones + "</centro>\n";
}

class PruebaPaso : public PruebaConTablas {
protected:
    void Documento(const std::string& xml)
    {
        const auto fichero = carpeta / "documento.xml";
        std::ofstream(fichero, std::ios::binary) << xml;
        estado.Elecciones.FicheroXML = fichero;
        documento = DocumentoItaca::Cargar(fichero);
    }

    // El de una ejecución: nace con el primer paso (o antes, si la prueba
    // lo prepara) y sigue de un paso al siguiente, como en la ejecución.
    ContextoConversion& Ctx()
    {
        if (!ctx_)
            ctx_ = std::make_unique<ContextoConversion>(estado.Elecciones, documento, *tablas, usuario_);
        return *ctx_;
    }

    template <class Paso>
    void Ejecutar(Paso paso)
    {
        paso(Ctx());
    }

    void TearDown() override
    {
        ctx_.reset();
        PruebaConTablas::TearDown();
    }

    InteraccionGuionada ui;
    ResultadoEjecucion resultado;   // las respuestas dadas
    DocumentoItaca documento;

private:
    UsuarioEjecucion usuario_{ui, resultado};
    std::unique_ptr<ContextoConversion> ctx_;
};

} // namespace molvaren::pruebas
