#include "conversion/EjecucionConversion.h"

#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/CentroTablas.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/programa/PasosConDocumento.h"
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
    [](ContextoConversion& ctx) { CrearDiasHoras(ctx.elegido, ctx.tablas); },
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

class PasosConversion : public PasosConDocumento {
public:
    PasosConversion(EstadoPrograma& estado, ResultadoConversion& r, bool conDetalle)
        : PasosConDocumento(Sentido::Conversion, estado, r.documento), r_(r), conDetalle_(conDetalle)
    {
    }

    void Trabajar(UsuarioEjecucion& usuario) override
    {
        EleccionesUsuario& elegido = estado_.Elecciones;
        // Un fichero que no es XML, o no es de ITACA, se rechaza antes de
        // tocar ninguna tabla; uno que no trae con qué hacer las tablas (el
        // resultado de una exportación), antes de ningún diálogo.
        documento_ = std::make_shared<const DocumentoItaca>(
            DocumentoItaca::CargarSin(Documento(), AtributosSoloDelInforme()));
        ComprobarDocumentoConvertible(*documento_, Documento());
        // Una tabla que otro programa tiene se dice ya, no tras los diálogos.
        ComprobarTablasLibres(estado_.CarpetaTablas,
                              std::vector<std::string>(std::begin(TablasDeTrabajo), std::end(TablasDeTrabajo)));
        const std::vector<std::string> codigos = CodigosPlantillas(*documento_);

        if (!codigos.empty()) {
            elegido.PlantillaElegida.clear();
            ResultadoPlantillas r = usuario.DialogoPlantillas(
                {ModoPlantillas::Conversion, Documento(), estado_.CarpetaTablas, elegido.IdiomaTextos, documento_});
            // Sin plantilla, o con una que no es del documento, el horario
            // quedaría vacío: no se sigue.
            ComprobarPlantillaElegida(Sentido::Conversion, r.CodigoElegido, codigos, Documento());
            elegido.PlantillaElegida = r.CodigoElegido;
            elegido.IdiomaTextos = r.IdiomaTextos;
            usuario.IdiomaElegido(elegido.IdiomaTextos);
            elegido.TurnoPlantilla = r.TurnoElegido;
            elegido.LineasSesion = r.Lineas;
            r_.conPlantilla = true;
            r_.nombrePlantilla = r.NombreElegido;
        } else {
            // Sin diálogo, sigue lo elegido en la ejecución anterior.
            usuario.SeguirSinPlantillas();
        }
        r_.plantilla = elegido.PlantillaElegida;
        r_.turno = elegido.TurnoPlantilla;
        r_.sesionesPorDia = elegido.LineasSesion.size();
        r_.idioma = elegido.IdiomaTextos;

        tablas_ = std::make_unique<BaseTablas>(estado_.CarpetaTablas);
        tablas_->DescribirEjecucion(SentidoEjecucion::ItacaAHoravex, Documento());
        r_.recuperacion = tablas_->Recuperacion();
        ContextoConversion ctx(elegido, *documento_, *tablas_, usuario);
        ctx.registro.conDetalle = conDetalle_;
        for (Paso paso : Pasos)
            paso(ctx);

        r_.registro = std::move(ctx.registro);
        for (const std::string& nombre : tablas_->NombresAbiertos())
            r_.filasPorTabla.emplace_back(nombre, tablas_->Abrir(nombre).NumFilas());
        r_.caracteresSustituidos = documento_->CaracteresSustituidos();
        // De qué centro son las tablas, para que la exportación no mezcle
        // este centro con el documento de otro.
        tablas_->EscribirTambien(NombreFicheroCentro,
                                 TextoFicheroCentro(CentroDelDocumento(*documento_), Documento()),
                                 "el centro de las tablas");
    }

    void Confirmar() override
    {
        tablas_->Confirmar();
        for (const auto& [tabla, filas] : r_.filasPorTabla)
            r_.tablasEscritas.push_back(tabla);
        r_.copia = tablas_->CopiaGuardada();
        r_.AvisosTrasConfirmar(tablas_->Avisos(), estado_.CarpetaTablas);
    }

private:
    ResultadoConversion& r_;
    bool conDetalle_;
    std::shared_ptr<const DocumentoItaca> documento_;
    std::unique_ptr<BaseTablas> tablas_;
};

} // namespace

ResultadoConversion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, bool conDetalle)
{
    ResultadoConversion r;
    r.carpetaTablas = estado.CarpetaTablas;
    PasosConversion pasos(estado, r, conDetalle);
    EjecutarPorPasos(pasos, ui, r);
    return r;
}

} // namespace molvaren
