#include "common/tablas/ComprobarCopia.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// Una línea de CONTENIDO en un mensaje: sin saltos ni tiras interminables.
std::string Citada(const std::string& linea)
{
    constexpr std::size_t Maximo = 120;
    std::string t = linea.substr(0, Maximo);
    if (linea.size() > Maximo) {
        // Sin dejar un carácter partido: fuera las continuaciones y su inicio.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
            t.pop_back();
        if (!t.empty() && (static_cast<unsigned char>(t.back()) & 0x80) != 0)
            t.pop_back();
        t += "…";
    }
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return "«" + t + "»";
}

fs::path Ruta(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// Lo que no es un fichero normal, mirado sin seguir enlaces; nullopt si lo es.
std::optional<fs::file_type> NoNormal(const fs::path& ruta)
{
    std::error_code ec;
    const fs::file_type tipo = fs::symlink_status(ruta, ec).type();
    if (tipo == fs::file_type::regular)
        return std::nullopt;
    return tipo;
}

// Un nombre suelto de la carpeta de tablas: sin carpetas, sin «..», no
// oculto (los ocultos son del programa: diario, copias, temporales) y que
// no sea la lista del conjunto.
bool EsNombreDeTabla(const std::string& nombre)
{
    return !nombre.empty() && nombre[0] != '.' && nombre.find_first_of(std::string("/\\:\0", 4)) == std::string::npos &&
           !IgualesSinMayusculas(nombre, NombreContenidoCopia);
}

// El documento resultado de la exportación de `documento`: junto a él, con
// el prefijo delante (el de FicheroResultado).
fs::path ResultadoDe(const std::string& documento)
{
    const fs::path d = Ruta(documento);
    fs::path nombre(PrefijoDocumentoFuera);
    nombre += d.filename().native();
    return d.parent_path() / nombre;
}

// Absoluto, sin «..» (lo que queda nombra el mismo fichero que su forma
// normal) y exactamente el resultado del documento de aquella ejecución.
bool EsResultadoDelConjunto(const fs::path& ruta, const std::string& documento)
{
    if (documento.empty() || !ruta.is_absolute() || ruta.filename().empty())
        return false;
    if (std::any_of(ruta.begin(), ruta.end(), [](const fs::path& p) { return p == ".."; }))
        return false;
    if (RutaUtf8(ruta.filename()).rfind(PrefijoDocumentoFuera, 0) != 0)
        return false;
    const fs::path esperado = ResultadoDe(documento);
    return esperado.is_absolute() && ruta.lexically_normal() == esperado.lexically_normal();
}

// Un documento XML empieza, tras la marca de orden UTF-8 y los blancos, por
// «<».
bool PareceXml(const fs::path& fichero)
{
    FicheroAbierto f = AbrirParaLeer(fichero, Enlaces::NoSeguir);
    std::string inicio(512, '\0');
    inicio.resize(LeerEn(f, 0, inicio.data(), inicio.size()));
    std::size_t i = inicio.rfind("﻿", 0) == 0 ? 3 : 0;
    while (i < inicio.size() && (inicio[i] == ' ' || inicio[i] == '\t' || inicio[i] == '\r' || inicio[i] == '\n'))
        ++i;
    return i < inicio.size() && inicio[i] == '<';
}

std::string SinPunto(std::string t)
{
    while (!t.empty() && (t.back() == '.' || t.back() == ' '))
        t.pop_back();
    return t;
}

[[noreturn]] void Rechazar(const std::string& nombre, const std::string& motivo)
{
    throw ErrorMolvaren("La copia de seguridad «" + nombre + "» no se puede volver a poner: " + motivo +
                        ".");
}

} // namespace

ContenidoCopia ComprobarCopia(const fs::path& carpeta, const std::string& nombre)
{
    const auto falla = [&nombre](const std::string& motivo) { Rechazar(nombre, motivo); };
    const fs::path conjunto = carpeta / NombreCarpetaCopias / nombre;
    if (const auto tipo = NoNormal(conjunto); tipo && *tipo != fs::file_type::directory)
        falla("su carpeta " + RutaCitada(conjunto) + " no es una carpeta normal (" + DescribirNoNormal(*tipo) + ")");

    // La lista, leída sin esperar ni seguir enlaces.
    const fs::path lista = conjunto / NombreContenidoCopia;
    if (const auto tipo = NoNormal(lista))
        falla(*tipo == fs::file_type::not_found
                  ? "no tiene su fichero " + std::string(NombreContenidoCopia) + ", que dice qué guarda"
                  : "su fichero " + std::string(NombreContenidoCopia) + " no es un fichero normal (" +
                        DescribirNoNormal(*tipo) + ")");
    std::string texto;
    try {
        texto = LeerEntero(lista, std::size_t{1} << 20, Enlaces::NoSeguir);
    } catch (const ErrorFichero& e) {
        falla("no se puede leer su fichero " + std::string(NombreContenidoCopia) + ": " + e.Causa());
    }
    ContenidoCopia c = ContenidoCopia::Leer(texto, carpeta);
    if (!c.sinEntender.empty())
        falla("su fichero " + std::string(NombreContenidoCopia) + " tiene una línea que no se entiende: " +
              Citada(c.sinEntender.front()));
    if (c.ficheros.empty())
        falla("no dice qué guarda");

    std::set<std::string> nombres;   // en mayúsculas: uno por fichero
    for (const ContenidoCopia::Fichero& f : c.ficheros) {
        const std::string linea = Citada(std::string(f.guardado ? "G " : "N ") + f.escrito);
        const bool deLaCarpeta = EsNombreDeTabla(f.escrito);
        if (!deLaCarpeta && !EsResultadoDelConjunto(Ruta(f.escrito), c.documento))
            falla("la línea " + linea +
                  " no nombra un fichero de la carpeta de tablas ni el documento resultado de aquella "
                  "ejecución");
        // Lo guardado se guarda por su nombre: dos líneas con el mismo (o
        // con otra caja) se pisarían.
        const std::string suyo = RutaUtf8(f.destino.filename());
        if (!nombres.insert(MayusculasAscii(suyo)).second)
            falla("la línea " + linea + " repite " + suyo);
        if (!f.guardado)
            continue;
        const fs::path guardado = conjunto / f.destino.filename();
        if (const auto tipo = NoNormal(guardado))
            falla(*tipo == fs::file_type::not_found
                      ? "está incompleta, falta " + suyo
                      : "lo que guarda de " + suyo + " no es un fichero normal (" + DescribirNoNormal(*tipo) + ")");
        std::string problema;
        try {
            if (!deLaCarpeta) {
                if (!PareceXml(guardado))
                    problema = "lo que guarda de " + suyo + " no es un documento XML";
            } else if (MayusculasAscii(RutaUtf8(f.destino.extension())) == ".DBF")
                ComprobarCabeceraDbf(guardado);
        } catch (const ErrorFichero& e) {
            problema = "no se puede leer lo que guarda de " + suyo + ": " + e.Causa();
        } catch (const ErrorMolvaren& e) {
            problema = "lo que guarda de " + suyo + " no es una tabla que se pueda leer: " + SinPunto(e.what());
        }
        if (!problema.empty())
            falla(problema);
    }
    return c;
}

} // namespace molvaren
