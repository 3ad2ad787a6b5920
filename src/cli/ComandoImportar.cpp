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
#include "informe/GenerarInforme.h"

namespace molvaren::cli {

void ComandoImportar::setup(const std::vector<std::string>& argumentos)
{
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--curso", "--idioma"}, {"--otro-centro", "--sin-informe"});
    fichero_ = DocumentoDeArgumentos(lector);
    carpeta_ = CarpetaDeArgumentos(lector);
    if (auto plantilla = lector.Valor("--plantilla"))
        plantilla_ = ArgumentoACp1252(*plantilla);
    if (auto curso = lector.Valor("--curso"))
        curso_ = ArgumentoACp1252(*curso);
    idiomaPedido_ = lector.Valor("--idioma").has_value();
    idioma_ = IdiomaDeOpcion(lector.Valor("--idioma"));
    otroCentro_ = lector.Bandera("--otro-centro");
    sinInforme_ = lector.Bandera("--sin-informe");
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
        const std::vector<const SesionOmitida*> primeras = c.PrimerasOmitidas();
        if (primeras.size() < c.TotalOmitidas())
            salida << "  (de cada motivo, sólo las " << CuentaSesiones::PrimerasPorMotivo << " primeras)\n";
        for (const SesionOmitida* o : primeras)
            salida << "  fila " << o->fila << ": " << TextoMotivo(o->motivo) << ": «" << Cp1252AUtf8(o->codigo)
                   << "»\n";
    }
    salida << MensajeFinExportacion(c, informe.fichero) << "\n";

    // El informe va después de confirmado el resultado: si no se puede
    // escribir, la exportación ya está hecha y sólo se avisa.
    if (!sinInforme_) {
        const InformeEscrito escrito = EscribirInformeExportacion(fichero_, informe);
        if (escrito.fichero.empty())
            errores << "molvaren-cli: aviso: " << escrito.aviso << "\n";
        else
            salida << "Informe: " << RutaUtf8(escrito.fichero) << "\n";
    }
    return SalidaBien;
}

} // namespace molvaren::cli
