#include "conversion/EjecucionConversion.h"

#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/programa/ComprobacionPrevia.h"
#include "common/programa/EjecucionPorPasos.h"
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

class PasosConversion : public PasosEjecucion {
public:
    PasosConversion(EstadoPrograma& estado, ResultadoConversion& r, bool conDetalle)
        : estado_(estado), r_(r), conDetalle_(conDetalle)
    {
    }

    bool Elegir(UsuarioEjecucion& usuario) override
    {
        auto elegido = usuario.Ui().ElegirFichero();
        if (!elegido)
            return false;
        estado_.FicheroXML = *elegido;
        r_.documento = *elegido;
        return true;
    }

    std::optional<Rechazo> ComprobarAntes() override
    {
        return molvaren::ComprobarAntes(Sentido::Conversion, estado_.FicheroXML, estado_.CarpetaTablas);
    }

    void Trabajar(UsuarioEjecucion& usuario) override
    {
        // Un fichero que no es XML, o no es de ITACA, se rechaza antes de
        // tocar ninguna tabla; uno que no trae con qué hacer las tablas (el
        // resultado de una exportación), antes de ningún diálogo.
        estado_.DocXML = std::make_shared<const DocumentoItaca>(
            DocumentoItaca::CargarSin(estado_.FicheroXML, AtributosSoloDelInforme()));
        ComprobarDocumentoConvertible(*estado_.DocXML, estado_.FicheroXML);
        // Una tabla que otro programa tiene se dice ya, no tras los diálogos.
        ComprobarTablasLibres(estado_.CarpetaTablas,
                              std::vector<std::string>(std::begin(TablasDeTrabajo), std::end(TablasDeTrabajo)));
        const std::vector<std::string> codigos = CodigosPlantillas(*estado_.DocXML);
        estado_.NumPlantillas = static_cast<int>(codigos.size());

        if (estado_.NumPlantillas > 0) {
            estado_.PlantillaElegida.clear();
            ResultadoPlantillas r = usuario.DialogoPlantillas(ModoPlantillas::Conversion, estado_);
            // Sin plantilla, o con una que no es del documento, el horario
            // quedaría vacío: no se sigue.
            ComprobarPlantillaElegida(Sentido::Conversion, r.CodigoElegido, codigos, estado_.FicheroXML);
            estado_.PlantillaElegida = r.CodigoElegido;
            estado_.IdiomaTextos = r.IdiomaTextos;
            usuario.IdiomaElegido(estado_.IdiomaTextos);
            estado_.TurnoPlantilla = r.TurnoElegido;
            estado_.LineasSesion = r.Lineas;
            r_.conPlantilla = true;
            r_.nombrePlantilla = r.NombreElegido;
        } else {
            usuario.SeguirSinPlantillas();
        }
        r_.plantilla = estado_.PlantillaElegida;
        r_.turno = estado_.TurnoPlantilla;
        r_.sesionesPorDia = estado_.LineasSesion.size();
        r_.idioma = estado_.IdiomaTextos;

        estado_.VaciarListas();
        estado_.SoloPlantillaElegida = false;
        tablas_ = std::make_unique<BaseTablas>(estado_.CarpetaTablas);
        tablas_->DescribirEjecucion(SentidoEjecucion::ItacaAHoravex, estado_.FicheroXML);
        r_.recuperacion = tablas_->Recuperacion();
        ContextoConversion ctx{estado_, *tablas_, usuario};
        ctx.registro.conDetalle = conDetalle_;
        for (Paso paso : Pasos)
            paso(ctx);

        r_.registro = std::move(ctx.registro);
        for (const std::string& nombre : tablas_->NombresAbiertos())
            r_.filasPorTabla.emplace_back(nombre, tablas_->Abrir(nombre).NumFilas());
        r_.caracteresSustituidos = estado_.DocXML->CaracteresSustituidos();
        // De qué centro son las tablas, para que la exportación no mezcle
        // este centro con el documento de otro.
        tablas_->EscribirTambien(NombreFicheroCentro,
                                 TextoFicheroCentro(CentroDelDocumento(*estado_.DocXML), estado_.FicheroXML),
                                 "el centro de las tablas");
    }

    void Confirmar() override
    {
        tablas_->Confirmar();
        for (const auto& [tabla, filas] : r_.filasPorTabla)
            r_.tablasEscritas.push_back(tabla);
        r_.copia = tablas_->CopiaGuardada();
        for (const AvisoConfirmacion& aviso : tablas_->Avisos())
            r_.avisos.push_back({TipoAviso::TrasConfirmar, estado_.CarpetaTablas, {}, aviso});
    }

private:
    EstadoPrograma& estado_;
    ResultadoConversion& r_;
    bool conDetalle_;
    std::unique_ptr<BaseTablas> tablas_;
};

} // namespace

ResultadoConversion EjecutarConversion(EstadoPrograma& estado, Interaccion& ui, bool conDetalle)
{
    ResultadoConversion r;
    r.carpetaTablas = estado.CarpetaTablas;
    {
        PasosConversion pasos(estado, r, conDetalle);
        EjecutarPorPasos(pasos, ui, r);
    }
    estado.VaciarListas();
    return r;
}

} // namespace molvaren
