#include "common/itaca/DocumentoItacaLectura.h"

#include "common/itaca/CodificacionesXml.h"
#include "common/ficheros/OperacionesFichero.h"

#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cctype>
#include <optional>
#include <cstring>
#include <tuple>
#include <string>
#include <string_view>
#include <system_error>

namespace molvaren {

namespace {

// Sin red; sin XML_PARSE_NOENT, DTDLOAD ni DTDATTR, para que no se lea
// ninguna entidad externa ni DTD; sin XML_PARSE_HUGE, para conservar los
// límites de tamaño de libxml2.
constexpr int kOpcionesLectura = XML_PARSE_NONET | XML_PARSE_COMPACT;

// Tope de un valor de atributo armado con entidades internas (el de libxml2
// para un nodo de texto).
constexpr size_t kMaximoValor = 10'000'000;
constexpr int kMaximaAnidacion = 40;
// Lo que hay fuera de la raíz se guarda para volver a escribirlo al
// exportar; un documento de ITACA apenas trae una declaración. Sin tope,
// un fichero de comentarios llenaría la memoria.
constexpr size_t kMaximoFueraDeRaiz = 1'000'000;

// Lo que es algo que no es un fichero normal, para decirlo.
std::string QueEs(const std::filesystem::path& ruta)
{
    std::error_code ec;
    switch (std::filesystem::status(ruta, ec).type()) {
    case std::filesystem::file_type::directory:
        return "es una carpeta";
    case std::filesystem::file_type::fifo:
        return "es una tubería con nombre (FIFO)";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return "es un dispositivo";
    case std::filesystem::file_type::socket:
        return "es un socket";
    default:
        return "no es un fichero normal";
    }
}

struct PrimerError {
    bool hay = false;
    int linea = 0;
    std::string motivo;
};

// Texto de libxml2 en una línea, sin el salto del final.
std::string TextoDeLibxml(const xmlError& error)
{
    std::string t = error.message != nullptr ? error.message : "error desconocido";
    while (!t.empty() && (t.back() == '\n' || t.back() == ' '))
        t.pop_back();
    for (char& c : t)
        if (c == '\n' || c == '\r')
            c = ' ';
    return t;
}

std::string Nombre(const char* s)
{
    return s != nullptr ? std::string("«") + s + "»" : std::string();
}

// Motivo en español para los casos corrientes; los raros conservan el
// texto de libxml2, que al menos dice qué pasó.
std::string MotivoDeError(const xmlError& error, const std::string& codificacion)
{
    const std::string libxml = TextoDeLibxml(error);
    switch (error.code) {
    case XML_ERR_DOCUMENT_EMPTY:
        return "el fichero está vacío o no tiene ningún elemento";
    case XML_ERR_DOCUMENT_START:
        return "no empieza por un elemento XML";
    case XML_ERR_DOCUMENT_END:
        return "hay contenido después del cierre del elemento raíz";
    case XML_ERR_INVALID_ENCODING:
    case XML_I18N_CONV_FAILED:
        return "la codificación no es la que declara el documento (" +
               (codificacion.empty() ? std::string("UTF-8") : codificacion) + "): hay bytes que no son de ella";
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return "declara una codificación que no se conoce";
    case XML_ERR_INVALID_CHAR:
        // libxml2 da este código también a los bytes que no son de la
        // codificación del documento.
        if (libxml.find("UTF-8") != std::string::npos || libxml.find("encoding") != std::string::npos)
            return "la codificación no es la que declara el documento (" +
                   (codificacion.empty() ? std::string("UTF-8") : codificacion) + "): hay bytes que no son de ella";
        return "tiene un carácter que XML no admite";
    case XML_ERR_INVALID_CHARREF:
        return "tiene un carácter que XML no admite";
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_COMMENT_NOT_FINISHED:
    case XML_ERR_LITERAL_NOT_FINISHED:
        return "el documento está cortado: termina sin cerrar sus elementos";
    case XML_ERR_TAG_NAME_MISMATCH:
        return "no está bien formado: la etiqueta de cierre no corresponde a la de apertura " +
               Nombre(error.str1);
    case XML_ERR_GT_REQUIRED:
        return "no está bien formado: falta un «>»";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
        return "no está bien formado: hay un atributo sin su valor entre comillas";
    case XML_ERR_LT_IN_ATTRIBUTE:
        return "no está bien formado: hay un «<» dentro del valor de un atributo";
    case XML_ERR_NAME_REQUIRED:
        if (libxml.find("EntityRef") != std::string::npos)
            return "no está bien formado: hay un «&» suelto (dentro de un valor se escribe «&amp;»)";
        return "no está bien formado: falta el nombre de un elemento o de un atributo";
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        return "no está bien formado: hay un «&» suelto (dentro de un valor se escribe «&amp;»)";
    case XML_ERR_SPACE_REQUIRED:
        return "no está bien formado: faltan blancos entre los atributos";
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return "no está bien formado: un elemento tiene un atributo repetido";
    case XML_ERR_LT_REQUIRED:
        return "no empieza por un elemento XML";
    case XML_ERR_ENTITY_IS_EXTERNAL:
    case XML_ERR_EXT_ENTITY_STANDALONE:
        return "usa una entidad externa, y las entidades externas no se cargan";
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return "usa la entidad " + Nombre(error.str1) + ", que no está declarada en el documento (las DTD " +
               "externas no se leen)";
    case XML_ERR_ENTITY_LOOP:
        return "sus entidades se llaman a sí mismas o crecen sin medida";
    default:
        break;
    }
    if (libxml.find("Excessive depth") != std::string::npos)
        return "tiene los elementos anidados a demasiada profundidad";
    if (libxml.find("amplification") != std::string::npos)
        return "sus entidades crecen sin medida";
    return libxml;
}

struct ContextoErrores {
    PrimerError* primero;
    const std::string* codificacion;
};

void AnotarError(void* contexto, xmlErrorPtr error)
{
    auto* c = static_cast<ContextoErrores*>(contexto);
    PrimerError* primero = c->primero;
    if (error == nullptr || error->level < XML_ERR_ERROR || primero->hay)
        return;
    primero->hay = true;
    primero->linea = error->line;
    primero->motivo = MotivoDeError(*error, *c->codificacion);
}

// Lo de antes de la raíz que no llega a los manejadores (la DTD interna y
// sus entidades) libxml2 lo guarda entero en memoria. Por eso la entrada se
// corta si antes de la raíz pasan más bytes de los que se guardarían fuera
// de ella.
struct Entrada {
    // libxml2 pide el fichero a trozos de pocos KB: con un búfer grande,
    // cada lectura del sistema trae muchos.
    static constexpr size_t kBufer = 256 * 1024;
    std::unique_ptr<char[]> bufer{new char[kBufer]};
    size_t enBufer = 0;      // bytes válidos del búfer
    size_t usados = 0;       // de ellos, ya entregados
    FicheroAbierto fichero;
    size_t leidos = 0;       // entregados a libxml2 en total
    bool errorLectura = false;
    bool raizVista = false;
    bool prologoExcesivo = false;
    // Para saber si libxml2 está ya dentro de la etiqueta de la raíz (un
    // atributo enorme en ella no es nada de fuera de la raíz).
    xmlParserCtxtPtr ctxt = nullptr;
};

int LeerBloque(void* contexto, char* destino, int largo)
{
    auto* e = static_cast<Entrada*>(contexto);
    // Ya fuera de la DTD, leyendo la etiqueta de la raíz o sus atributos
    // (cuyo largo limita libxml2).
    const bool enLaRaiz = e->ctxt != nullptr && e->ctxt->inSubset == 0 &&
                          (e->ctxt->instate == XML_PARSER_START_TAG || e->ctxt->instate == XML_PARSER_ATTRIBUTE_VALUE ||
                           e->ctxt->instate == XML_PARSER_CONTENT);
    if (!e->raizVista && !enLaRaiz && e->leidos > kMaximoFueraDeRaiz + 65536) {
        e->prologoExcesivo = true;
        return -1;
    }
    if (e->usados == e->enBufer) {
        try {
            e->enBufer = LeerEn(e->fichero, e->leidos, e->bufer.get(), Entrada::kBufer);
        } catch (const ErrorFichero&) {
            e->errorLectura = true;
            return -1;
        }
        e->usados = 0;
    }
    const size_t n = std::min(static_cast<size_t>(largo), e->enBufer - e->usados);
    std::memcpy(destino, e->bufer.get() + e->usados, n);
    e->usados += n;
    e->leidos += n;
    return static_cast<int>(n);
}

int CerrarEntrada(void*)
{
    return 0;   // el fichero se cierra con la Entrada
}

// libxml2 no dice si había declaración: se mira el principio del fichero
// (tras una marca de orden de bytes; en UTF-16 sobran los bytes nulos).
bool EmpiezaConDeclaracion(FicheroAbierto& f, std::string& codificacion)
{
    char bruto[64] = {};
    const size_t leidos = LeerEn(f, 0, bruto, sizeof bruto);
    std::string principio;
    for (size_t i = 0; i < leidos; ++i) {
        const auto b = static_cast<unsigned char>(bruto[i]);
        if (b != 0 && b != 0xEF && b != 0xBB && b != 0xBF && b != 0xFE && b != 0xFF)
            principio += static_cast<char>(b);
    }
    const bool hay = principio.size() > 5 && principio.compare(0, 5, "<?xml") == 0
        && std::strchr(" \t\r\n", principio[5]) != nullptr;
    if (hay) {
        const size_t fin = principio.find("?>");
        const size_t enc = principio.find("encoding=");
        if (enc != std::string::npos && enc < fin && enc + 10 < principio.size()) {
            const char comilla = principio[enc + 9];
            const size_t cierre = principio.find(comilla, enc + 10);
            if (cierre != std::string::npos && cierre < fin)
                for (char c : principio.substr(enc + 10, cierre - enc - 10))
                    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')
                        codificacion += c;
        }
    }
    return hay;
}

// Cómo acaba el fichero, para explicar un rechazo: sin nada más que
// blancos (o la marca de orden de bytes) está vacío; si lo último no es un
// ">", se cortó. Sólo se mira cuando ya hay error.
struct FinalDelFichero {
    bool vacio = true;
    bool cortado = false;
    int lineas = 1;
};

FinalDelFichero MirarFinal(const std::filesystem::path& fichero)
{
    FinalDelFichero f;
    char bloque[65536];
    unsigned char ultimo = 0;
    try {
        FicheroAbierto entrada = AbrirParaLeer(fichero);
        std::uint64_t hecho = 0;
        while (const size_t leidos = LeerEn(entrada, hecho, bloque, sizeof bloque)) {
            hecho += leidos;
            for (size_t i = 0; i < leidos; ++i) {
                const auto b = static_cast<unsigned char>(bloque[i]);
                if (b == '\n')
                    ++f.lineas;
                if (b == ' ' || b == '\t' || b == '\r' || b == '\n' || b == 0 || b == 0xEF || b == 0xBB ||
                    b == 0xBF || b == 0xFE || b == 0xFF)
                    continue;
                f.vacio = false;
                ultimo = b;
            }
        }
    } catch (const ErrorFichero&) {
        // Ya no se deja leer: se dice lo visto hasta ahí.
    }
    f.cortado = !f.vacio && ultimo != '>';
    return f;
}

// Línea y motivo con que se rechaza un fichero en el que libxml2 ha dado un
// error: vacío o cortado se dicen así aunque libxml2 diga otra cosa. Lo usan
// las dos lecturas, para que rechacen igual.
PrimerError MotivoDelRechazo(const std::filesystem::path& fichero, const PrimerError& primerError)
{
    const FinalDelFichero final = MirarFinal(fichero);
    if (final.vacio)
        return {true, 1, "el fichero está vacío"};
    if (final.cortado && primerError.linea >= final.lineas)
        return {true, primerError.linea, "el documento está cortado: termina sin cerrar sus elementos"};
    return primerError;
}

constexpr const char* kDemasiadoFueraDeRaiz =
    "hay demasiados comentarios o instrucciones fuera del elemento raíz (más de 1 MB)";

void Acumular(xmlDocPtr doc, xmlNodePtr nodo, std::string& valor, int anidacion)
{
    if (anidacion > kMaximaAnidacion)
        throw ErrorMolvaren("entidades anidadas en exceso");
    for (; nodo != nullptr; nodo = nodo->next) {
        if (nodo->type == XML_TEXT_NODE) {
            if (nodo->content != nullptr)
                valor += reinterpret_cast<const char*>(nodo->content);
        } else if (nodo->type == XML_ENTITY_REF_NODE) {
            // Sólo entidades internas: una externa en un atributo ya es un
            // error de formato y no se carga nunca.
            xmlEntityPtr entidad = xmlGetDocEntity(doc, nodo->name);
            if (entidad == nullptr || entidad->etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY
                || entidad->etype == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY)
                continue;
            if (entidad->children != nullptr)
                Acumular(doc, entidad->children, valor, anidacion + 1);
            else if (entidad->content != nullptr)
                valor += reinterpret_cast<const char*>(entidad->content);
        }
        if (valor.size() > kMaximoValor)
            throw ErrorMolvaren("valor de atributo demasiado largo");
    }
}

// Lectura en flujo sin árbol: el analizador SAX2 de libxml2 con sus
// manejadores de siempre para la declaración, la DTD interna y las
// entidades, y los propios para los elementos, que no crean ningún nodo
// (el lector de libxml2 arma y suelta un nodo por elemento: en un documento
// grande es casi la mitad del trabajo). Guarda las rutas del catálogo
// pedidas, o todas; las secciones que no se quieren se saltan.
class LecturaSax {
public:
    LecturaSax(const std::filesystem::path& fichero, const std::vector<std::string_view>& rutas)
        : nombre_(RutaUtf8(fichero)), datos_(std::make_unique<DocumentoItaca::Datos>())
    {
        datos_->fichero = fichero;
        guardar_.fill(false);
        guardar_[kRutaRaiz] = true;
        for (std::string_view r : rutas)
            if (const size_t i = BuscarRutaCatalogo(r); i < kNumRutasCatalogo)
                guardar_[i] = true;
    }

    // Los atributos que no se guardan: se leen como ausentes.
    void Saltar(const DocumentoItaca::AtributosSaltados& saltar)
    {
        for (const auto& [ruta, atributo] : saltar)
            if (const size_t i = BuscarRutaCatalogo(ruta); i < kNumRutasCatalogo)
                if (const size_t k = CatalogoItaca()[i].PosicionAtributo(atributo); k < saltar_[i].size())
                    saltar_[i][k] = true;
    }

    std::unique_ptr<DocumentoItaca::Datos> Leer();

private:
    [[noreturn]] void NoEsXml(int linea, const std::string& motivo) const
    {
        throw ErrorMolvaren("El fichero «" + nombre_ + "» no es un documento XML válido (línea "
                            + std::to_string(linea) + ": " + motivo + ").");
    }

    static LecturaSax& De(void* contexto)
    {
        return *static_cast<LecturaSax*>(static_cast<xmlParserCtxtPtr>(contexto)->_private);
    }

    // Un error dentro de un manejador no puede salir como excepción a
    // través de libxml2: se apunta y se para el análisis.
    void Parar(std::string mensaje)
    {
        if (!parada_)
            parada_ = std::move(mensaje);
        xmlStopParser(ctxt_);
    }

    static void Empieza(void* c, const xmlChar* local, const xmlChar* prefijo, const xmlChar*, int, const xmlChar**,
                        int nAtributos, int, const xmlChar** atributos)
    {
        LecturaSax& l = De(c);
        const int profundidad = l.profundidad_++;
        if (profundidad > 2)
            return;
        // El nombre tal como se escribió; sin copiarlo en el caso corriente.
        std::string conPrefijo;
        std::string_view nombre = reinterpret_cast<const char*>(local);
        if (prefijo != nullptr) {
            conPrefijo = std::string(reinterpret_cast<const char*>(prefijo)) + ":" + std::string(nombre);
            nombre = conPrefijo;
        }
        const auto& catalogo = CatalogoItaca();
        if (profundidad == 0) {
            if (nombre != "centro") {
                l.Parar("El fichero «" + l.nombre_ + "» no es un documento de ITACA: su raíz es «" +
                        std::string(nombre) + "», no «centro».");
                return;
            }
            l.raizVista_ = true;
            l.entrada_->raizVista = true;
            l.Guardar(kRutaRaiz, nAtributos, atributos);
        } else if (profundidad == 1) {
            l.seccion_ = kNumRutasCatalogo;
            for (size_t i = 1; i < catalogo.size(); ++i)
                if (l.guardar_[i] && catalogo[i].seccion == nombre)
                    l.seccion_ = i;
        } else if (l.seccion_ != kNumRutasCatalogo && MismoTexto(catalogo[l.seccion_].elemento, nombre)) {
            l.Guardar(l.seccion_, nAtributos, atributos);
        }
    }

    static void Termina(void* c, const xmlChar*, const xmlChar*, const xmlChar*) { --De(c).profundidad_; }

    static void Comentario(void* c, const xmlChar* texto)
    {
        LecturaSax& l = De(c);
        if (l.profundidad_ != 0)
            return;
        ParteExternaItaca parte;
        parte.tipo = ParteExternaItaca::Tipo::Comentario;
        parte.texto = texto != nullptr ? reinterpret_cast<const char*>(texto) : "";
        l.GuardarParteExterna(std::move(parte));
    }

    static void Instruccion(void* c, const xmlChar* objetivo, const xmlChar* texto)
    {
        LecturaSax& l = De(c);
        if (l.profundidad_ != 0)
            return;
        ParteExternaItaca parte;
        parte.tipo = ParteExternaItaca::Tipo::Instruccion;
        parte.objetivo = objetivo != nullptr ? reinterpret_cast<const char*>(objetivo) : "";
        parte.texto = texto != nullptr ? reinterpret_cast<const char*>(texto) : "";
        l.GuardarParteExterna(std::move(parte));
    }

    static void Texto(void*, const xmlChar*, int) {}
    static void Referencia(void*, const xmlChar*) {}

    static void Error(void* c, xmlErrorPtr error)
    {
        LecturaSax& l = De(c);
        ContextoErrores contexto{&l.primerError_, &l.codificacionDeclarada_};
        AnotarError(&contexto, error);
    }

    // Lo de fuera de la raíz que se guarda tiene un tope.
    void GuardarParteExterna(ParteExternaItaca parte)
    {
        if (parada_)
            return;
        tamFueraDeRaiz_ += parte.objetivo.size() + parte.texto.size() + sizeof(parte);
        if (tamFueraDeRaiz_ > kMaximoFueraDeRaiz) {
            Parar("El fichero «" + nombre_ + "» no es un documento XML válido (línea "
                  + std::to_string(xmlSAX2GetLineNumber(ctxt_)) + ": " + kDemasiadoFueraDeRaiz + ").");
            return;
        }
        (raizVista_ ? datos_->despuesDeRaiz : datos_->antesDeRaiz).push_back(std::move(parte));
    }

    void Guardar(size_t ruta, int nAtributos, const xmlChar** atributos)
    {
        ElementoItaca::Datos& destino = datos_->rutas[ruta];
        const RutaCatalogo& catalogo = *destino.ruta;
        std::array<uint32_t, std::tuple_size_v<decltype(RutaCatalogo::atributos)>> ids{};
        for (int i = 0; i < nAtributos; ++i) {
            const xmlChar** a = atributos + 5 * i;   // nombre, prefijo, URI, valor, fin
            // Nombres exactos: un atributo con prefijo es otro atributo.
            if (a[1] != nullptr)
                continue;
            const size_t k = PosicionAtributo(ruta, a[0]);
            if (k == catalogo.numAtributos || saltar_[ruta][k])
                continue;
            const auto largo = static_cast<size_t>(a[4] - a[3]);
            std::string_view valor(reinterpret_cast<const char*>(a[3]), largo);
            // Con referencias a entidades, el valor se arma como lo haría el
            // árbol: sólo entidades internas.
            if (valor.find('&') != std::string_view::npos) {
                xmlNodePtr lista = xmlStringLenGetNodeList(ctxt_->myDoc, a[3], static_cast<int>(largo));
                auxiliar_.clear();
                try {
                    Acumular(ctxt_->myDoc, lista, auxiliar_, 0);
                } catch (const ErrorMolvaren& e) {
                    xmlFreeNodeList(lista);
                    Parar("El fichero «" + nombre_ + "» no es un documento XML válido (línea "
                          + std::to_string(xmlSAX2GetLineNumber(ctxt_)) + ": " + e.what() + ").");
                    return;
                }
                xmlFreeNodeList(lista);
                valor = auxiliar_;
            }
            ColumnaItaca& columna = destino.columnas[k];
            ids[k] = columna.Guardar(valor);
            datos_->sustituidos[ruta] += columna.Sustituidos(ids[k]);
        }
        destino.Anadir(ids.data());
    }

    // Los nombres de atributo suelen llegar del diccionario de libxml2: el
    // mismo nombre, la misma dirección. Se prueba primero la posición que
    // dio esa dirección, comprobando el nombre.
    size_t PosicionAtributo(size_t ruta, const xmlChar* nombre)
    {
        const RutaCatalogo& catalogo = CatalogoItaca()[ruta];
        const char* n = reinterpret_cast<const char*>(nombre);
        auto& casilla = posiciones_[ruta][(reinterpret_cast<uintptr_t>(nombre) >> 4) % kCasillasPosicion];
        if (casilla.first == nombre && std::strcmp(n, catalogo.atributos[casilla.second].data()) == 0)
            return casilla.second;
        const size_t k = catalogo.PosicionAtributo(n);
        if (k < catalogo.numAtributos)
            casilla = {nombre, k};
        return k;
    }

    static constexpr size_t kCasillasPosicion = 16;
    std::array<std::array<std::pair<const xmlChar*, size_t>, kCasillasPosicion>, kNumRutasCatalogo> posiciones_{};
    std::string nombre_;
    std::unique_ptr<DocumentoItaca::Datos> datos_;
    std::array<bool, kNumRutasCatalogo> guardar_{};
    std::array<std::array<bool, std::tuple_size_v<decltype(RutaCatalogo::atributos)>>, kNumRutasCatalogo> saltar_{};
    xmlParserCtxtPtr ctxt_ = nullptr;
    int profundidad_ = 0;
    size_t seccion_ = kNumRutasCatalogo;
    bool raizVista_ = false;
    Entrada* entrada_ = nullptr;
    std::optional<std::string> parada_;
    PrimerError primerError_;
    std::string codificacionDeclarada_;   // para los mensajes, antes de que libxml2 la dé
    size_t tamFueraDeRaiz_ = 0;
    std::string auxiliar_;
};

std::unique_ptr<DocumentoItaca::Datos> LecturaSax::Leer()
{
    std::error_code ec;
    if (!std::filesystem::exists(datos_->fichero, ec))
        throw ErrorMolvaren("No existe el fichero «" + nombre_ + "».");
    if (!std::filesystem::is_regular_file(datos_->fichero, ec))
        throw ErrorMolvaren("«" + nombre_ + "» " + QueEs(datos_->fichero) + ", no un documento.");
    Entrada entrada;
    entrada_ = &entrada;
    try {
        entrada.fichero = AbrirParaLeer(datos_->fichero);
    } catch (const ErrorFichero&) {
        throw ErrorMolvaren("No se puede abrir el fichero «" + nombre_ + "».");
    }
    try {
        datos_->tieneDeclaracion = EmpiezaConDeclaracion(entrada.fichero, codificacionDeclarada_);
    } catch (const ErrorFichero&) {
        throw ErrorMolvaren("Error al leer el fichero «" + nombre_ + "».");
    }

    PrepararCodificacionesXml();
    xmlSAXHandler sax;
    xmlSAXVersion(&sax, 2);
    sax.startElementNs = Empieza;
    sax.endElementNs = Termina;
    sax.characters = Texto;
    sax.ignorableWhitespace = Texto;
    sax.cdataBlock = Texto;
    sax.reference = Referencia;
    sax.comment = Comentario;
    sax.processingInstruction = Instruccion;
    sax.serror = Error;
    sax.error = nullptr;
    sax.warning = nullptr;

    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(
        xmlCreateIOParserCtxt(&sax, nullptr, LeerBloque, CerrarEntrada, &entrada, XML_CHAR_ENCODING_NONE),
        xmlFreeParserCtxt);
    if (!ctxt)
        throw ErrorMolvaren("No se puede abrir el fichero «" + nombre_ + "».");
    ctxt_ = ctxt.get();
    entrada.ctxt = ctxt.get();
    ctxt->_private = this;
    xmlCtxtUseOptions(ctxt.get(), kOpcionesLectura);
    const int r = xmlParseDocument(ctxt.get());
    const int linea = xmlSAX2GetLineNumber(ctxt.get());
    const bool bienFormado = ctxt->wellFormed != 0;
    if (ctxt->myDoc != nullptr) {
        if (datos_->tieneDeclaracion) {
            if (ctxt->myDoc->version != nullptr)
                datos_->version = reinterpret_cast<const char*>(ctxt->myDoc->version);
            if (ctxt->myDoc->encoding != nullptr)
                datos_->codificacion = reinterpret_cast<const char*>(ctxt->myDoc->encoding);
            datos_->independiente = ctxt->myDoc->standalone;
        }
        xmlFreeDoc(ctxt->myDoc);
        ctxt->myDoc = nullptr;
    }

    if (parada_)
        throw ErrorMolvaren(*parada_);
    // Un fallo del disco no es un fallo del documento: se dice antes.
    if (entrada.errorLectura)
        throw ErrorMolvaren("Error al leer el fichero «" + nombre_ + "».");
    if (entrada.prologoExcesivo)
        NoEsXml(linea, kDemasiadoFueraDeRaiz);
    if (primerError_.hay) {
        const PrimerError rechazo = MotivoDelRechazo(datos_->fichero, primerError_);
        NoEsXml(rechazo.linea, rechazo.motivo);
    }
    if (r != 0 || !bienFormado)
        NoEsXml(linea, "no se ha podido leer");
    if (!raizVista_)
        NoEsXml(linea, "no tiene elemento raíz");
    datos_->TerminarCarga();
    return std::move(datos_);
}

} // namespace

std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItaca(const std::filesystem::path& fichero)
{
    std::vector<std::string_view> todas;
    for (const auto& r : CatalogoItaca())
        todas.push_back(r.ruta);
    LecturaSax lectura(fichero, todas);
    return lectura.Leer();
}

std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItacaSin(const std::filesystem::path& fichero,
                                                             const DocumentoItaca::AtributosSaltados& saltar)
{
    std::vector<std::string_view> todas;
    for (const auto& r : CatalogoItaca())
        todas.push_back(r.ruta);
    LecturaSax lectura(fichero, todas);
    lectura.Saltar(saltar);
    return lectura.Leer();
}

std::unique_ptr<DocumentoItaca::Datos> LeerDocumentoItaca(const std::filesystem::path& fichero,
                                                          const std::vector<std::string_view>& rutas)
{
    LecturaSax lectura(fichero, rutas);
    return lectura.Leer();
}

} // namespace molvaren
