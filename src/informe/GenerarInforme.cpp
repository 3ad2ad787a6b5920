/*
 * Derives report paths next to a document and writes the HTML report: it analyses the document,
 * streams the HTML into the output file, then confirms it. The export variant turns any failure
 * into a warning text instead of an exception.
 */
#include "informe/GenerarInforme.h"

#include <exception>

#include "common/ficheros/SalidaAtomica.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/ficheros/OperacionesFichero.h"
#include "informe/AnalisisInforme.h"
#include "informe/InformeHtml.h"
#include "informe/SalidaHtml.h"

namespace fs = std::filesystem;

namespace molvaren {

namespace {

fs::path Junto(const fs::path& documento, const char* prefijo)
{
    fs::path nombre = documento.filename();
    nombre.replace_extension(".html");
    return documento.parent_path() / (fs::path(prefijo).native() + nombre.native());
}

} // namespace

fs::path FicheroInforme(const fs::path& documento)
{
    return Junto(documento, "Informe");
}

fs::path FicheroInformeExportacion(const fs::path& origen)
{
    return Junto(origen, "InformeHoravex");
}

void EscribirInforme(const fs::path& documento, const fs::path& comparar, const fs::path& destino,
                     const CuentaSesiones* omitidas)
{
    const auto analisis = AnalizarHorario(documento, comparar, omitidas);
    SalidaAtomica fichero(destino);
    SalidaHtml html([&](const char* datos, size_t largo) { fichero.Escribir(datos, largo); });
    EscribirInformeHtml(*analisis, html);
    // Confirmar runs only after the whole HTML has been written; an exception from analysis or
    // writing skips it.
    fichero.Confirmar();
}

InformeEscrito EscribirInformeExportacion(const fs::path& origen, const InformeExportacion& exportacion)
{
    InformeEscrito r;
    const fs::path destino = FicheroInformeExportacion(origen);
    try {
        // The origin document is passed as the one to compare against, so the report shows the
        // exported result as the new timetable.
        EscribirInforme(exportacion.fichero, origen, destino, &exportacion.sesiones);
        r.fichero = destino;
    } catch (const std::exception& e) {
        r.aviso = "No se ha podido escribir el informe " + RutaCitada(destino) + ": " + e.what() +
                  "\nEl documento para ITACA sí se ha escrito.";
    }
    return r;
}

} // namespace molvaren
