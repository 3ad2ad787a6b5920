/*
 * Records and reads back which centre the work tables came from. CentroDelDocumento takes the code
 * and name from the document root, TextoFicheroCentro writes them as "key=value" lines in UTF-8
 * with CRLF endings, and CentroDeLasTablas parses such a file back into Windows-1252 fields. The
 * writer and reader share the ClaveCodigo and ClaveDenominacion prefixes, so changing either stops
 * files already written from being read.
 */
#include "common/programa/CentroTablas.h"

#include <system_error>

#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace {

const std::string ClaveCodigo = "codigo=";
const std::string ClaveDenominacion = "denominacion=";

// Sólo para quien lo lea: la ruta entera, sin "." ni "..".
std::filesystem::path Absoluta(const std::filesystem::path& ruta)
{
    std::error_code ec;
    const std::filesystem::path a = std::filesystem::absolute(ruta, ec);
    // If absolute() fails, the path is returned as given, without normalizing.
    return ec ? ruta : a.lexically_normal();
}

} // namespace

std::string CentroItaca::Texto() const
{
    const std::string c = Cp1252AUtf8(codigo);
    const std::string d = Cp1252AUtf8(denominacion);
    if (d.empty())
        return c;
    // With code "46001" and name "IES Sur" this gives "46001 (IES Sur)"; an empty name gives just
    // the code, an empty code just the name, and both empty give "".
    return c.empty() ? d : c + " (" + d + ")";
}

CentroItaca CentroDelDocumento(const DocumentoItaca& doc)
{
    const SeleccionItaca raiz = doc.Seleccionar("/centro");
    // A document without a /centro root gives both fields empty.
    if (raiz.empty())
        return {};
    return {LeerAtributo(raiz.front(), "codigo"), LeerAtributo(raiz.front(), "denominacion")};
}

std::string TextoFicheroCentro(const CentroItaca& centro, const std::filesystem::path& documento)
{
    // Los saltos de línea no caben en un valor: se quedan en blancos.
    auto linea = [](std::string v) {
        // The reader splits on '\n', so a CR or LF left inside a value would cut it into a
        // separate line.
        for (char& c : v)
            if (c == '\n' || c == '\r')
                c = ' ';
        return v;
    };
    // The "#" header and the documento= line match neither key, so CentroDeLasTablas skips them.
    return "# Centro del que se hicieron estas tablas (Molvaren, en cada conversión).\r\n" + ClaveCodigo +
           linea(Cp1252AUtf8(centro.codigo)) + "\r\n" + ClaveDenominacion +
           linea(Cp1252AUtf8(centro.denominacion)) + "\r\n" + "documento=" + linea(RutaUtf8(Absoluta(documento))) +
           "\r\n";
}

std::optional<CentroItaca> CentroDeLasTablas(const std::filesystem::path& carpetaTablas)
{
    const std::filesystem::path ruta = carpetaTablas / NombreFicheroCentro;
    if (NoEsta(ruta))
        return std::nullopt;
    std::string texto;
    try {
        texto = LeerEntero(ruta, 1 << 16);
    } catch (const std::exception& e) {
        throw ErrorMolvaren("No se puede leer de qué centro son las tablas (" + RutaCitada(ruta) + "): " +
                            e.what());
    }
    CentroItaca centro;
    size_t desde = 0;
    while (desde < texto.size()) {
        size_t fin = texto.find('\n', desde);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string l = texto.substr(desde, fin - desde);
        // Drops the CR of a CRLF ending so it does not end up inside the value.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        // rfind(key, 0) == 0 is a prefix test; if a key appears twice, the later line wins.
        if (l.rfind(ClaveCodigo, 0) == 0)
            centro.codigo = Utf8ACp1252(l.substr(ClaveCodigo.size()));
        else if (l.rfind(ClaveDenominacion, 0) == 0)
            centro.denominacion = Utf8ACp1252(l.substr(ClaveDenominacion.size()));
        // When the last line has no '\n', fin is texto.size() and this step ends the loop.
        desde = fin + 1;
    }
    // A file with no code counts the same as a missing file.
    if (centro.codigo.empty())
        return std::nullopt;
    return centro;
}

} // namespace molvaren
