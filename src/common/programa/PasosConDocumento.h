#pragma once
// Lo que la conversión y la exportación hacen igual antes de trabajar:
// elegir el documento de ITACA (queda elegido para la siguiente ejecución) y
// mirar, sin cargar nada, que él y la carpeta de tablas se pueden usar.
#include <filesystem>
#include <optional>

#include "common/programa/EjecucionPorPasos.h"
#include "common/programa/EstadoPrograma.h"

namespace molvaren {

class PasosConDocumento : public PasosEjecucion {
public:
    // `documento`: dónde apunta el resultado el documento elegido.
    PasosConDocumento(Sentido sentido, EstadoPrograma& estado, std::filesystem::path& documento)
        : estado_(estado), sentido_(sentido), documentoDelResultado_(documento)
    {
    }

    bool Elegir(UsuarioEjecucion& usuario) override;
    std::optional<Rechazo> ComprobarAntes() override;

protected:
    EstadoPrograma& estado_;
    const std::filesystem::path& Documento() const { return estado_.Elecciones.FicheroXML; }

private:
    Sentido sentido_;
    std::filesystem::path& documentoDelResultado_;
};

} // namespace molvaren
