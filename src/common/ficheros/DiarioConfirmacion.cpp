#include "common/ficheros/DiarioConfirmacion.h"

#include <cstdio>

#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

const std::string Cabecera = "molvaren-diario 1";
const std::string MarcaFin = "fin";
const std::string MarcaRenombrando = "renombrando";
const std::string MarcaDeshaciendo = "deshaciendo";

// Cada ruta en una palabra: blancos, controles y '%' en %XX.
std::string Cifrar(const fs::path& ruta)
{
    std::string r;
    for (unsigned char c : RutaUtf8(ruta)) {
        if (c <= 0x20 || c == '%' || c == 0x7F) {
            char x[4];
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
    return -1;
}

[[noreturn]] void NoValido(const fs::path& carpeta)
{
    throw ErrorMolvaren("El fichero " + RutaUtf8(carpeta / NombreDiario) +
                        " no es un diario de Molvaren o est\xC3\xA1 estropeado; no se ha tocado nada. "
                        "Si no lo ha dejado Molvaren, b\xC3\xB3rrelo.");
}

fs::path Descifrar(const std::string& palabra, const fs::path& carpeta)
{
    std::string u;
    for (size_t i = 0; i < palabra.size(); ++i) {
        if (palabra[i] != '%') {
            u += palabra[i];
            continue;
        }
        if (i + 2 >= palabra.size() || ValorHex(palabra[i + 1]) < 0 || ValorHex(palabra[i + 2]) < 0)
            NoValido(carpeta);
        u += static_cast<char>(ValorHex(palabra[i + 1]) * 16 + ValorHex(palabra[i + 2]));
        i += 2;
    }
    return fs::path(std::u8string(u.begin(), u.end()));
}

std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i <= linea.size()) {
        const size_t sp = linea.find(' ', i);
        r.push_back(linea.substr(i, sp == std::string::npos ? std::string::npos : sp - i));
        if (sp == std::string::npos)
            break;
        i = sp + 1;
    }
    return r;
}

// Un nombre suelto, sin carpeta.
bool EsNombreSuelto(const fs::path& p)
{
    return !p.empty() && p == p.filename() && p != "." && p != "..";
}

// ".DESTINO.<clase>-…", el nombre que da NombreJunto.
bool EsNombreJunto(const fs::path& nombre, const fs::path& destino, const std::string& clase)
{
    if (!EsNombreSuelto(nombre))
        return false;
    const std::string prefijo = "." + RutaUtf8(destino.filename()) + "." + clase + "-";
    const std::string n = RutaUtf8(nombre);
    return n.size() > prefijo.size() && n.compare(0, prefijo.size(), prefijo) == 0;
}

} // namespace

std::string DiarioConfirmacion::Texto(const fs::path& carpeta) const
{
    std::string t = Cabecera + "\n";
    for (const Sustitucion& s : sustituciones) {
        const fs::path destino = s.destino.parent_path() == carpeta ? s.destino.filename() : s.destino;
        t += "S " + Cifrar(destino) + " " + Cifrar(s.temporal.filename()) + " " +
             (s.copia.empty() ? std::string("-") : Cifrar(s.copia.filename())) + "\n";
    }
    for (const fs::path& b : borrados)
        t += "B " + Cifrar(b.filename()) + "\n";
    t += MarcaFin + "\n";
    return t;
}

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
    if (lineas.empty())
        return d;   // cortado en la primera línea: no se llegó a crear nada
    if (lineas[0] != Cabecera)
        NoValido(carpeta);
    for (size_t n = 1; n < lineas.size(); ++n) {
        const std::string& l = lineas[n];
        if (d.completo) {
            if (l == MarcaRenombrando && !d.renombrando) {
                d.renombrando = true;
                continue;
            }
            if (l == MarcaDeshaciendo && d.renombrando && !d.deshaciendo) {
                d.deshaciendo = true;
                continue;
            }
            NoValido(carpeta);
        }
        if (l == MarcaFin) {
            d.completo = true;
            continue;
        }
        const std::vector<std::string> p = Palabras(l);
        if (p.size() == 4 && p[0] == "S") {
            Sustitucion s;
            const fs::path destino = Descifrar(p[1], carpeta);
            if (EsNombreSuelto(destino))
                s.destino = carpeta / destino;
            else if (destino.is_absolute() && !destino.filename().empty())
                s.destino = destino;
            else
                NoValido(carpeta);
            const fs::path temporal = Descifrar(p[2], carpeta);
            if (!EsNombreJunto(temporal, s.destino, "nuevo"))
                NoValido(carpeta);
            s.temporal = s.destino.parent_path() / temporal;
            if (p[3] != "-") {
                const fs::path copia = Descifrar(p[3], carpeta);
                if (!EsNombreJunto(copia, s.destino, "viejo"))
                    NoValido(carpeta);
                s.copia = s.destino.parent_path() / copia;
            }
            d.sustituciones.push_back(std::move(s));
        } else if (p.size() == 2 && p[0] == "B") {
            const fs::path b = Descifrar(p[1], carpeta);
            if (!EsNombreSuelto(b))
                NoValido(carpeta);
            d.borrados.push_back(carpeta / b);
        } else {
            NoValido(carpeta);
        }
    }
    return d;
}

} // namespace molvaren
