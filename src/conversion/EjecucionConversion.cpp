#include "conversion/EjecucionConversion.h"

#include <exception>
#include <utility>

#include "common/programa/ComprobacionPrevia.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/tablas/BaseTablas.h"
#include "conversion/CargarHorariosGrupo.h"
#include "conversion/CargarHorariosOcupacion.h"
#include "conversion/ContextoConversion.h"
#include "conversion/CrearAsignaciones.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearAulas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearOcupaciones.h"
#include "conversion/CrearProfesores.h"
#include "conversion/QuitarSinClases.h"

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

} // namespace

FinEjecucion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, InformeConversion* informe)
{
    if (auto elegido = ui.ElegirFichero())
        estado.FicheroXML = *elegido;

    // Lo que falta o no se puede usar se dice antes de cargar nada.
    if (auto rechazo = ComprobarAntes(Sentido::Conversion, estado.FicheroXML, estado.CarpetaTablas))
        return RechazarEjecucion(estado, ui, *rechazo);

    bool cursorPuesto = false;
    std::string copia;
    try {
        // Un fichero que no es XML, o no es de ITACA, se rechaza antes de
        // tocar ninguna tabla.
        estado.DocXML = std::make_shared<const DocumentoItaca>(DocumentoItaca::Cargar(estado.FicheroXML));
        estado.NumPlantillas =
            static_cast<int>(estado.DocXML->Seleccionar("/centro/plantillas_horario/plantilla_horario").size());

        if (estado.NumPlantillas > 0) {
            estado.PlantillaElegida.clear();
            ResultadoPlantillas r = ui.DialogoPlantillas(ModoPlantillas::Conversion, estado);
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
        tablas.DescribirEjecucion("ITACA \xE2\x86\x92 Horavex", estado.FicheroXML);
        if (tablas.Recuperacion())
            ui.Mensaje(*tablas.Recuperacion());
        ContextoConversion ctx{estado, tablas, ui};
        ctx.registro.conDetalle = informe && informe->conDetalle;
        for (Paso paso : Pasos)
            paso(ctx);

        if (informe) {
            informe->registro = std::move(ctx.registro);
            informe->filasPorTabla.clear();
            for (const std::string& nombre : tablas.NombresAbiertos())
                informe->filasPorTabla.emplace_back(nombre, tablas.Abrir(nombre).NumFilas());
        }
        tablas.Confirmar();
        copia = tablas.CopiaGuardada();
    } catch (const std::exception& e) {
        // Las tablas en disco siguen como estaban: sólo se escriben al
        // confirmar, todas o ninguna. Si ni siquiera deshacer pudo, el
        // mensaje lo dice y la próxima apertura de la carpeta lo termina.
        estado.VaciarListas();
        return FallarEjecucion(ui, e, cursorPuesto);
    }

    estado.VaciarListas();
    return TerminarEjecucion(estado, ui, "Proceso finalizado", copia);
}

} // namespace molvaren
