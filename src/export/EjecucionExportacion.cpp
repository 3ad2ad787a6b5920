#include "export/EjecucionExportacion.h"

#include <exception>
#include <map>
#include <memory>

#include "common/tablas/BaseTablas.h"
#include "common/itaca/DocumentoItacaEscritor.h"
#include "common/programa/ExisteFichero.h"
#include "common/texto/ErrorMolvaren.h"
#include "conversion/ContextoConversion.h"
#include "conversion/CrearDiasHoras.h"
#include "export/FechaExportacion.h"

namespace molvaren {

namespace {

// Las tablas se abren en este orden, todas en uso exclusivo. CURSOST y ASIGT
// no se leen: se exigen y se toman como las demás, pero sin cargarlas (ASIGT
// tiene tantas filas como asignaciones).
const char* const TablasAbiertas[] = {"GRUPOST", "CURSOST", "PROFT", "AULAT", "ASIGNOMT", "DIASHORAST", "ASIGT"};

bool SinLeer(const std::string& tabla)
{
    return tabla == "CURSOST" || tabla == "ASIGT";
}

} // namespace

std::filesystem::path FicheroResultado(const std::filesystem::path& ficheroXml)
{
    return ficheroXml.parent_path() / (std::filesystem::path("ResultadoHoravex").native() + ficheroXml.filename().native());
}

FinEjecucion EjecutarExportacion(EstadoPrograma& estado, Interaccion& ui, InformeExportacion* informe)
{
    ui.Mensaje(AvisoExportacion);
    if (auto elegido = ui.ElegirFichero())
        estado.FicheroXML = *elegido;

    if (!ExisteFichero(estado.FicheroXML) || !ExisteTabla(estado.CarpetaTablas, "SOLUC")) {
        ui.Mensaje(FaltaXmlOSolucion);
        if (estado.ModoIncrustado) {
            estado.ResultadoProceso = -1;
            ui.CerrarVentana();
        }
        return FinEjecucion::Rechazada;
    }

    bool cursorPuesto = false;
    CuentaSesiones cuenta;
    std::filesystem::path destino;
    try {
        // Un fichero que no es XML, o cuya raíz no es centro, se rechaza
        // antes de preguntar nada: no se podría escribir su documento. De él
        // sólo hacen falta la raíz y las plantillas con sus sesiones.
        estado.DocXML = std::make_shared<const DocumentoItaca>(
            DocumentoItaca::Cargar(estado.FicheroXML, {"/centro/plantillas_horario/plantilla_horario",
                                                       "/centro/sesiones_horario/sesion_horario"}));

        ResultadoPlantillas r = ui.DialogoPlantillas(2, estado);
        estado.PlantillaElegida = r.CodigoElegido;
        estado.ListBoxPlanti = r.Lineas;

        BaseTablas tablas(estado.CarpetaTablas);
        tablas.DescribirEjecucion("Horavex \xE2\x86\x92 ITACA", estado.FicheroXML);
        ContextoConversion ctx{estado, tablas, ui};
        CrearDiasHoras(ctx);

        ui.CursorOcupado(true);
        cursorPuesto = true;

        LectorDbf& soluc = tablas.Recorrer("SOLUC");
        ComprobarCamposSoluc(soluc);
        std::map<std::string, Tabla*> t;
        for (const char* nombre : TablasAbiertas) {
            if (SinLeer(nombre))
                tablas.Recorrer(nombre);
            else
                t[nombre] = &tablas.Abrir(nombre);
        }

        const SeleccionItaca raiz = estado.DocXML->Seleccionar("/centro");
        const ElementoItaca centro = raiz.front();
        const std::string codigo = LeerAtributo(centro, "codigo");
        const std::string denominacion = LeerAtributo(centro, "denominacion");
        const std::string version = LeerAtributo(centro, "version");
        estado.CursoDestino = LeerAtributo(centro, "curso");

        estado.CursoDestino = ui.DialogoCurso(estado.CursoDestino);

        destino = FicheroResultado(estado.FicheroXML);
        const std::string fecha = TextoFechaExportacion();
        EscritorDocumentoItaca doc(*estado.DocXML,
                                   {{"codigo", codigo},
                                    {"denominacion", denominacion},
                                    {"curso", estado.CursoDestino},
                                    {"fecha_exportacion", fecha},
                                    {"version", version}},
                                   destino, tablas.ReservarJunto(destino));
        TablasExportacion te{soluc, *t["GRUPOST"], *t["PROFT"], *t["AULAT"], *t["ASIGNOMT"], *t["DIASHORAST"]};
        doc.AbrirSeccion("horarios_grupo");
        EscribirSesionesGrupo(te, estado.PlantillaElegida, doc, cuenta);
        doc.CerrarSeccion();
        doc.AbrirSeccion("horarios_ocupaciones");
        EscribirSesionesOcupacion(te, estado.PlantillaElegida, doc, cuenta);
        doc.CerrarSeccion();

        // El documento ya está entero en su temporal: se confirma junto con
        // la rejilla rehecha, todo o nada.
        tablas.ConfirmarTambien(destino, doc.Terminar(), "el documento «" + RutaParaMensaje(destino) + "»");
        tablas.Confirmar();
    } catch (const std::exception& e) {
        if (cursorPuesto)
            ui.CursorOcupado(false);
        if (dynamic_cast<const ErrorMolvaren*>(&e))
            ui.MensajeError(e.what());
        else
            ui.MensajeError(std::string("Error inesperado: ") + e.what());
        return FinEjecucion::Fallida;
    }

    if (informe) {
        informe->fichero = destino;
        informe->sesiones = cuenta;
    }
    ui.CursorOcupado(false);
    estado.ResultadoProceso = 1;
    ui.Mensaje(MensajeFinExportacion(cuenta));
    estado.BotonesHabilitados = false;
    if (estado.ModoIncrustado)
        ui.CerrarVentana();
    return FinEjecucion::Finalizada;
}

std::string MensajeFinExportacion(const CuentaSesiones& cuenta)
{
    std::string m = "Proceso finalizado";
    if (cuenta.grupo + cuenta.ocupacion == 0) {
        m += "\n\nAtención: no se ha exportado ninguna sesión; el documento escrito tiene los horarios vacíos.";
        if (cuenta.sinColocar > 0)
            m += "\n" + std::to_string(cuenta.sinColocar) +
                 (cuenta.sinColocar == 1 ? " fila de SOLUC no tiene" : " filas de SOLUC no tienen") +
                 " día u hora (sin colocar).";
    }
    if (const size_t n = cuenta.TotalOmitidas(); n > 0) {
        m += "\n\n" + std::string(n == 1 ? "Se ha dejado fuera 1 sesión" : "Se han dejado fuera " + std::to_string(n) + " sesiones") +
             " que no se han podido traducir a ITACA:";
        for (size_t i = 0; i < cuenta.omitidasPorMotivo.size(); ++i)
            if (const size_t cuantas = cuenta.omitidasPorMotivo[i])
                m += "\n  " + std::to_string(cuantas) + ": " + TextoMotivo(static_cast<MotivoSesionOmitida>(i));
    }
    return m;
}

} // namespace molvaren
