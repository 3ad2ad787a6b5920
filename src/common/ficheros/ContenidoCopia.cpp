/*
 * Writes and reads the text of a backup set's CONTENIDO file. The file holds a header line, then a
 * "sentido" line, a "documento" line and one "G" or "N" line per file, each value passed through
 * CifrarPalabra. Texto shortens paths inside the tables folder to bare names. Leer undoes that
 * shortening, keeps each line's literal value in escrito, and collects every line it cannot parse
 * in sinEntender instead of failing.
 */
#include "common/ficheros/ContenidoCopia.h"

#include <optional>
#include <utility>

#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

const std::string Cabecera = "molvaren-copia 1";

// Splits at every single space, so "a  b" gives {"a", "", "b"} and an empty line gives one empty
// word.
std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    for (std::size_t sp; (sp = linea.find(' ', i)) != std::string::npos; i = sp + 1)
        r.push_back(linea.substr(i, sp - i));
    r.push_back(linea.substr(i));
    return r;
}

} // namespace

std::string TextoSentido(SentidoEjecucion sentido, const std::string& copiaRestaurada)
{
    switch (sentido) {
    case SentidoEjecucion::ItacaAHoravex:
        return "ITACA → Horavex";
    case SentidoEjecucion::HoravexAItaca:
        return "Horavex → ITACA";
    case SentidoEjecucion::Restauracion:
        break;
    }
    // Restauracion, and any value outside the listed cases, ends here.
    return "restauración de la copia " + copiaRestaurada;
}

std::string ContenidoCopia::Texto(const fs::path& carpeta) const
{
    std::string t = Cabecera + "\n";
    t += "sentido " + CifrarPalabra(sentido) + "\n";
    // An empty document is written as "-", and Leer turns "-" back into empty.
    t += "documento " + CifrarPalabra(documento.empty() ? "-" : documento) + "\n";
    for (const Fichero& f : ficheros) {
        // Only direct children of carpeta are shortened: carpeta/PROFT.DBF is written as
        // "PROFT.DBF", while a file elsewhere keeps its full path.
        const fs::path d = f.destino.parent_path() == carpeta ? f.destino.filename() : f.destino;
        t += std::string(f.guardado ? "G " : "N ") + CifrarPalabra(RutaUtf8(d)) + "\n";
    }
    return t;
}

ContenidoCopia ContenidoCopia::Leer(const std::string& texto, const fs::path& carpeta)
{
    // Para la lista, lo que no se entiende se pasa por alto; se apunta para
    // quien tenga que fiarse del conjunto entero.
    ContenidoCopia c;
    std::size_t i = 0;
    bool primera = true;
    for (std::size_t nl; (nl = texto.find('\n', i)) != std::string::npos; i = nl + 1) {
        const std::string linea = texto.substr(i, nl - i);
        // exchange returns the old flag and clears it, so only the first line is checked as the
        // header; a wrong header is recorded, but the following lines are still read.
        if (std::exchange(primera, false)) {
            if (linea != Cabecera)
                c.sinEntender.push_back(linea);
            continue;
        }
        const std::vector<std::string> p = Palabras(linea);
        // A line counts only with exactly two words and a value that decodes.
        const auto valor = p.size() == 2 ? DescifrarPalabra(p[1]) : std::nullopt;
        if (!valor) {
            c.sinEntender.push_back(linea);
            continue;
        }
        if (p[0] == "sentido")
            c.sentido = *valor;
        else if (p[0] == "documento")
            c.documento = *valor == "-" ? "" : *valor;
        else if (p[0] == "G" || p[0] == "N") {
            // Built from u8string so the value is taken as UTF-8. A relative path is joined to
            // carpeta, reversing Texto's shortening.
            const fs::path d(std::u8string(valor->begin(), valor->end()));
            c.ficheros.push_back({d.is_absolute() ? d : carpeta / d, p[0] == "G", *valor});
        } else
            c.sinEntender.push_back(linea);
    }
    // A tail with no final newline is kept as not understood. Empty text records one empty line,
    // so the set never looks fully understood.
    if (i < texto.size())
        c.sinEntender.push_back(texto.substr(i));
    else if (primera)
        c.sinEntender.push_back(texto);   // vacío: ni siquiera la cabecera
    return c;
}

} // namespace molvaren
