#include "cli/ComandoImportar.h"

#include <ostream>

#include "cli/CarpetaYDocumento.h"
#include "cli/ErrorCli.h"
#include "cli/InteraccionConsola.h"
#include "cli/LectorArgumentos.h"
#include "cli/OpcionIdioma.h"
#include "cli/RutaDesdeArgumento.h"
#include "cli/TextoArgumento.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/programa/EstadoPrograma.h"
#include "export/EjecucionExportacion.h"

namespace molvaren::cli {

void ComandoImportar::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--curso", "--idioma"}, {"--otro-centro"});
    fichero_ = DocumentoDeArgumentos(lector);
    carpeta_ = CarpetaDeArgumentos(lector);
    if (auto plantilla = lector.Valor("--plantilla"))
        plantilla_ = ArgumentoACp1252(*plantilla);
    if (auto curso = lector.Valor("--curso"))
        curso_ = ArgumentoACp1252(*curso);
    idiomaPedido_ = lector.Valor("--idioma").has_value();
    idioma_ = IdiomaDeOpcion(lector.Valor("--idioma"));
    otroCentro_ = lector.Bandera("--otro-centro");
}

int ComandoImportar::run(std::ostream& salida, std::ostream& errores)
{
    if (!ArreglarCarpetaAntes(carpeta_, errores))
        return SalidaFallo;

    EstadoPrograma estado;
    estado.CarpetaTablas = carpeta_;
    estado.IdiomaTextos = idioma_;
    estado.IdiomaDiasPedido = idiomaPedido_;

    InteraccionConsola ui(fichero_, plantilla_, false, false);
    ui.PonerCurso(curso_);
    ui.PermitirOtroCentro(otroCentro_);
    InformeExportacion informe;
    const FinEjecucion fin = EjecutarExportacion(estado, ui, &informe);

    if (fin == FinEjecucion::Rechazada) {
        if (ui.Rechazo())
            EscribirRechazo(*ui.Rechazo(), errores);
        return SalidaFallo;
    }
    for (const std::string& a : ui.Avisos())
        errores << "molvaren-cli: " << a << "\n";
    if (fin == FinEjecucion::Fallida || fin == FinEjecucion::Cancelada) {
        for (const std::string& e : ui.Errores())
            errores << "molvaren-cli: " << e << "\n";
        errores << "molvaren-cli: no se ha escrito nada; las tablas de " << RutaUtf8(carpeta_)
                << " y un resultado anterior quedan como estaban\n";
        return SalidaFallo;
    }

    const CuentaSesiones& c = informe.sesiones;
    salida << "Fichero leído: " << RutaUtf8(fichero_) << "\n";
    salida << "Carpeta de tablas: " << RutaUtf8(carpeta_) << "\n";
    salida << "Plantilla: " << Cp1252AUtf8(estado.PlantillaElegida) << ", " << estado.LineasSesion.size()
           << " sesiones por día\n";
    salida << "Curso: " << Cp1252AUtf8(estado.CursoDestino) << "\n";
    salida << "Escrito: " << RutaUtf8(informe.fichero) << "\n";
    salida << "  sesiones de grupo:     " << c.grupo << "\n";
    salida << "  sesiones de ocupación: " << c.ocupacion << "\n";
    if (c.sinColocar > 0)
        salida << "Filas de SOLUC sin colocar (día u hora 0), no se exportan: " << c.sinColocar << "\n";
    if (c.TotalOmitidas() > 0) {
        salida << "Sesiones dejadas fuera: " << c.TotalOmitidas() << "\n";
        if (c.omitidas.size() < c.TotalOmitidas())
            salida << "  (de cada motivo, sólo las " << CuentaSesiones::PrimerasPorMotivo << " primeras)\n";
        for (const SesionOmitida& o : c.omitidas)
            salida << "  fila " << o.fila << ": " << TextoMotivo(o.motivo) << ": «" << Cp1252AUtf8(o.codigo)
                   << "»\n";
    }
    salida << MensajeFinExportacion(c, informe.fichero) << "\n";
    return SalidaBien;
}

} // namespace molvaren::cli
