/*
 * Checks, before anything is loaded, that a run can use the disk: the document, the tables folder
 * and, when exporting, SOLUC.DBF and the folder where the result is written. Each check returns
 * the first problem it finds as a Rechazo built by Con, and nullopt means every check passed. The
 * order is document, tables folder, then export checks, so only the earliest failure is reported.
 */
#include "common/programa/ComprobacionPrevia.h"

#include <system_error>

#include "common/ficheros/Acceso.h"
#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/BuscarTabla.h"

namespace molvaren {

namespace {

namespace fs = std::filesystem;

// causa is filled only when a system error number is given; the other fields always are.
Rechazo Con(Sentido sentido, MotivoRechazo motivo, fs::path ruta, std::optional<int> error = std::nullopt)
{
    Rechazo r;
    r.sentido = sentido;
    r.motivo = motivo;
    r.ruta = std::move(ruta);
    if (error)
        r.causa = CausaErrorSistema(*error);
    return r;
}

std::optional<Rechazo> ComprobarDocumento(Sentido sentido, const fs::path& documento)
{
    if (documento.empty())
        return Con(sentido, MotivoRechazo::NingunFichero, documento);
    std::error_code ec;
    const fs::file_status st = fs::status(documento, ec);
    // Either a not_found status or an error that leaves the type unknown counts as "does not
    // exist"; an error with a known type goes on to the type checks.
    if (st.type() == fs::file_type::not_found || (ec && st.type() == fs::file_type::none))
        return Con(sentido, MotivoRechazo::NoExisteDocumento, documento);
    if (st.type() == fs::file_type::directory)
        return Con(sentido, MotivoRechazo::DocumentoEsCarpeta, documento);
    // Any other kind (device, pipe, socket…) keeps its file type in the Rechazo so the message can
    // name it.
    if (st.type() != fs::file_type::regular) {
        Rechazo r = Con(sentido, MotivoRechazo::DocumentoNoEsFichero, documento);
        r.tipo = st.type();
        return r;
    }
    // Readability is tested only once the path is known to be a regular file.
    if (auto e = ErrorAlLeer(documento))
        return Con(sentido, MotivoRechazo::DocumentoIlegible, documento, e);
    return std::nullopt;
}

std::optional<Rechazo> ComprobarCarpeta(Sentido sentido, const fs::path& carpeta)
{
    std::error_code ec;
    const fs::file_status st = fs::status(carpeta, ec);
    if (st.type() == fs::file_type::not_found || (ec && st.type() == fs::file_type::none))
        return Con(sentido, MotivoRechazo::NoExisteCarpetaTablas, carpeta);
    if (st.type() != fs::file_type::directory)
        return Con(sentido, MotivoRechazo::CarpetaTablasNoEsCarpeta, carpeta);
    if (auto e = ErrorAlEscribirEn(carpeta))
        return Con(sentido, MotivoRechazo::CarpetaTablasSinEscritura, carpeta, e);
    return std::nullopt;
}

} // namespace

fs::path FicheroResultado(const fs::path& ficheroXml)
{
    // El mismo prefijo por el que la recuperación reconoce el documento.
    return ficheroXml.parent_path() / (fs::path(PrefijoDocumentoFuera).native() + ficheroXml.filename().native());
}

std::optional<Rechazo> ComprobarAntes(Sentido sentido, const fs::path& documento, const fs::path& carpetaTablas)
{
    if (auto r = ComprobarDocumento(sentido, documento))
        return r;
    if (auto r = ComprobarCarpeta(sentido, carpetaTablas))
        return r;
    if (sentido == Sentido::Exportacion) {
        // Que no esté no es lo mismo que no poder leerla.
        const TablaBuscada solucion = BuscarTabla(carpetaTablas, "SOLUC.DBF");
        // Every state is handled; only Esta goes on to the result-folder checks.
        switch (solucion.estado) {
        case TablaBuscada::Estado::Esta:
            break;
        case TablaBuscada::Estado::NoEsta:
            return Con(sentido, MotivoRechazo::NoExisteSolucion, carpetaTablas / "SOLUC.DBF");
        case TablaBuscada::Estado::NoEsFichero: {
            Rechazo r = Con(sentido, MotivoRechazo::SolucionNoEsFichero, solucion.ruta);
            r.tipo = solucion.tipo;
            return r;
        }
        case TablaBuscada::Estado::NoSeLee:
            // Relies on BuscarTabla setting error in the NoSeLee state: value() on an empty
            // optional throws.
            return Con(sentido, MotivoRechazo::SolucionIlegible, solucion.ruta, solucion.error.value());
        }
        // El resultado se escribe junto al documento.
        fs::path carpetaDocumento = documento.parent_path();
        // A bare file name has an empty parent path, so the current directory is checked instead.
        if (carpetaDocumento.empty())
            carpetaDocumento = ".";
        if (auto e = ErrorAlEscribirEn(carpetaDocumento))
            return Con(sentido, MotivoRechazo::CarpetaResultadoSinEscritura, carpetaDocumento, e);
        const fs::path resultado = FicheroResultado(documento);
        // The result name is longer than the document's by the prefix, so a document name that
        // fits may still give one that does not.
        if (!NombreCabe(resultado))
            return Con(sentido, MotivoRechazo::NombreResultadoDemasiadoLargo, resultado);
    }
    return std::nullopt;
}

} // namespace molvaren
