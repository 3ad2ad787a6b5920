#include "export/EjecucionExportacion.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/ficheros/FicheroReservado.h"
#include "common/ficheros/Transaccion.h"
#include "common/tablas/BaseTablas.h"
#include "common/itaca/DocumentoItacaEscritor.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/programa/CentroTablas.h"
#include "common/programa/ComprobacionPrevia.h"
#include "common/programa/CrearDiasHoras.h"
#include "common/programa/PasosConDocumento.h"
#include "common/programa/PlantillaElegida.h"
#include "common/programa/PlantillaTablas.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"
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

// El resultado de una exportación anterior no tiene plantillas: elegirlo
// como origen es una confusión fácil, porque está junto al original.
std::string SinPlantillas(const std::filesystem::path& fichero)
{
    return "El documento " + RutaCitada(fichero) +
           " no tiene plantillas horarias: no es el fichero de ITACA desde el que se hizo la conversión "
           "a Horavex (¿es el resultado de una exportación anterior?).\nNo se ha exportado nada.";
}

std::string Sesiones(size_t n)
{
    return std::to_string(n) + (n == 1 ? " sesión" : " sesiones");
}

// Las filas dejadas fuera, contadas por motivo.
std::string Motivos(const CuentaSesiones& cuenta)
{
    std::string m;
    for (size_t i = 0; i < cuenta.omitidasPorMotivo.size(); ++i)
        if (const size_t cuantas = cuenta.omitidasPorMotivo[i])
            m += "\n  " + Sesiones(cuantas) + ": " + TextoMotivo(static_cast<MotivoSesionOmitida>(i));
    return m;
}

class PasosExportacion : public PasosConDocumento {
public:
    PasosExportacion(EstadoPrograma& estado, ResultadoExportacion& r)
        : PasosConDocumento(Sentido::Exportacion, estado, r.documento), r_(r)
    {
    }

    void Trabajar(UsuarioEjecucion& usuario) override
    {
        // Un fichero que no es XML, o cuya raíz no es centro, se rechaza
        // antes de preguntar nada: no se podría escribir su documento. De él
        // sólo hacen falta la raíz y las plantillas con sus sesiones.
        EleccionesUsuario& elegido = estado_.Elecciones;
        documento_ = std::make_shared<const DocumentoItaca>(
            DocumentoItaca::Cargar(Documento(), {"/centro/plantillas_horario/plantilla_horario",
                                                        "/centro/sesiones_horario/sesion_horario"}));
        const std::vector<std::string> codigos = CodigosPlantillas(*documento_);
        if (codigos.empty())
            throw ErrorMolvaren(SinPlantillas(Documento()));
        // Una tabla que otro programa tiene se dice ya, no tras los diálogos.
        std::vector<std::string> usadas(std::begin(TablasAbiertas), std::end(TablasAbiertas));
        usadas.push_back("SOLUC");
        ComprobarTablasLibres(estado_.CarpetaTablas, usadas);
        // Un documento de otro centro daría un resultado con el código de
        // uno y los profesores y grupos del otro: sólo si el usuario lo
        // confirma. Tablas sin centro apuntado (de antes) se exportan igual.
        if (const auto centroTablas = CentroDeLasTablas(estado_.CarpetaTablas)) {
            const CentroItaca centroDocumento = CentroDelDocumento(*documento_);
            if (centroDocumento.codigo != centroTablas->codigo) {
                Pregunta p{.tipo = TipoPregunta::OtroCentro,
                           .centroTablas = centroTablas->Texto(),
                           .centroDocumento = centroDocumento.Texto()};
                if (!usuario.Preguntar(p))
                    throw EjecucionCancelada{};
            }
        }
        const RejillaTablas rejilla = RejillaDeLasTablas(estado_.CarpetaTablas);
        const std::string& plantillaTablas = rejilla.plantilla;
        // Los días de la rejilla siguen en el idioma en que están.
        if (!elegido.IdiomaDiasPedido && rejilla.idioma)
            elegido.IdiomaTextos = *rejilla.idioma;

        ResultadoPlantillas r = usuario.DialogoPlantillas(
            {ModoPlantillas::Exportacion, Documento(), estado_.CarpetaTablas, elegido.IdiomaTextos, documento_});
        ComprobarPlantillaElegida(Sentido::Exportacion, r.CodigoElegido, codigos, Documento());
        // Otra plantilla que la de las tablas pone cada clase a otras horas:
        // sólo si el usuario lo confirma.
        if (!plantillaTablas.empty() && r.CodigoElegido != plantillaTablas &&
            !usuario.Preguntar({.tipo = TipoPregunta::OtraPlantilla,
                                .plantillaTablas = plantillaTablas,
                                .plantillaElegida = r.CodigoElegido}))
            throw EjecucionCancelada{};
        elegido.PlantillaElegida = r.CodigoElegido;
        elegido.LineasSesion = r.Lineas;
        r_.plantilla = elegido.PlantillaElegida;
        r_.sesionesPorDia = elegido.LineasSesion.size();

        // Las tablas y el documento resultado se confirman juntos.
        transaccion_ = std::make_unique<Transaccion>(estado_.CarpetaTablas);
        tablas_ = std::make_unique<BaseTablas>(estado_.CarpetaTablas, *transaccion_);
        transaccion_->Describir(SentidoEjecucion::HoravexAItaca, Documento());
        r_.recuperacion = tablas_->Recuperacion();
        CrearDiasHoras(elegido, *tablas_);

        LectorDbf& soluc = tablas_->Recorrer("SOLUC");
        ComprobarCamposSoluc(soluc);
        std::map<std::string, Tabla*> t;
        for (const char* nombre : TablasAbiertas) {
            if (SinLeer(nombre))
                tablas_->Recorrer(nombre);
            else
                t[nombre] = &tablas_->Abrir(nombre);
        }

        const SeleccionItaca raiz = documento_->Seleccionar("/centro");
        const ElementoItaca centro = raiz.front();
        const std::string codigo = LeerAtributo(centro, "codigo");
        const std::string denominacion = LeerAtributo(centro, "denominacion");
        const std::string version = LeerAtributo(centro, "version");
        elegido.CursoDestino = LeerAtributo(centro, "curso");

        TablasExportacion te{soluc, *t["GRUPOST"], *t["PROFT"], *t["AULAT"], *t["ASIGNOMT"], *t["DIASHORAST"]};
        CuentaSesiones& cuenta = r_.sesiones;
        // Un documento sin ninguna sesión borraría en ITACA el horario
        // entero: no se escribe, y se dice antes de preguntar el curso.
        {
            CuentaSesiones prueba;
            if (!HayAlgunaSesion(te, elegido.PlantillaElegida, prueba)) {
                cuenta = std::move(prueba);
                throw ErrorMolvaren(MensajeSinSesiones(cuenta));
            }
        }

        elegido.CursoDestino = usuario.DialogoCurso(elegido.CursoDestino);
        r_.curso = elegido.CursoDestino;

        destino_ = FicheroResultado(Documento());
        // El temporal del documento, apuntado en el diario antes de crearlo:
        // si el proceso muere mientras se escribe, la próxima apertura lo
        // quita.
        resultado_ = std::make_unique<FicheroReservado>(*transaccion_, destino_);
        const std::string fecha = TextoFechaExportacion();
        EscritorDocumentoItaca doc(*documento_,
                                   {{"codigo", codigo},
                                    {"denominacion", denominacion},
                                    {"curso", elegido.CursoDestino},
                                    {"fecha_exportacion", fecha},
                                    {"version", version}},
                                   destino_, resultado_->Temporal());
        doc.AbrirSeccion("horarios_grupo");
        EscribirSesionesGrupo(te, elegido.PlantillaElegida, &doc, cuenta);
        doc.CerrarSeccion();
        doc.AbrirSeccion("horarios_ocupaciones");
        EscribirSesionesOcupacion(te, elegido.PlantillaElegida, &doc, cuenta);
        doc.CerrarSeccion();

        // Un documento sin ninguna sesión borraría en ITACA el horario entero:
        // no se escribe, y el resultado anterior y las tablas se quedan.
        if (cuenta.grupo + cuenta.ocupacion == 0)
            throw ErrorMolvaren(MensajeSinSesiones(cuenta));

        // El documento ya está entero en su temporal: se confirma junto con
        // la rejilla rehecha, todo o nada.
        doc.Terminar();   // en el temporal reservado
        resultado_->Escrito("el documento " + RutaCitada(destino_));
    }

    void Confirmar() override
    {
        transaccion_->Confirmar();
        r_.documentoEscrito = destino_;
        r_.tablasEscritas = {"DIASHORAST"};
        r_.copia = transaccion_->CopiaGuardada();
        r_.AvisosTrasConfirmar(transaccion_->Avisos(), estado_.CarpetaTablas);
    }

private:
    ResultadoExportacion& r_;
    std::shared_ptr<const DocumentoItaca> documento_;
    // En este orden: el documento sin confirmar se quita antes de soltar
    // las tablas y la carpeta.
    std::unique_ptr<Transaccion> transaccion_;
    std::unique_ptr<BaseTablas> tablas_;
    std::unique_ptr<FicheroReservado> resultado_;
    std::filesystem::path destino_;
};

} // namespace

ResultadoExportacion EjecutarExportacion(EstadoPrograma& estado, Interaccion& ui)
{
    ResultadoExportacion r;
    PasosExportacion pasos(estado, r);
    EjecutarPorPasos(pasos, ui, r);
    return r;
}

std::string MensajeFinExportacion(const CuentaSesiones& cuenta, const std::filesystem::path& escrito)
{
    std::string m = "Proceso finalizado\n\nSe ha escrito el documento " + RutaCitada(escrito);
    m += "\ncon " + Sesiones(cuenta.grupo) + " de grupo y " + Sesiones(cuenta.ocupacion) + " de ocupación.";
    if (const size_t n = cuenta.TotalOmitidas(); n > 0) {
        m += "\n\n" + std::string(n == 1 ? "Se ha dejado fuera 1 sesión" : "Se han dejado fuera " + std::to_string(n) + " sesiones") +
             " que no se han podido traducir a ITACA:";
        m += Motivos(cuenta);
    }
    return m;
}

std::string MensajeSinSesiones(const CuentaSesiones& cuenta)
{
    std::string m = "No se ha exportado nada: ninguna clase ni ocupación del horario de Horavex (SOLUC) "
                    "se puede escribir en ITACA.";
    const size_t omitidas = cuenta.TotalOmitidas();
    if (cuenta.sinColocar == 0 && omitidas == 0) {
        m += "\nSOLUC no tiene ninguna fila: Horavex aún no ha guardado ningún horario.";
    } else {
        m += "\nDe sus " + Sesiones(cuenta.sinColocar + omitidas) + ":";
        if (cuenta.sinColocar > 0)
            m += "\n  " + Sesiones(cuenta.sinColocar) + ": sin colocar (sin día u hora)";
        m += Motivos(cuenta);
        if (omitidas > 0)
            m += "\nLo más probable: después de que Horavex hiciera el horario se volvieron a hacer "
                 "las tablas desde ITACA (con otro documento u otra plantilla), o ahora se ha elegido otro "
                 "documento u otra plantilla que en la ida. Elija el documento y la plantilla de la ida, o vuelva "
                 "a poner las tablas de antes con «Restaurar copia».";
        else
            m += "\nColoque el horario en Horavex y guárdelo antes de exportar.";
    }
    m += "\n\nLas tablas y el resultado de una exportación anterior quedan como estaban.";
    return m;
}

} // namespace molvaren
