/*
 * Turns a confirmation's journal into text and reads it back, checking every line strictly. Texto
 * writes the header, one S line per substitution, the B lines, an optional C line and "fin".
 * TextoRenombrando and TextoDeshaciendo produce the marks appended later. Leer accepts S, then B,
 * then C before "fin"; after "fin" it accepts only N lines, then "renombrando", then
 * "deshaciendo". Each path passes through Cifrar/Descifrar so it stays one space-free word, and
 * any unexpected line throws through NoValido with its line number.
 */
#include "common/ficheros/DiarioConfirmacion.h"

#include <cstdio>
#include <optional>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

const std::string& TextoMarca(MarcaDiario marca)
{
    // Indexed by the enum's value, so this array must list the texts in the order Cabecera, Fin,
    // Renombrando, Deshaciendo.
    static const std::string textos[] = {"molvaren-diario 1", "fin", "renombrando", "deshaciendo"};
    return textos[static_cast<int>(marca)];
}

namespace {

// Taken through TextoMarca, whose static array is built on the first call, so these references are
// usable as soon as they are bound.
const std::string& Cabecera = TextoMarca(MarcaDiario::Cabecera);
const std::string& MarcaFin = TextoMarca(MarcaDiario::Fin);
const std::string& MarcaRenombrando = TextoMarca(MarcaDiario::Renombrando);
const std::string& MarcaDeshaciendo = TextoMarca(MarcaDiario::Deshaciendo);

// Cada ruta en una palabra: blancos, controles y '%' en %XX.
std::string Cifrar(const fs::path& ruta)
{
    std::string r;
    for (unsigned char c : RutaUtf8(ruta)) {
        // Space and every byte below it, 0x7F and '%' become %XX, so "a b%" is written "a%20b%25".
        // Bytes from 0x80 pass as they are, which keeps UTF-8 names readable.
        if (c <= 0x20 || c == '%' || c == 0x7F) {
            char x[4];
            // Four bytes hold exactly "%XX" plus the terminator.
            std::snprintf(x, sizeof x, "%%%02X", c);
            r += x;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // -1 marks a character that is not hexadecimal; both letter cases are accepted.
    return -1;
}

[[noreturn]] void NoValido(const fs::path& carpeta, std::size_t linea, const std::string& motivo)
{
    throw ErrorMolvaren("El fichero " + RutaUtf8(carpeta / NombreDiario) +
                        " no es un diario de Molvaren o está estropeado (línea " + std::to_string(linea) +
                        ": " + motivo + "); no se ha tocado nada. Si no lo ha dejado Molvaren, bórrelo.");
}

// La ruta de una palabra; nullopt si el cifrado está mal o esconde un nulo.
std::optional<fs::path> Descifrar(const std::string& palabra)
{
    std::string u;
    for (size_t i = 0; i < palabra.size(); ++i) {
        if (palabra[i] != '%') {
            u += palabra[i];
            continue;
        }
        // A '%' needs two hex characters after it. For "ab%2", i is 2 and the size is 4, so 4 >= 4
        // and the word is rejected.
        if (i + 2 >= palabra.size() || ValorHex(palabra[i + 1]) < 0 || ValorHex(palabra[i + 2]) < 0)
            return std::nullopt;
        u += static_cast<char>(ValorHex(palabra[i + 1]) * 16 + ValorHex(palabra[i + 2]));
        i += 2;
    }
    // An empty result or one holding a null byte cannot be a path, so it counts as badly written.
    if (u.empty() || u.find('\0') != std::string::npos)
        return std::nullopt;
    return fs::path(std::u8string(u.begin(), u.end()));
}

std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> r;
    size_t i = 0;
    // The `<=` makes a trailing space give a final empty word, and two spaces give an empty word
    // between them. Word counts therefore check the exact spacing: "S a b c" gives 4.
    while (i <= linea.size()) {
        const size_t sp = linea.find(' ', i);
        r.push_back(linea.substr(i, sp == std::string::npos ? std::string::npos : sp - i));
        if (sp == std::string::npos)
            break;
        i = sp + 1;
    }
    return r;
}

// Un nombre suelto, sin carpeta, que no es oculto (los ocultos son los
// temporales, las copias y el diario).
bool EsNombreVisible(const fs::path& p)
{
    const std::string n = RutaUtf8(p);
    // The order of the checks matters: n[0] is read only after an empty path has been rejected.
    // "sub/x" fails the filename check and ".x" fails the dot check.
    return !p.empty() && p == p.filename() && n[0] != '.';
}

std::string Mayusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool TerminaEn(const std::string& s, const std::string& fin)
{
    // The string must be strictly longer than the ending, so ".MDX" alone does not match, while
    // "t.mdx" does.
    return s.size() > fin.size() && Mayusculas(s.substr(s.size() - fin.size())) == fin;
}

// Entre comillas y, si es largo, cortado: un diario estropeado puede traer
// una línea de un megabyte, y el mensaje es para leerlo.
std::string Citado(const fs::path& p)
{
    constexpr std::size_t Largo = 80;
    std::string t = RutaUtf8(p);
    if (t.size() > Largo) {
        std::size_t corte = Largo;
        // Backs off over UTF-8 continuation bytes (10xxxxxx) so the cut lands at the start of a
        // character. t[corte] exists because the size exceeds 80.
        while (corte > 0 && (static_cast<unsigned char>(t[corte]) & 0xC0) == 0x80)
            --corte;   // sin partir un carácter
        t = t.substr(0, corte) + "…";
    }
    return "«" + t + "»";
}

} // namespace

std::string DiarioConfirmacion::Texto(const fs::path& carpeta) const
{
    std::string t = Cabecera + "\n";
    for (const Sustitucion& s : sustituciones) {
        // Destinations inside the folder are written as bare names. Temporaries and copies are
        // written as names only, because Leer rebuilds them next to the destination.
        const fs::path destino = s.destino.parent_path() == carpeta ? s.destino.filename() : s.destino;
        t += "S " + Cifrar(destino) + " " + (s.temporal.empty() ? std::string("-") : Cifrar(s.temporal.filename())) + " " +
             (s.copia.empty() ? std::string("-") : Cifrar(s.copia.filename())) + "\n";
    }
    for (const fs::path& b : borrados)
        t += "B " + Cifrar(b.filename()) + "\n";
    if (!copiaTemporal.empty())
        t += "C " + Cifrar(copiaTemporal.filename()) + " " + Cifrar(copiaNombre) + "\n";
    t += MarcaFin + "\n";
    return t;
}

std::string DiarioConfirmacion::TextoRenombrando() const
{
    std::string t;
    for (size_t i = 0; i < sustituciones.size(); ++i)
        if (sustituciones[i].copia.empty() && !sustituciones[i].identidad.empty())
            t += "N " + std::to_string(i) + " " + Cifrar(sustituciones[i].identidad) + "\n";
    return t + MarcaRenombrando + "\n";
}

std::string DiarioConfirmacion::TextoDeshaciendo() { return MarcaDeshaciendo + "\n"; }

DiarioConfirmacion DiarioConfirmacion::Leer(const std::string& texto, const fs::path& carpeta)
{
    DiarioConfirmacion d;
    std::vector<std::string> lineas;
    for (size_t i = 0;;) {
        const size_t nl = texto.find('\n', i);
        if (nl == std::string::npos)
            break;   // lo que quede sin fin de línea se cortó al escribirlo
        lineas.push_back(texto.substr(i, nl - i));
        i = nl + 1;
    }
    // Cortado en la primera línea, no se llegó a crear nada; pero sólo es
    // eso si lo que hay es el principio de la cabecera.
    if (lineas.empty()) {
        // Text with no newline is accepted as an empty journal only if it is a prefix of the
        // header line. "molvaren-di" passes and "xyz" throws.
        if ((Cabecera + "\n").compare(0, texto.size(), texto) != 0)
            NoValido(carpeta, 1, "no empieza por \"" + Cabecera + "\"");
        return d;
    }
    if (lineas[0] != Cabecera)
        NoValido(carpeta, 1, "no empieza por \"" + Cabecera + "\"");
    for (size_t n = 1; n < lineas.size(); ++n) {
        const std::string& l = lineas[n];
        const std::vector<std::string> p = Palabras(l);
        auto raro = [&](const std::string& motivo) { NoValido(carpeta, n + 1, motivo); };
        auto ruta = [&](const std::string& palabra) {
            const auto r = Descifrar(palabra);
            if (!r)
                raro("ruta mal escrita");
            return *r;
        };
        // After "fin" the order is fixed: N lines only before "renombrando", "renombrando" once,
        // and "deshaciendo" once and only after it.
        if (d.completo) {
            if (l == MarcaRenombrando && !d.renombrando) {
                d.renombrando = true;
            } else if (l == MarcaDeshaciendo && d.renombrando && !d.deshaciendo) {
                d.deshaciendo = true;
            } else if (p.size() == 3 && p[0] == "N" && !d.renombrando) {
                const std::string& i = p[1];
                // At most six digits, so stoul cannot overflow; the index must also fall within
                // the substitutions already read.
                if (i.empty() || i.size() > 6 || i.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoul(i) >= d.sustituciones.size())
                    raro("identidad de una sustitución que no hay");
                Sustitucion& s = d.sustituciones[std::stoul(i)];
                // An identity may be given only to a substitution without a copy, and only once.
                if (!s.copia.empty() || !s.identidad.empty())
                    raro("identidad de más");
                s.identidad = RutaUtf8(ruta(p[2]));
            } else {
                raro("línea inesperada tras \"" + MarcaFin + "\"");
            }
            continue;
        }
        if (l == MarcaFin) {
            d.completo = true;
            continue;
        }
        if (p.size() == 4 && p[0] == "S") {
            // Every S line must come before any B or C line.
            if (!d.borrados.empty() || !d.copiaTemporal.empty())
                raro("sustitución después de los borrados");
            Sustitucion s;
            const fs::path destino = ruta(p[1]);
            // The destination is either a visible bare name in the folder or an absolute, already
            // normalized path whose name starts with PrefijoDocumentoFuera.
            if (EsNombreVisible(destino)) {
                s.destino = carpeta / destino;
            } else if (destino.is_absolute() && destino.has_filename() && destino.lexically_normal() == destino &&
                       RutaUtf8(destino.filename()).rfind(PrefijoDocumentoFuera, 0) == 0) {
                s.destino = destino;
            } else {
                raro("nombra " + Citado(destino) +
                     ", que no es un fichero de la carpeta de tablas ni un documento resultado");
            }
            for (const Sustitucion& otra : d.sustituciones)
                if (otra.destino == s.destino)
                    raro(Citado(destino) + " aparece dos veces");
            // Sin temporal ("-"), el destino se quita: sólo con su copia.
            if (p[2] == "-") {
                if (p[3] == "-")
                    raro("quita " + Citado(destino) + " sin guardar su copia");
            } else {
                const fs::path temporal = ruta(p[2]);
                if (!EsNombreJunto(temporal, s.destino, "nuevo"))
                    raro(Citado(temporal) + " no es un temporal de " + Citado(destino.filename()));
                s.temporal = s.destino.parent_path() / temporal;
            }
            if (p[3] != "-") {
                const fs::path copia = ruta(p[3]);
                if (!EsNombreJunto(copia, s.destino, "viejo"))
                    raro(Citado(copia) + " no es una copia de " + Citado(destino.filename()));
                s.copia = s.destino.parent_path() / copia;
            }
            d.sustituciones.push_back(std::move(s));
        } else if (p.size() == 3 && p[0] == "C" && d.copiaTemporal.empty()) {
            const std::string temporal = RutaUtf8(ruta(p[1]));
            const std::string nombre = RutaUtf8(ruta(p[2]));
            if (!EsTemporalCopia(temporal) || !EsNombreCopia(nombre))
                raro("copia de seguridad con un nombre que no es de Molvaren");
            d.copiaTemporal = carpeta / NombreCarpetaCopias / temporal;
            d.copiaNombre = nombre;
        } else if (p.size() == 2 && p[0] == "B") {
            if (!d.copiaTemporal.empty())
                raro("borrado después de la copia");
            // Sólo sobra lo que deja una tabla sustituida: su índice .MDX o
            // el fichero de la tabla con otras mayúsculas.
            const fs::path b = ruta(p[1]);
            const std::string nb = RutaUtf8(b);
            bool deUnaSustitucion = false;
            // With destination "TABLA.DBF", the word "tabla.mdx" gives tabla "TABLA.DBF", which
            // matches, so it is accepted. "TABLA.DBF" itself is rejected because ns equals nb.
            if (EsNombreVisible(b) && (TerminaEn(nb, ".MDX") || TerminaEn(nb, ".DBF")))
                for (const Sustitucion& s : d.sustituciones) {
                    // Only substitutions inside the table folder can leave an index or a
                    // differently cased table behind.
                    if (s.destino.parent_path() != carpeta)
                        continue;
                    const std::string ns = RutaUtf8(s.destino.filename());
                    const std::string tabla = Mayusculas(nb.substr(0, nb.size() - 4)) + ".DBF";
                    if (Mayusculas(ns) == tabla && ns != nb)
                        deUnaSustitucion = true;
                }
            if (!deUnaSustitucion)
                raro("borra " + Citado(b) + ", que no sobra de ninguna tabla sustituida");
            d.borrados.push_back(carpeta / b);
        } else {
            raro("línea desconocida");
        }
    }
    // A journal cut before "fin" comes back with completo false and whatever was read so far.
    return d;
}

// Any UTF-8 text goes through the same escaping as the journal's paths.
std::string CifrarPalabra(const std::string& utf8) { return Cifrar(fs::path(std::u8string(utf8.begin(), utf8.end()))); }

// Rejects the same inputs as the journal's paths, including words that decode to an empty text or
// to one with a null byte.
std::optional<std::string> DescifrarPalabra(const std::string& palabra)
{
    const auto r = Descifrar(palabra);
    if (!r)
        return std::nullopt;
    return RutaUtf8(*r);
}

} // namespace molvaren
