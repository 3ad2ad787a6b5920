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
        estado.FicheroXML = fichero;
        estado.DocXML = std::make_shared<const DocumentoItaca>(DocumentoItaca::Cargar(fichero));
    }

    template <class Paso>
    void Ejecutar(Paso paso)
    {
        // Lo apuntado sigue de un paso al siguiente, como en la ejecución.
        UsuarioEjecucion usuario(ui, resultado);
        ContextoConversion ctx{estado, *tablas, usuario, std::move(registro)};
        paso(ctx);
        registro = std::move(ctx.registro);
    }

    InteraccionGuionada ui;
    ResultadoEjecucion resultado;   // las respuestas dadas
    RegistroConversion registro;
};

} // namespace molvaren::pruebas
