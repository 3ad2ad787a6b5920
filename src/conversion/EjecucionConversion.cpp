#include "conversion/EjecucionConversion.h"

#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/ComprobacionPrevia.h"
#include "common/programa/CentroTablas.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/programa/PlantillaElegida.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Disposiciones.h"
#include "conversion/CargarHorariosGrupo.h"
#include "conversion/CargarHorariosOcupacion.h"
#include "conversion/ContextoConversion.h"
#include "conversion/CrearAsignaciones.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearAulas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearOcupaciones.h"
#include "conversion/CrearProfesores.h"
#include "conversion/DocumentoConvertible.h"
#include "conversion/QuitarSinClases.h"
#include "conversion/ResumenConversion.h"

namespace molvaren {

namespace {

using Paso = void (*)(ContextoConversion&);

// Orden fijo: cada paso lee lo que escribieron los anteriores.
const Paso Pasos[] = {
    CrearProfesores,
    CrearCursosGrupos,
    CrearAsignaturas,
    CrearOcupaciones,
    CrearAulas,
    CrearAsignaciones,
    CargarHorariosGrupo,
    CargarHorariosOcupacion,
    QuitarSinClases,
    [](ContextoConversion& ctx) { CrearDiasHoras(ctx.estado, ctx.tablas); },
};

// Lo que del documento sólo lee el informe (la hora de cada sesión de los
// horarios, la fecha de exportación): la conversión no lo guarda.
const DocumentoItaca::AtributosSaltados& AtributosSoloDelInforme()
{
    static const DocumentoItaca::AtributosSaltados atributos = [] {
        DocumentoItaca::AtributosSaltados r = {{"/centro", "fecha_exportacion"}};
        for (const char* ruta : {"/centro/horarios_grupo/horario_grupo", "/centro/horarios_ocupaciones/horario_ocupacion"})
            for (const char* atributo : {"dia_semana", "sesion_orden", "hora_desde", "hora_hasta"})
                r.emplace_back(ruta, atributo);
        return r;
    }();
    return atributos;
}

} // namespace

FinEjecucion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, InformeConversion* informe)
{
    // Cancelar el diálogo no es un fichero que falta: no hay ejecución.
    auto elegido = ui.ElegirFichero();
    if (!elegido)
        return FinEjecucion::Cancelada;
    estado.FicheroXML = *elegido;

    // Lo que falta o no se puede usar se dice antes de cargar nada.
    if (auto rechazo = ComprobarAntes(Sentido::Conversion, estado.FicheroXML, estado.CarpetaTablas))
        return RechazarEjecucion(estado, ui, *rechazo);

    // La ventana quiere el detalle para "Mostrar detalles"; la línea de
    // órdenes, sólo con --detalle.
    InformeConversion propio;
    propio.conDetalle = true;
    InformeConversion& inf = informe ? *informe : propio;

    bool cursorPuesto = false;
    std::string copia;
    std::vector<std::string> avisos;
    try {
        // Un fichero que no es XML, o no es de ITACA, se rechaza antes de
        // tocar ninguna tabla; uno que no trae con qué hacer las tablas (el
        // resultado de una exportación), antes de ningún diálogo.
        estado.DocXML = std::make_shared<const DocumentoItaca>(
            DocumentoItaca::CargarSin(estado.FicheroXML, AtributosSoloDelInforme()));
        ComprobarDocumentoConvertible(*estado.DocXML, estado.FicheroXML);
        // Una tabla que otro programa tiene se dice ya, no tras los diálogos.
        ComprobarTablasLibres(estado.CarpetaTablas,
                              std::vector<std::string>(std::begin(TablasDeTrabajo), std::end(TablasDeTrabajo)));
        const std::vector<std::string> codigos = CodigosPlantillas(*estado.DocXML);
        estado.NumPlantillas = static_cast<int>(codigos.size());

        if (estado.NumPlantillas > 0) {
            estado.PlantillaElegida.clear();
            ResultadoPlantillas r = ui.DialogoPlantillas(ModoPlantillas::Conversion, estado);
            // Sin plantilla, o con una que no es del documento, el horario
            // quedaría vacío: no se sigue.
            ComprobarPlantillaElegida(Sentido::Conversion, r.CodigoElegido, codigos, estado.FicheroXML);
            estado.PlantillaElegida = r.CodigoElegido;
            estado.IdiomaTextos = r.IdiomaTextos;
            ui.IdiomaElegido(estado.IdiomaTextos);
            estado.TurnoPlantilla = r.TurnoElegido;
            estado.LineasSesion = r.Lineas;
        } else {
            ui.DocumentoSinPlantillas();
        }

        ui.CursorOcupado(true);
        cursorPuesto = true;

        estado.VaciarListas();
        estado.SoloPlantillaElegida = false;
        BaseTablas tablas(estado.CarpetaTablas);
        tablas.DescribirEjecucion(SentidoEjecucion::ItacaAHoravex, estado.FicheroXML);
        if (tablas.Recuperacion())
            ui.Mensaje(*tablas.Recuperacion());
        ContextoConversion ctx{estado, tablas, ui};
        ctx.registro.conDetalle = inf.conDetalle;
        for (Paso paso : Pasos)
            paso(ctx);

        inf.registro = std::move(ctx.registro);
        inf.filasPorTabla.clear();
        for (const std::string& nombre : tablas.NombresAbiertos())
            inf.filasPorTabla.emplace_back(nombre, tablas.Abrir(nombre).NumFilas());
        // De qué centro son las tablas, para que la exportación no mezcle
        // este centro con el documento de otro.
        tablas.EscribirTambien(NombreFicheroCentro,
                               TextoFicheroCentro(CentroDelDocumento(*estado.DocXML), estado.FicheroXML),
                               "el centro de las tablas");
        tablas.Confirmar();
        copia = tablas.CopiaGuardada();
        avisos = tablas.Avisos();
    } catch (const std::exception& e) {
        // Las tablas en disco siguen como estaban: sólo se escriben al
        // confirmar, todas o ninguna. Si ni siquiera deshacer pudo, el
        // mensaje lo dice y la próxima apertura de la carpeta lo termina.
        estado.VaciarListas();
        return FallarEjecucion(ui, e, cursorPuesto);
    }

    estado.VaciarListas();
    return TerminarEjecucion(estado, ui,
                             {"Proceso finalizado", ResumenConversion(estado, inf.registro, inf.filasPorTabla),
                              DetalleConversion(inf.registro), {}, avisos},
                             copia);
}

} // namespace molvaren
