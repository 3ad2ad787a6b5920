/*
 * Holds the template dialog's state in a shared Datos block, so copies of the model share it.
 * Activar runs first. It loads the document if none was supplied, refills the codes and preselects
 * one, then calls CambiarPlantilla. CambiarPlantilla recomputes the name and shift labels and the
 * session lines for a code. CambiarIdioma reruns it in the new language, and Resultado packs the
 * current state for the caller.
 */
#include "common/programa/ModeloPlantillas.h"

#include <algorithm>
#include <utility>

#include "common/programa/PlantillaTablas.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace {

const char* const RutaPlantillas = "/centro/plantillas_horario/plantilla_horario";
const char* const RutaSesiones = "/centro/sesiones_horario/sesion_horario";

// La lista ordenada de Windows compara sin distinguir mayúsculas; a igualdad
// queda el orden de llegada.
bool AntesEnLista(const std::string& a, const std::string& b)
{
    return MayusculasAnsi(a) < MayusculasAnsi(b);
}

} // namespace

struct ModeloPlantillas::Datos {
    ModoPlantillas modo = ModoPlantillas::Conversion;
    std::filesystem::path fichero;
    std::filesystem::path carpetaTablas;
    std::shared_ptr<const DocumentoItaca> documento;

    std::vector<std::string> codigos;
    std::string textoPlantilla;
    Idioma idioma = Idioma::Valenciano;
    std::string rotuloNombre = "-";
    std::string rotuloTurno = "-";
    std::vector<std::string> lineas;
    std::string codigoElegido;
};

ModeloPlantillas::ModeloPlantillas(ModoPlantillas modo, Idioma idioma, std::filesystem::path fichero,
                                   std::filesystem::path carpetaTablas,
                                   std::shared_ptr<const DocumentoItaca> documento)
    : d_(std::make_shared<Datos>())
{
    d_->modo = modo;
    d_->idioma = idioma;
    d_->fichero = std::move(fichero);
    d_->carpetaTablas = std::move(carpetaTablas);
    d_->documento = std::move(documento);
}

// In export mode the grid code is read before anything else, so an unreadable DIASHORAST throws
// before the document is loaded.
void ModeloPlantillas::Activar()
{
    // El código de la última rejilla creada; se vuelve a fijar al cerrar.
    if (d_->modo == ModoPlantillas::Exportacion)
        d_->codigoElegido = PlantillaDeLasTablas(d_->carpetaTablas);

    // Cada activación rehace el contenido desde el fichero.
    if (!d_->documento)
        d_->documento = std::make_shared<const DocumentoItaca>(DocumentoItaca::Cargar(d_->fichero));

    const SeleccionItaca plantillas = d_->documento->Seleccionar(RutaPlantillas);
    // The code list is replaced only when the document has templates; with none, the earlier list
    // is kept.
    if (!plantillas.empty()) {
        d_->codigos.clear();
        for (const ElementoItaca& p : plantillas)
            d_->codigos.push_back(LeerAtributoPlantilla(p, "codigo"));
    }

    // Al exportar se ofrece la plantilla con la que se hicieron las tablas:
    // otra escribiría las clases a otras horas. Sin ella, nada elegido.
    d_->textoPlantilla.clear();
    // Conversion preselects the first code, e.g. codes {"A","B"} give "A"; with no codes the text
    // stays empty.
    if (d_->modo == ModoPlantillas::Conversion) {
        if (!d_->codigos.empty())
            d_->textoPlantilla = d_->codigos.front();
    } else if (std::find(d_->codigos.begin(), d_->codigos.end(), d_->codigoElegido) != d_->codigos.end()) {
        d_->textoPlantilla = d_->codigoElegido;
    }

    CambiarPlantilla(d_->textoPlantilla);
}

// Both labels are reset before the search, so a code that is not in the document shows "-".
// Without a document, the session lines are left as they were.
void ModeloPlantillas::CambiarPlantilla(const std::string& texto)
{
    d_->textoPlantilla = texto;
    d_->rotuloNombre = "-";
    d_->rotuloTurno = "-";
    if (!d_->documento)
        return;

    // Sin cortar el recorrido: con códigos repetidos gana el último.
    for (const ElementoItaca& p : d_->documento->Seleccionar(RutaPlantillas)) {
        // Codes match byte for byte here, unlike the case-insensitive ordering of the lines.
        if (LeerAtributoPlantilla(p, "codigo") != texto)
            continue;
        // Otro idioma escrito a mano, en castellano.
        d_->rotuloNombre = LeerAtributoPlantilla(
            p, d_->idioma == Idioma::Valenciano ? "descripcion_val" : "descripcion_cas");
        d_->rotuloTurno = LeerAtributoPlantilla(p, "turno");
    }

    const SeleccionItaca sesiones = d_->documento->Seleccionar(RutaSesiones);
    // Una sección de una sola sesión se trata como vacía.
    if (sesiones.size() > 1) {
        // With zero or one session nothing is rebuilt, and the previous lines remain.
        d_->lineas.clear();
        for (const ElementoItaca& s : sesiones) {
            // Only Monday ("L") sessions of the chosen template become lines.
            if (LeerAtributoPlantilla(s, "plantilla") != texto || LeerAtributoPlantilla(s, "dia_semana") != "L")
                continue;
            d_->lineas.push_back(LineaSesion(LeerAtributoPlantilla(s, "sesion_orden"),
                                             LeerAtributoPlantilla(s, "hora_desde"),
                                             LeerAtributoPlantilla(s, "hora_hasta")));
        }
        // Because LineaSesion puts a blank before one-character orders, " 9 de ..." sorts ahead of
        // "10 de ...": a space comes before the digits.
        std::stable_sort(d_->lineas.begin(), d_->lineas.end(), AntesEnLista);
    }
}

// Keeps the chosen code and recomputes labels and lines for the new language.
void ModeloPlantillas::CambiarIdioma(Idioma idioma)
{
    d_->idioma = idioma;
    CambiarPlantilla(d_->textoPlantilla);
}

ModoPlantillas ModeloPlantillas::Modo() const { return d_->modo; }
const std::vector<std::string>& ModeloPlantillas::Codigos() const { return d_->codigos; }
const std::string& ModeloPlantillas::TextoPlantilla() const { return d_->textoPlantilla; }
Idioma ModeloPlantillas::IdiomaTextos() const { return d_->idioma; }
const std::string& ModeloPlantillas::RotuloNombre() const { return d_->rotuloNombre; }
const std::string& ModeloPlantillas::RotuloTurno() const { return d_->rotuloTurno; }
const std::vector<std::string>& ModeloPlantillas::Lineas() const { return d_->lineas; }
const std::string& ModeloPlantillas::CodigoRejilla() const { return d_->codigoElegido; }

ResultadoPlantillas ModeloPlantillas::Resultado() const
{
    ResultadoPlantillas r;
    // Only the code goes through TrimControl; labels, lines and language are copied as displayed.
    r.CodigoElegido = TrimControl(d_->textoPlantilla);
    r.TurnoElegido = d_->rotuloTurno;
    r.NombreElegido = d_->rotuloNombre;
    r.Lineas = d_->lineas;
    r.IdiomaTextos = d_->idioma;
    return r;
}

std::string ModeloPlantillas::LineaSesion(const std::string& orden, const std::string& desde,
                                          const std::string& hasta)
{
    // For example, order "5" gives " 5 de 08:00 a 08:55", "1234" is cut to "123", and a
    // two-character order is kept as is.
    std::string o = orden.size() == 1 ? " " + orden : orden;
    if (o.size() > 3)
        o.resize(3);
    return o + " de " + desde + " a " + hasta;
}

} // namespace molvaren
