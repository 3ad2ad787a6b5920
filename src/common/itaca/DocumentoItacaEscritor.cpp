#include "common/itaca/DocumentoItacaEscritor.h"

#include "common/texto/Codificacion.h"
#include "common/itaca/DocumentoItacaDatos.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/itaca/XmlSalidaAtomica.h"

#include <libxml/tree.h>

#include <array>

namespace molvaren {

namespace {

// Se escribe a trozos de este tamaño para no tener el documento entero en
// memoria.
constexpr size_t kTrozo = 64 * 1024;

// Los nombres de ITACA son ASCII sencillo: se comprueban sin libxml2, que
// sólo hace falta para cualquier otro. Se mira cada carácter en una tabla:
// la exportación escribe millones de nombres.
constexpr std::array<bool, 256> TablaLetras(bool tambienCifras)
{
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[static_cast<size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        t[static_cast<size_t>(c)] = true;
    t['_'] = true;
    if (tambienCifras) {
        for (int c = '0'; c <= '9'; ++c)
            t[static_cast<size_t>(c)] = true;
        t['-'] = true;
        t['.'] = true;
    }
    return t;
}
constexpr std::array<bool, 256> kPrimera = TablaLetras(false);
constexpr std::array<bool, 256> kSiguientes = TablaLetras(true);

bool NombreAsciiSencillo(std::string_view n)
{
    if (n.empty() || !kPrimera[static_cast<unsigned char>(n[0])])
        return false;
    for (char c : n)
        if (!kSiguientes[static_cast<unsigned char>(c)])
            return false;
    return true;
}

void ExigirNombre(std::string_view nombre)
{
    if (NombreAsciiSencillo(nombre))
        return;
    const std::string n(nombre);
    if (xmlValidateName(reinterpret_cast<const xmlChar*>(n.c_str()), 0) != 0)
        throw ErrorMolvaren("Nombre XML no válido al exportar: «" + Cp1252AUtf8(n) + "».");
}

// Valor de atributo: de Windows-1252 a UTF-8 y escapado. Los caracteres de
// control que XML 1.0 no admite pasan a "?", como cualquier otro carácter
// que no se puede representar; tabulador y saltos de línea van como
// referencias para que el lector no los cambie por espacios.
void AnadirValor(std::string& salida, std::string_view cp1252)
{
    // Casi todo son letras y cifras: van de una vez hasta el siguiente
    // carácter que hay que cambiar.
    const auto sencillo = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '&' && c != '<' && c != '>' && c != '"';
    };
    size_t i = 0;
    while (i < cp1252.size()) {
        size_t fin = i;
        while (fin < cp1252.size() && sencillo(cp1252[fin]))
            ++fin;
        salida.append(cp1252.data() + i, fin - i);
        if (fin == cp1252.size())
            break;
        const char c = cp1252[fin];
        switch (c) {
        case '&': salida += "&amp;"; break;
        case '<': salida += "&lt;"; break;
        case '>': salida += "&gt;"; break;
        case '"': salida += "&quot;"; break;
        case '\t': salida += "&#9;"; break;
        case '\n': salida += "&#10;"; break;
        case '\r': salida += "&#13;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x80)
                salida += Cp1252AUtf8(std::string_view(&c, 1));
            else
                salida += '?';
        }
        i = fin + 1;
    }
}

void AnadirAtributo(std::string& salida, std::string_view nombre, std::string_view valor)
{
    ExigirNombre(nombre);
    salida += ' ';
    salida += nombre;
    salida += "=\"";
    AnadirValor(salida, valor);
    salida += '"';
}

void AnadirPartesExternas(std::string& salida, const std::vector<ParteExternaItaca>& partes)
{
    for (const ParteExternaItaca& parte : partes) {
        if (parte.tipo == ParteExternaItaca::Tipo::Comentario) {
            salida += "<!--" + parte.texto + "-->\n";
        } else {
            salida += "<?" + parte.objetivo;
            if (!parte.texto.empty())
                salida += " " + parte.texto;
            salida += "?>\n";
        }
    }
}

std::string Declaracion(const DocumentoItaca::Datos& d)
{
    if (!d.tieneDeclaracion)
        return {};
    std::string s = "<?xml version=\"" + (d.version.empty() ? std::string("1.0") : d.version) + "\"";
    if (!d.codificacion.empty())
        s += " encoding=\"" + d.codificacion + "\"";
    if (d.independiente >= 0)
        s += d.independiente ? " standalone=\"yes\"" : " standalone=\"no\"";
    s += "?>\n";
    return s;
}

} // namespace

struct EscritorDocumentoItaca::Datos {
    const DocumentoItaca::Datos& origen;
    XmlSalidaAtomica salida;
    std::string texto;            // lo escrito aún no volcado
    std::string seccion;          // abierta; vacía si no hay ninguna
    bool seccionConElementos = false;

    Datos(const DocumentoItaca& doc, const std::filesystem::path& destino, const std::filesystem::path& temporal)
        : origen(doc.Interno()), salida(destino, doc.Interno().codificacion, temporal)
    {
    }

    void Volcar(bool siempre)
    {
        if (siempre || texto.size() >= kTrozo) {
            salida.Escribir(texto);
            texto.clear();
        }
    }

    void Empezar()
    {
        texto = Declaracion(origen);
        AnadirPartesExternas(texto, origen.antesDeRaiz);
        AnadirPartesExternas(texto, origen.despuesDeRaiz);
        texto += "<centro";
    }

    void AbrirElemento(std::string_view nombre)
    {
        if (seccion.empty())
            throw ErrorMolvaren("Elemento «" + Cp1252AUtf8(nombre) + "» fuera de una sección al exportar.");
        ExigirNombre(nombre);
        if (!seccionConElementos)
            texto += '>';
        seccionConElementos = true;
        texto += '<';
        texto += nombre;
    }
};

// Fuera de la raíz se conservan la declaración y, en su orden, comentarios e
// instrucciones de antes y de después de la raíz vieja, todos delante de la
// raíz nueva: así queda el documento cuando se quita la raíz vieja y se
// añade la nueva al final, que es lo que ITACA recibe. La declaración de
// tipo (DOCTYPE) no se copia: describía el contenido que se quita y podría
// hacer que quien lea el fichero vaya a buscar una DTD externa. Sin
// declaración en el original tampoco se escribe ninguna: UTF-8 es lo que
// supone cualquier lector.
EscritorDocumentoItaca::EscritorDocumentoItaca(const DocumentoItaca& origen,
                                               std::initializer_list<AtributoXml> atributosRaiz,
                                               const std::filesystem::path& destino,
                                               const std::filesystem::path& temporal)
    : d_(std::make_unique<Datos>(origen, destino, temporal))
{
    d_->Empezar();
    for (const auto& [nombre, valor] : atributosRaiz)
        AnadirAtributo(d_->texto, nombre, valor);
    d_->texto += '>';
}

EscritorDocumentoItaca::EscritorDocumentoItaca(const DocumentoItaca& origen,
                                               const std::vector<std::pair<std::string, std::string>>& atributosRaiz,
                                               const std::filesystem::path& destino,
                                               const std::filesystem::path& temporal)
    : d_(std::make_unique<Datos>(origen, destino, temporal))
{
    d_->Empezar();
    for (const auto& [nombre, valor] : atributosRaiz)
        AnadirAtributo(d_->texto, nombre, valor);
    d_->texto += '>';
}

EscritorDocumentoItaca::~EscritorDocumentoItaca() = default;

void EscritorDocumentoItaca::AbrirSeccion(std::string_view nombre)
{
    if (!d_->seccion.empty())
        CerrarSeccion();
    ExigirNombre(nombre);
    d_->seccion = nombre;
    d_->seccionConElementos = false;
    d_->texto += '<';
    d_->texto += nombre;
}

void EscritorDocumentoItaca::Elemento(std::string_view nombre, std::initializer_list<AtributoXml> atributos)
{
    d_->AbrirElemento(nombre);
    for (const auto& [n, v] : atributos)
        AnadirAtributo(d_->texto, n, v);
    d_->texto += "/>";
    d_->Volcar(false);
}

void EscritorDocumentoItaca::Elemento(std::string_view nombre,
                                      const std::vector<std::pair<std::string, std::string>>& atributos)
{
    d_->AbrirElemento(nombre);
    for (const auto& [n, v] : atributos)
        AnadirAtributo(d_->texto, n, v);
    d_->texto += "/>";
    d_->Volcar(false);
}

void EscritorDocumentoItaca::CerrarSeccion()
{
    if (d_->seccion.empty())
        return;
    if (d_->seccionConElementos)
        d_->texto += "</" + d_->seccion + '>';
    else
        d_->texto += "/>";
    d_->seccion.clear();
}

void EscritorDocumentoItaca::Cerrar()
{
    CerrarSeccion();
    d_->texto += "</centro>\n";
    d_->Volcar(true);
}

std::filesystem::path EscritorDocumentoItaca::Terminar()
{
    Cerrar();
    return d_->salida.Terminar();
}

void EscritorDocumentoItaca::Confirmar()
{
    Cerrar();
    d_->salida.Confirmar();
}

} // namespace molvaren
