#include "apoyo/Utf16Le.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_documento_itaca_ayudas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace molvaren;
namespace fs = std::filesystem;
using namespace prueba_documento;
using molvaren::pruebas::Utf16Le;

namespace {

const char* const kSecreto = "SECRETO-NO-DEBE-SALIR";

std::string MensajeAlCargar(const fs::path& fichero)
{
    try {
        DocumentoItaca::Cargar(fichero);
    } catch (const ErrorMolvaren& e) {
        return e.what();
    }
    return "(sin error)";
}

std::vector<std::string> Valores(const DocumentoItaca& doc, const char* ruta, const char* atributo)
{
    std::vector<std::string> v;
    for (const ElementoItaca& e : doc.Seleccionar(ruta))
        v.push_back(e.Atributo(atributo));
    return v;
}

// Lo que escribiría la exportación, con texto acentuado, un euro (que
// Latin-1 no tiene) y caracteres que hay que escapar.
std::vector<SeccionNueva> SeccionesDePrueba()
{
    ElementoNuevo g{"horario_grupo",
                    {{"plantilla", "M1"}, {"dia_semana", "L"}, {"grupo", "1\xBA" "A"}, {"curso", "2024"},
                     {"contenido", "Val\xE8ncia & <M\xFAsica> \"1\xAA\""}, {"docente", "012345678Z"},
                     {"aula", "Aula \x80 \xD1"}, {"idioma", ""}}};
    ElementoNuevo o{"horario_ocupacion", {{"plantilla", "M1"}, {"docente", "012345678Z"}, {"ocupacion", "3249454"}}};
    return {SeccionNueva{"horarios_grupo", {g, g}}, SeccionNueva{"horarios_ocupaciones", {o}}};
}

const std::vector<std::pair<std::string, std::string>> kRaizNueva = {
    {"codigo", "46000001"},
    {"denominacion", "IES L'Alc\xFA" "dia"},
    {"curso", "2025"},
    {"fecha_exportacion", "01/02/2025 10:11:12"},
    {"version", "1.0"},
};

// ---------------------------------------------------------------------------

struct CasoCodificacion {
    const char* fichero;
    const char* declaracion;      // principio exacto del fichero guardado ("" = sin declaración)
    std::string alcudiaEnBytes;   // "Alcúdia" tal como debe quedar en bytes
    std::string euroEnBytes;      // el euro del aula
};

class DocumentoPorCodificacion : public testing::TestWithParam<CasoCodificacion> {};

TEST_P(DocumentoPorCodificacion, CargaGuardaYRecargaElTextoAcentuado)
{
    const CasoCodificacion& caso = GetParam();
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / caso.fichero);

    EXPECT_EQ(Valores(doc, "/centro/docentes/docente", "nombre"), (std::vector<std::string>{"\xC0ngels", "Ferran"}));
    EXPECT_EQ(Valores(doc, "/centro/docentes/docente", "apellido1"),
              (std::vector<std::string>{"Mu\xF1oz", "P\xE9rez"}));
    EXPECT_EQ(Valores(doc, "/centro/aulas/aula", "nombre"),
              (std::vector<std::string>{"Aula de M\xFAsica", "Laboratori de F\xEDsica i Qu\xEDmica"}));
    const auto raiz = doc.Seleccionar("/centro");
    ASSERT_EQ(raiz.size(), 1u);
    EXPECT_EQ(raiz[0].Atributo("denominacion"), " IES L'Alc\xFA" "dia ");
    EXPECT_EQ(LeerAtributo(raiz[0], "denominacion"), "IES L'Alc\xFA" "dia");

    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "ResultadoHoravex.xml";
    GuardarDocumentoItaca(doc, kRaizNueva, SeccionesDePrueba(), salida);

    const std::string bytes = LeerFichero(salida);
    EXPECT_EQ(bytes.rfind(caso.declaracion, 0), 0u) << bytes;
    EXPECT_NE(bytes.find(caso.alcudiaEnBytes), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(caso.euroEnBytes), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("docente documento"), std::string::npos) << "las secciones viejas no se copian";

    const DocumentoItaca otra = DocumentoItaca::Cargar(salida);
    const auto raiz2 = otra.Seleccionar("/centro");
    ASSERT_EQ(raiz2.size(), 1u);
    EXPECT_EQ(raiz2[0].Atributo("denominacion"), "IES L'Alc\xFA" "dia");
    EXPECT_EQ(raiz2[0].Atributo("curso"), "2025");
    EXPECT_EQ(Valores(otra, "/centro/horarios_grupo/horario_grupo", "contenido"),
              (std::vector<std::string>(2, "Val\xE8ncia & <M\xFAsica> \"1\xAA\"")));
    EXPECT_EQ(Valores(otra, "/centro/horarios_grupo/horario_grupo", "aula"),
              (std::vector<std::string>(2, "Aula \x80 \xD1")));
    EXPECT_EQ(Valores(otra, "/centro/horarios_grupo/horario_grupo", "grupo"),
              (std::vector<std::string>(2, "1\xBA" "A")));
    EXPECT_EQ(Valores(otra, "/centro/horarios_ocupaciones/horario_ocupacion", "ocupacion"),
              (std::vector<std::string>{"3249454"}));
    EXPECT_TRUE(otra.Seleccionar("/centro/docentes/docente").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Codificaciones, DocumentoPorCodificacion,
    testing::Values(
        // Latin-1: bytes de un solo octeto, y el euro como referencia de carácter.
        CasoCodificacion{"iso88591.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "Alc\xFA" "dia",
                         "Aula &#8364;"},
        CasoCodificacion{"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>",
                         "Alcúdia", "Aula €"},
        CasoCodificacion{"sin_declaracion.xml", "<!-- Exportación", "Alcúdia",
                         "Aula €"}),
    [](const testing::TestParamInfo<CasoCodificacion>& i) {
        const std::string f = i.param.fichero;
        return f.substr(0, f.find('.'));
    });

// La codificación que declara el documento: lo leído llega en Windows-1252 y
// lo guardado sale en la declarada.
fs::path DocumentoConCodigo(const fs::path& carpeta, const std::string& codificacion, const std::string& codigo)
{
    const std::string antes = "<?xml version=\"1.0\" encoding=\"" + codificacion + "\"?>\n<centro codigo=\"";
    const std::string despues = "\"/>\n";
    const fs::path xml = carpeta / "codigo.xml";
    if (codificacion == "UTF-16LE")
        EscribirFichero(xml, Utf16Le(antes) + codigo + Utf16Le(despues));
    else
        EscribirFichero(xml, antes + codigo + despues);
    return xml;
}

TEST(DocumentoItaca, LeeEnLaCodificacionDeclarada)
{
    struct Caso {
        const char* codificacion;
        std::string texto;   // en la codificación
        std::string cp1252;
    };
    const Caso casos[] = {
        {"UTF-8", "València", "Val\xE8ncia"},
        {"utf-8", "€", "\x80"},
        {"ISO-8859-1", "Val\xE8ncia \xD1", "Val\xE8ncia \xD1"},
        {"ISO-8859-15", "\xA4", "\x80"},   // el euro de Latin-9
        {"UTF-16LE", std::string("\xE9\x00\x41\x00", 4), "\xE9" "A"},
        {"windows-1252", "\x80\xB7", "\x80\xB7"},
    };
    CarpetaTemporal carpeta;
    for (const Caso& c : casos) {
        const DocumentoItaca doc = DocumentoItaca::Cargar(DocumentoConCodigo(carpeta.Ruta(), c.codificacion, c.texto));
        EXPECT_EQ(doc.Seleccionar("/centro").at(0).Atributo("codigo"), c.cp1252) << c.codificacion;
    }
}

TEST(DocumentoItaca, GuardaEnLaCodificacionDeclarada)
{
    struct Caso {
        const char* codificacion;
        const char* cp1252;
        const char* resultado;
    };
    const Caso casos[] = {
        {"UTF-8", "\xC1\x80", "Á€"},
        {"ISO-8859-1", "\xE9\xD1", "\xE9\xD1"},
        {"ISO-8859-1", "5\x80", "5&#8364;"},   // el euro no está en Latin-1
        {"ISO-8859-15", "\x80", "\xA4"},
    };
    CarpetaTemporal carpeta;
    for (const Caso& c : casos) {
        const DocumentoItaca doc = DocumentoItaca::Cargar(DocumentoConCodigo(carpeta.Ruta(), c.codificacion, "1"));
        const fs::path salida = carpeta / "r.xml";
        GuardarDocumentoItaca(doc, {{"codigo", c.cp1252}}, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}},
                              salida);
        EXPECT_NE(LeerFichero(salida).find("codigo=\"" + std::string(c.resultado) + "\""), std::string::npos)
            << c.codificacion << ": " << LeerFichero(salida);
    }
}

TEST(DocumentoItaca, CodificacionDesconocidaDaErrorClaro)
{
    CarpetaTemporal carpeta;
    const std::string mensaje = MensajeAlCargar(DocumentoConCodigo(carpeta.Ruta(), "NO-EXISTE-9", "abc"));
    EXPECT_NE(mensaje.find("codigo.xml"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("(línea 1: declara una codificación que no se conoce)"), std::string::npos) << mensaje;
}

// ---------------------------------------------------------------------------

// Lo de después de la raíz vieja también va delante de la nueva, que se
// añade al final del documento.
TEST(DocumentoItaca, GuardaLoDeFueraDeLaRaizEnSuOrdenYLosAtributosEnOrden)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "r.xml";
    GuardarDocumentoItaca(doc, kRaizNueva, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}}, salida);

    const std::string esperado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<!-- Exportación de prueba: Col·legi -->\n"
        "<?itaca-tool origen=\"prueba\" versión=\"2\"?>\n"
        "<!-- después de la raíz -->\n"
        "<?fin datos?>\n"
        "<centro codigo=\"46000001\" denominacion=\"IES L'Alcúdia\" curso=\"2025\" "
        "fecha_exportacion=\"01/02/2025 10:11:12\" version=\"1.0\">"
        "<horarios_grupo/><horarios_ocupaciones/></centro>\n";
    EXPECT_EQ(LeerFichero(salida), esperado);
}

TEST(DocumentoItaca, ElementosSinEspaciosYAtributosEnElOrdenDado)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "sin_declaracion.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "r.xml";
    ElementoNuevo e{"horario_ocupacion", {{"z", "1"}, {"a", "2"}, {"m", "\t\n"}}};
    GuardarDocumentoItaca(doc, {{"version", "1.0"}, {"codigo", "x"}},
                          {{"horarios_grupo", {}}, {"horarios_ocupaciones", {e, e}}}, salida);
    const std::string bytes = LeerFichero(salida);
    EXPECT_NE(bytes.find("<centro version=\"1.0\" codigo=\"x\"><horarios_grupo/><horarios_ocupaciones>"
                         "<horario_ocupacion z=\"1\" a=\"2\" m=\"&#9;&#10;\"/>"
                         "<horario_ocupacion z=\"1\" a=\"2\" m=\"&#9;&#10;\"/>"
                         "</horarios_ocupaciones></centro>"),
              std::string::npos)
        << bytes;
}

// Un carácter de control que XML no admite no puede dejar un fichero que
// luego no se pueda leer.
TEST(DocumentoItaca, ControlesNoAdmitidosPorXmlSalenComoInterrogacion)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "r.xml";
    GuardarDocumentoItaca(doc, {{"codigo", std::string("a\x01" "b\x1F", 4)}},
                          {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}}, salida);
    const DocumentoItaca otra = DocumentoItaca::Cargar(salida);
    EXPECT_EQ(otra.Seleccionar("/centro")[0].Atributo("codigo"), "a?b?");
}

// ---------------------------------------------------------------------------

TEST(DocumentoItaca, SeleccionaSoloLasRutasExactasEnOrdenDeDocumento)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "estructura.xml");
    // Las dos secciones docentes cuentan; el anidado, el de otra sección, el
    // suelto y el de "Docentes" no.
    EXPECT_EQ(Valores(doc, "/centro/docentes/docente", "documento"),
              (std::vector<std::string>{"  012345678Z ", "2", "3", "4"}));
    EXPECT_EQ(doc.Seleccionar("/centro/plantillas_horario/plantilla_horario").size(), 1u);
    EXPECT_TRUE(doc.Seleccionar("/centro/aulas/aula").empty());              // sección vacía
    EXPECT_TRUE(doc.Seleccionar("/centro/contenidos/contenido").empty());    // sección que falta
    EXPECT_TRUE(doc.Seleccionar("/centro/otros/docente").empty());           // ruta fuera del catálogo
    EXPECT_TRUE(doc.Seleccionar("/centro/docentes").empty());
    EXPECT_TRUE(doc.Seleccionar("/centro/docentes/docente/").empty());
    EXPECT_EQ(doc.Seleccionar("/centro").size(), 1u);
}

TEST(DocumentoItaca, LecturaDeAtributos)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "estructura.xml");
    const auto docentes = doc.Seleccionar("/centro/docentes/docente");
    ASSERT_EQ(docentes.size(), 4u);
    const ElementoItaca docente0 = docentes[0], docente2 = docentes[2], docente3 = docentes[3];
    const auto plantilla = doc.Seleccionar("/centro/plantillas_horario/plantilla_horario").at(0);
    const auto grupo = doc.Seleccionar("/centro/grupos/grupo").at(0);

    const struct {
        const ElementoItaca* elemento;
        const char* atributo;
        std::string crudo, leido, plantilla;
        bool tiene;
    } casos[] = {
        {&docente0, "documento", "  012345678Z ", "012345678Z", "012345678Z", true},
        {&docente0, "nombre", "\tTab ", "\tTab", "Tab", true},          // el tabulador se queda
        {&docente0, "apellido2", "", "", "", false},                   // falta: vacío
        {&docente2, "nombre", "", "", "", false},                       // sólo con prefijo: es otro
        {&plantilla, "codigo", "\tM1\n", "\tM1\n", "M1", true},
        {&plantilla, "descripcion_cas", "Ma\xF1" "ana", "Ma\xF1" "ana", "Ma\xF1" "ana", true},
        {&grupo, "nombre", "1r & 2n <ESO> \"A\"", "1r & 2n <ESO> \"A\"", "1r & 2n <ESO> \"A\"", true},
        {&docente3, "nombre", "segunda secci\xF3n", "segunda secci\xF3n", "segunda secci\xF3n", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.elemento->Atributo(c.atributo), c.crudo) << c.atributo;
        EXPECT_EQ(LeerAtributo(*c.elemento, c.atributo), c.leido) << c.atributo;
        EXPECT_EQ(LeerAtributoPlantilla(*c.elemento, c.atributo), c.plantilla) << c.atributo;
        EXPECT_EQ(c.elemento->TieneAtributo(c.atributo), c.tiene) << c.atributo;
    }
}

// Los atributos que se saltan se leen como ausentes; los demás del mismo
// elemento, y el del mismo nombre en otra ruta, se guardan igual. Lo que no
// es del catálogo no estorba.
TEST(DocumentoItaca, CargarSinLosAtributosDados)
{
    const DocumentoItaca doc = DocumentoItaca::CargarSin(
        kDatos / "estructura.xml",
        {{"/centro/docentes/docente", "nombre"}, {"/centro/docentes/docente", "otro"}, {"/centro/otra", "codigo"}});
    const ElementoItaca docente = doc.Seleccionar("/centro/docentes/docente").at(0);
    EXPECT_FALSE(docente.TieneAtributo("nombre"));
    EXPECT_EQ(docente.Atributo("documento"), "  012345678Z ");
    EXPECT_EQ(doc.Seleccionar("/centro/grupos/grupo").at(0).Atributo("nombre"), "1r & 2n <ESO> \"A\"");
}

TEST(DocumentoItaca, ElDocumentoMovidoConservaSusElementos)
{
    DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    const auto aulas = doc.Seleccionar("/centro/aulas/aula");
    DocumentoItaca otro = std::move(doc);
    ASSERT_EQ(aulas.size(), 2u);
    EXPECT_EQ(aulas[1].Atributo("codigo"), "LAB");
    EXPECT_TRUE(doc.Seleccionar("/centro").empty());   // NOLINT: el movido queda vacío y no rompe
    EXPECT_EQ(otro.Fichero(), kDatos / "utf8.xml");
}

// ---------------------------------------------------------------------------
// Rechazos y carga segura.

struct CasoRechazo {
    const char* fichero;
    std::vector<std::string> textos;   // partes que el mensaje debe llevar
};

void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.fichero; }

class DocumentoRechazado : public testing::TestWithParam<CasoRechazo> {};

TEST_P(DocumentoRechazado, ConMensajeClaro)
{
    const fs::path fichero = kDatos / GetParam().fichero;
    const std::string mensaje = MensajeAlCargar(fichero);
    EXPECT_NE(mensaje.find(fichero.filename().string()), std::string::npos) << mensaje;
    for (const std::string& t : GetParam().textos)
        EXPECT_NE(mensaje.find(t), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find(kSecreto), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find('\n'), std::string::npos) << mensaje;
}

INSTANTIATE_TEST_SUITE_P(
    Ficheros, DocumentoRechazado,
    testing::Values(
        // Los motivos corrientes, en español; el texto de libxml2 sólo para los raros.
        CasoRechazo{"roto_al_final.xml",
                    {"no es un documento XML válido", "(línea 1005: no está bien formado: la etiqueta de cierre "
                                                      "no corresponde a la de apertura «centro»)"}},
        // Bytes de Latin-1 en un fichero que se dice UTF-8.
        CasoRechazo{"latin1_declarado_utf8.xml",
                    {"no es un documento XML válido", "(línea 3: la codificación no es la que declara el documento "
                                                      "(UTF-8)"}},
        CasoRechazo{"raiz_otra.xml", {"no es un documento de ITACA: su raíz es «escuela», no «centro»"}},
        CasoRechazo{"vacio.xml", {"no es un documento XML válido", "(línea ", "el fichero está vacío"}},
        CasoRechazo{"cortado.xml", {"no es un documento XML válido", "(línea 5: el documento está cortado"}},
        CasoRechazo{"atributo_sin_comillas.xml",
                    {"(línea 2: no está bien formado: hay un atributo sin su valor entre comillas)"}},
        CasoRechazo{"ampersand_suelto.xml", {"(línea 3: no está bien formado: hay un «&» suelto"}},
        // Una entidad externa en un atributo ya es un error de formato.
        CasoRechazo{"entidad_externa_atributo.xml",
                    {"no es un documento XML válido", "(línea 5: usa una entidad externa"}},
        // La entidad vendría de una DTD externa que no se lee: no hay valor que dar.
        CasoRechazo{"entidad_de_dtd_externa.xml",
                    {"no es un documento XML válido", "(línea 8: usa la entidad «", "no está declarada"}},
        CasoRechazo{"no_existe.xml", {"No existe el fichero"}}));

TEST(DocumentoItaca, UnaEntidadExternaEnElTextoNoLeeElFicheroLocal)
{
    // También con la ruta absoluta file:///, no sólo relativa.
    // Si se llegara a leer, su contenido roto haría fallar la carga entera:
    // así se nota la lectura aunque el texto de los elementos no se guarde.
    CarpetaTemporal carpeta;
    EscribirFichero(carpeta / "secreto.txt", std::string(kSecreto) + " <roto & mal>");
    // file:///C:/... en Windows, file:///tmp/... en los demás.
    const std::string ruta = (carpeta / "secreto.txt").generic_string();
    const std::string uri = "file://" + std::string(ruta.front() == '/' ? "" : "/") + ruta;
    const fs::path xml = carpeta / "entidad.xml";
    EscribirFichero(xml, "<?xml version=\"1.0\"?>\n<!DOCTYPE centro [<!ENTITY x SYSTEM \"" + uri
                           + "\">]>\n<centro codigo=\"1\"><docentes><docente documento=\"1\">&x;</docente>"
                             "<docente documento=\"2\">&x;</docente></docentes>&x;</centro>");

    for (const fs::path& f : {xml, kDatos / "entidad_externa_texto.xml", kDatos / "dtd_externa.xml"}) {
        const DocumentoItaca doc = DocumentoItaca::Cargar(f);
        // dtd_externa.xml da a "nombre" un valor por defecto en la DTD externa.
        const auto docentes = doc.Seleccionar("/centro/docentes/docente");
        EXPECT_EQ(docentes.size(), 2u) << f;
        for (const ElementoItaca& e : docentes)
            for (const char* a : {"documento", "nombre", "apellido1"})
                EXPECT_EQ(e.Atributo(a).find(kSecreto), std::string::npos) << f;
        // Ni al guardarlo: lo de fuera de la raíz no incluye la DTD.
        const fs::path salida = carpeta / "salida.xml";
        GuardarDocumentoItaca(doc, {}, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}}, salida);
        EXPECT_EQ(LeerFichero(salida).find(kSecreto), std::string::npos) << f;
        EXPECT_EQ(LeerFichero(salida).find("secreto"), std::string::npos) << f;
    }
}

// Mil millones de risas en un atributo: libxml2 debe cortarlo, no nosotros
// quedarnos sin memoria expandiéndolo.
TEST(DocumentoItaca, EntidadesExponencialesSeRechazan)
{
    CarpetaTemporal carpeta;
    std::string dtd = "<!ENTITY l0 \"jajajajaja\">";
    for (int i = 1; i <= 9; ++i)
        dtd += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
            std::string s;
            for (int k = 0; k < 10; ++k)
                s += "&l" + std::to_string(i - 1) + ";";
            return s;
        }() + "\">";
    const fs::path xml = carpeta / "risas.xml";
    EscribirFichero(xml, "<?xml version=\"1.0\"?><!DOCTYPE centro [" + dtd + "]><centro codigo=\"&l9;\"/>");
    EXPECT_THROW(DocumentoItaca::Cargar(xml), ErrorMolvaren);
}

TEST(DocumentoItaca, EntidadInternaEnAtributoSeSustituye)
{
    CarpetaTemporal carpeta;
    const fs::path xml = carpeta / "interna.xml";
    EscribirFichero(xml, "<?xml version=\"1.0\"?><!DOCTYPE centro [<!ENTITY e \"Val&#232;ncia\"><!ENTITY f \"&e; &amp; Alacant\">]>"
                       "<centro codigo=\"[&f;]\"/>");
    const DocumentoItaca doc = DocumentoItaca::Cargar(xml);
    EXPECT_EQ(doc.Seleccionar("/centro").at(0).Atributo("codigo"), "[Val\xE8ncia & Alacant]");
}

// ---------------------------------------------------------------------------
// Guardado atómico.

TEST(DocumentoItaca, GuardarEnCarpetaQueNoExisteDaErrorClaro)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    try {
        GuardarDocumentoItaca(doc, kRaizNueva, SeccionesDePrueba(), carpeta / "no" / "r.xml");
        FAIL() << "debía fallar";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find("No se puede escribir el fichero"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no existe"), std::string::npos) << e.what();
    }
}

TEST(DocumentoItaca, UnFalloAlGuardarDejaIntactoElFicheroAnterior)
{
    const DocumentoItaca doc = DocumentoItaca::Cargar(kDatos / "utf8.xml");
    CarpetaTemporal carpeta;
    const fs::path salida = carpeta / "ResultadoHoravexutf8.xml";
    EscribirFichero(salida, "contenido anterior");

    // Un nombre de elemento no válido falla después de crear el temporal.
    ElementoNuevo malo{"no valido", {}};
    EXPECT_THROW(GuardarDocumentoItaca(doc, kRaizNueva, {{"horarios_grupo", {malo}}}, salida), ErrorMolvaren);
    EXPECT_EQ(LeerFichero(salida), "contenido anterior");

    // El destino es una carpeta.
    fs::create_directory(carpeta / "dir.xml");
    EXPECT_THROW(GuardarDocumentoItaca(doc, kRaizNueva, SeccionesDePrueba(), carpeta / "dir.xml"), ErrorMolvaren);

    // Ningún temporal se queda en la carpeta.
    EXPECT_EQ(carpeta.NumeroDeEntradas(), 2u);

    // Y un guardado bueno lo sustituye.
    GuardarDocumentoItaca(doc, kRaizNueva, SeccionesDePrueba(), salida);
    EXPECT_NE(LeerFichero(salida).find("<horarios_grupo>"), std::string::npos);
}

} // namespace

namespace {

// UTF-16 declarado: lo que se guarda ha de poder leerse otra vez igual.
TEST(DocumentoItaca, Utf16VaYVuelve)
{
    CarpetaTemporal carpeta;
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<!-- é -->\n"
                             "<centro codigo=\"À\" denominacion=\"x\" curso=\"1\" version=\"1.0\"/>\n";
    const std::string utf16 = "\xFF\xFE" + Utf16Le(utf8);   // marca de orden, little endian
    const fs::path xml = carpeta / "u16.xml";
    EscribirFichero(xml, utf16);
    const DocumentoItaca doc = DocumentoItaca::Cargar(xml);
    EXPECT_EQ(doc.Seleccionar("/centro").at(0).Atributo("codigo"), "\xC0");

    const fs::path salida = carpeta / "r.xml";
    GuardarDocumentoItaca(doc, {{"codigo", "\xC0\x80"}}, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}},
                          salida);
    const std::string bytes = LeerFichero(salida);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE<\0", 4));
    const DocumentoItaca otra = DocumentoItaca::Cargar(salida);
    EXPECT_EQ(otra.Seleccionar("/centro").at(0).Atributo("codigo"), "\xC0\x80");
}

} // namespace

// Documentos hechos para pasarse de la raya: la carga los rechaza con un
// motivo en español y sin gastar memoria de más.
TEST(DocumentoItaca, AnidacionExcesivaSeRechazaEnEspanol)
{
    CarpetaTemporal carpeta;
    std::string xml = "<centro codigo=\"1\"><otra>";
    for (int i = 0; i < 400; ++i)
        xml += "<a>";
    for (int i = 0; i < 400; ++i)
        xml += "</a>";
    xml += "</otra></centro>";
    EscribirFichero(carpeta / "hondo.xml", xml);
    const std::string m = MensajeAlCargar(carpeta / "hondo.xml");
    EXPECT_NE(m.find("demasiada profundidad"), std::string::npos) << m;
}

TEST(DocumentoItaca, ComentariosSinFinFueraDeLaRaizSeRechazan)
{
    // Lo de fuera de la raíz se guarda para la exportación: tiene tope.
    // Antes de la raíz, libxml2 lo guardaría todo antes de dar nada: se corta
    // la entrada. Después, se cuenta lo guardado.
    CarpetaTemporal carpeta;
    const std::string comentario = "<!--" + std::string(100'000, 'x') + "-->\n";
    std::string muchos;
    for (int i = 0; i < 12; ++i)
        muchos += comentario;
    // Una DTD interna no llega a los manejadores: libxml2 la guarda entera.
    std::string entidades;
    for (int i = 0; i < 12; ++i)
        entidades += "<!ENTITY e" + std::to_string(i) + " \"" + std::string(100'000, 'x') + "\">\n";
    // Ni los valores por omisión de atributos, aunque libxml2 los lea como
    // los de una etiqueta.
    for (int i = 0; i < 12; ++i)
        entidades += "<!ATTLIST centro a" + std::to_string(i) + " CDATA \"" + std::string(100'000, 'x') + "\">\n";
    for (const std::string& xml : {"<?xml version=\"1.0\"?>\n" + muchos + "<centro codigo=\"1\"/>\n",
                                   "<?xml version=\"1.0\"?>\n<centro codigo=\"1\"/>\n" + muchos,
                                   "<?xml version=\"1.0\"?>\n<!DOCTYPE centro [\n" + entidades +
                                       "]>\n<centro codigo=\"1\"/>\n"}) {
        EscribirFichero(carpeta / "comentarios.xml", xml);
        const std::string m = MensajeAlCargar(carpeta / "comentarios.xml");
        EXPECT_NE(m.find("fuera del elemento raíz"), std::string::npos) << m;
    }

    // Unos pocos comentarios se conservan como siempre.
    EscribirFichero(carpeta / "pocos.xml", "<?xml version=\"1.0\"?>\n" + comentario + "<centro codigo=\"1\"/>\n");
    EXPECT_NO_THROW(DocumentoItaca::Cargar(carpeta / "pocos.xml"));
}

// Un atributo enorme en la etiqueta de la raíz no es nada de fuera de ella:
// se lee (hasta el tope de libxml2), y si pasa del tope, el motivo no habla
// de comentarios.
TEST(DocumentoItaca, AtributoEnormeEnLaRaizNoSeConfundeConComentarios)
{
    CarpetaTemporal carpeta;
    const std::string dos(2'000'000, 'd');
    EscribirFichero(carpeta / "raiz.xml", "<?xml version=\"1.0\"?>\n<centro codigo=\"1\" denominacion=\"" + dos +
                                              "\"><docentes/></centro>\n");
    const DocumentoItaca doc = DocumentoItaca::Cargar(carpeta / "raiz.xml");
    EXPECT_EQ(doc.Seleccionar("/centro").at(0).Atributo("denominacion"), dos);

    EscribirFichero(carpeta / "enorme.xml",
                    "<centro codigo=\"1\" denominacion=\"" + std::string(12'000'000, 'd') + "\"/>\n");
    const std::string m = MensajeAlCargar(carpeta / "enorme.xml");
    EXPECT_EQ(m.find("fuera del elemento ra"), std::string::npos) << m.substr(0, 300);
    EXPECT_NE(m.find("no es un documento XML"), std::string::npos) << m.substr(0, 300);
}

// Cada atributo guarda el número de su valor con 1, 2 o 4 bytes según
// cuántos valores distintos lleva; al pasar de 255 y de 65535 se ensancha lo
// ya guardado, que no debe cambiar.
TEST(DocumentoItaca, ColumnasConMuchosValoresDistintosConservanCadaValor)
{
    CarpetaTemporal carpeta;
    constexpr int kDocentes = 70'000;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"1\">\n<docentes>\n";
    const auto documento = [](int i) { return "0" + std::to_string(10'000'000 + i) + "Z"; };
    for (int i = 0; i < kDocentes; ++i) {
        xml += "<docente documento=\"" + documento(i) + "\"";
        // Un atributo repetido, otro que falta en uno de cada tres.
        xml += std::string(" ensenanza=\"") + (i % 2 ? "ESO" : "BACH") + "\"";
        if (i % 3 != 0)
            xml += " nombre=\"N" + std::to_string(i % 300) + "\"";
        xml += "/>\n";
    }
    xml += "</docentes>\n</centro>\n";
    EscribirFichero(carpeta / "muchos.xml", xml);

    const DocumentoItaca doc = DocumentoItaca::Cargar(carpeta / "muchos.xml");
    const auto docentes = doc.Seleccionar("/centro/docentes/docente");
    ASSERT_EQ(docentes.size(), static_cast<size_t>(kDocentes));
    for (int i : {0, 1, 2, 254, 255, 256, 299, 300, 65'534, 65'535, 65'536, 65'537, kDocentes - 1}) {
        const ElementoItaca e = docentes[static_cast<size_t>(i)];
        EXPECT_EQ(e.Atributo("documento"), documento(i)) << i;
        EXPECT_EQ(e.Atributo("ensenanza"), i % 2 ? "ESO" : "BACH") << i;
        EXPECT_EQ(e.TieneAtributo("nombre"), i % 3 != 0) << i;
        if (i % 3 != 0) {
            EXPECT_EQ(e.Atributo("nombre"), "N" + std::to_string(i % 300)) << i;
        }
    }
    // El mismo valor, el mismo número; otro valor, otro número.
    EXPECT_EQ(docentes[1].NumeroValor("ensenanza"), docentes[3].NumeroValor("ensenanza"));
    EXPECT_NE(docentes[1].NumeroValor("ensenanza"), docentes[2].NumeroValor("ensenanza"));
    EXPECT_NE(docentes[65'535].NumeroValor("documento"), docentes[65'536].NumeroValor("documento"));
    EXPECT_EQ(docentes[0].NumeroValor("nombre"), 0u);
}

TEST(DocumentoItaca, CuentaLosCaracteresQueWindows1252NoTienePorElemento)
{
    CarpetaTemporal carpeta;
    // "e" + U+0301 se compone y no cuenta; "Ł" y "中" no caben. Un valor
    // repetido cuenta cada vez que se lee.
    EscribirFichero(carpeta / "d.xml",
                    "<centro codigo=\"1\"><docentes>"
                    "<docente documento=\"1\" nombre=\"José\" apellido1=\"Łukasz\"/>"
                    "<docente documento=\"2\" nombre=\"Ana\" apellido1=\"Łukasz\"/>"
                    "</docentes><aulas><aula codigo=\"A\" nombre=\"中\"/><aula codigo=\"B\" nombre=\"x\"/>"
                    "</aulas></centro>");
    const DocumentoItaca doc = DocumentoItaca::Cargar(carpeta / "d.xml");
    EXPECT_EQ(LeerAtributo(doc.Seleccionar("/centro/docentes/docente")[0], "nombre"), "Jos\xE9");
    const std::vector<std::pair<std::string, size_t>> esperado = {{"docente", 2}, {"aula", 1}};
    EXPECT_EQ(doc.CaracteresSustituidos(), esperado);
}
