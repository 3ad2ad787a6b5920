/*
 * Runs the export of a Horavex timetable (SOLUC) into an ITACA document. setup reads the document,
 * the folder, the template and course (kept in Windows-1252), the language and two flags, and run
 * repairs the folder and passes all of it to EjecutarExportacion through an InteraccionConsola.
 * Automatic answers and late warnings are written to errors before the outcome is checked, so they
 * show even when the run fails. On success it prints a summary of the sessions and the final
 * message, then writes the HTML report unless --sin-informe was given.
 */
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
#include "common/programa/TextosFin.h"
#include "export/EjecucionExportacion.h"
#include "informe/GenerarInforme.h"

namespace molvaren::cli {

void ComandoImportar::setup(const std::vector<std::string>& argumentos)
{
    // --otro-centro and --sin-informe are flags, and the other four options each take a value.
    LectorArgumentos lector(argumentos, {"--carpeta", "--plantilla", "--curso", "--idioma"}, {"--otro-centro", "--sin-informe"});
    fichero_ = DocumentoDeArgumentos(lector);
    carpeta_ = CarpetaDeArgumentos(lector);
    if (auto plantilla = lector.Valor("--plantilla"))
        plantilla_ = ArgumentoACp1252(*plantilla);
    if (auto curso = lector.Valor("--curso"))
        curso_ = ArgumentoACp1252(*curso);
    // Whether --idioma was given is kept apart from the value, because idioma_ also gets a value
    // when the option is missing, and only an explicit choice should replace the language in
    // DIASHORAST.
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
    estado.Elecciones.IdiomaTextos = idioma_;
    estado.Elecciones.IdiomaDiasPedido = idiomaPedido_;

    // The two false values answer the conversion-only questions (all templates, remove classless
    // groups) with No.
    InteraccionConsola ui(fichero_, plantilla_, false, false);
    ui.PonerCurso(curso_);
    // Without --otro-centro, a document from another centre cancels the run instead of mixing
    // data.
    ui.PermitirOtroCentro(otroCentro_);
    const ResultadoExportacion r = EjecutarExportacion(estado, ui);

    // A rejection returns before any answers or warnings exist to report.
    if (r.fin == FinEjecucion::Rechazada) {
        EscribirRechazo(*r.rechazo, errores);
        return SalidaFallo;
    }
    // Lo que se contestó sin preguntar a nadie, y lo que falló con todo ya
    // escrito, a la salida de errores.
    for (const RespuestaDada& dada : r.respuestas)
        if (const std::string aviso = AvisoDeRespuesta(dada.pregunta); !aviso.empty())
            errores << "molvaren-cli: " << aviso << "\n";
    for (const AvisoEjecucion& a : r.avisos)
        errores << "molvaren-cli: atención: " << TextoAviso(a) << "\n";
    // The failure message says nothing was written, even though the warnings above have already
    // been shown.
    if (r.fin == FinEjecucion::Fallida || r.fin == FinEjecucion::Cancelada) {
        EscribirFallo(r, errores);
        errores << "molvaren-cli: no se ha escrito nada; las tablas de " << RutaUtf8(carpeta_)
                << " y un resultado anterior quedan como estaban\n";
        return SalidaFallo;
    }

    const CuentaSesiones& c = r.sesiones;
    salida << "Fichero leído: " << RutaUtf8(fichero_) << "\n";
    salida << "Carpeta de tablas: " << RutaUtf8(carpeta_) << "\n";
    // The template and course come back in Windows-1252 and are converted to UTF-8 for the
    // console.
    salida << "Plantilla: " << Cp1252AUtf8(r.plantilla) << ", " << r.sesionesPorDia << " sesiones por día\n";
    salida << "Curso: " << Cp1252AUtf8(r.curso) << "\n";
    salida << "Escrito: " << RutaUtf8(r.documentoEscrito) << "\n";
    salida << "  sesiones de grupo:     " << c.grupo << "\n";
    salida << "  sesiones de ocupación: " << c.ocupacion << "\n";
    // Rows with day or hour 0 are counted apart from the sessions that were left out.
    if (c.sinColocar > 0)
        salida << "Filas de SOLUC sin colocar (día u hora 0), no se exportan: " << c.sinColocar << "\n";
    // PrimerasOmitidas keeps only the first few of each reason; for example, if 12 were left out
    // and 5 are returned, the line saying the list is cut is printed before them.
    if (c.TotalOmitidas() > 0) {
        salida << "Sesiones dejadas fuera: " << c.TotalOmitidas() << "\n";
        const std::vector<const SesionOmitida*> primeras = c.PrimerasOmitidas();
        if (primeras.size() < c.TotalOmitidas())
            salida << "  (de cada motivo, sólo las " << CuentaSesiones::PrimerasPorMotivo << " primeras)\n";
        for (const SesionOmitida* o : primeras)
            salida << "  fila " << o->fila << ": " << TextoMotivo(o->motivo) << ": «" << Cp1252AUtf8(o->codigo)
                   << "»\n";
    }
    if (r.recuperacion)
        salida << TextoRecuperacion(*r.recuperacion) << "\n";
    salida << TextoMensajeFinal({MensajeFinExportacion(c, r.documentoEscrito), {}, {},
                                 LineaCopia(r.copia, Frente::Consola), {}},
                                false)
           << "\n";

    // El informe va después de confirmado el resultado: si no se puede
    // escribir, la exportación ya está hecha y sólo se avisa.
    if (!sinInforme_) {
        // An empty path means the report could not be written; this only gives a warning, and the
        // command still returns SalidaBien.
        const InformeEscrito escrito = EscribirInformeExportacion(fichero_, r.Informe());
        if (escrito.fichero.empty())
            errores << "molvaren-cli: aviso: " << escrito.aviso << "\n";
        else
            salida << "Informe: " << RutaUtf8(escrito.fichero) << "\n";
    }
    // A success here means the ITACA document was written, whatever happened to the report.
    return SalidaBien;
}

} // namespace molvaren::cli
