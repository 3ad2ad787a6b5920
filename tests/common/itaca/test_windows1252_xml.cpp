#include "common/itaca/DocumentoItaca.h"
#include "common/itaca/XmlSalidaAtomica.h"
#include "common/texto/Codificacion.h"
#include "test_documento_itaca_ayudas.h"

#include <gtest/gtest.h>

#include <string>

using namespace molvaren;
using namespace prueba_documento;

namespace {

std::string BytesAltos()
{
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b)
        s += static_cast<char>(b);
    return s;
}

std::string CodigoLeido(const fs::path& carpeta, const std::string& codificacion, const std::string& codigo)
{
    const fs::path xml = carpeta / "d.xml";
    EscribirFichero(xml, "<?xml version=\"1.0\" encoding=\"" + codificacion + "\"?>\n<centro codigo=\"" + codigo
                             + "\"/>\n");
    return DocumentoItaca::Cargar(xml).Seleccionar("/centro").at(0).Atributo("codigo");
}

// Los 128 bytes altos, también los cinco que Windows-1252 no define, llegan
// a las tablas igual desde un documento Windows-1252 (tabla del XML) que
// desde el mismo texto en UTF-8 (tabla del paso de texto), con cualquiera
// de los nombres con que se declara.
TEST(Windows1252Xml, LeeCadaByteComoElPasoDeTexto)
{
    CarpetaTemporal carpeta;
    EXPECT_EQ(CodigoLeido(carpeta.Ruta(), "UTF-8", Cp1252AUtf8(BytesAltos())), BytesAltos());
    for (const char* nombre : {"windows-1252", "WINDOWS-1252", "cp1252", "MS-ANSI"})
        EXPECT_EQ(CodigoLeido(carpeta.Ruta(), nombre, BytesAltos()), BytesAltos()) << nombre;
}

// Un documento Windows-1252 leído y vuelto a escribir conserva cada byte tal
// cual, los cinco sin definir también (no como &#129;). Los euros (tres
// bytes en UTF-8) hacen que libxml2 lo lea y lo escriba en varios trozos con
// alguno partido por la mitad de una letra.
TEST(Windows1252Xml, LoLeidoSeEscribeTalCual)
{
    const std::string largo = std::string(40000, '\x80') + BytesAltos();
    CarpetaTemporal carpeta;
    const fs::path xml = carpeta / "d.xml";
    EscribirFichero(xml, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<centro codigo=\"" + largo + "\"/>\n");
    const DocumentoItaca doc = DocumentoItaca::Cargar(xml);
    ASSERT_EQ(doc.Seleccionar("/centro").at(0).Atributo("codigo"), largo);

    const fs::path salida = carpeta / "r.xml";
    GuardarDocumentoItaca(doc, {{"codigo", largo}}, {{"horarios_grupo", {}}, {"horarios_ocupaciones", {}}}, salida);
    EXPECT_NE(LeerFichero(salida).find("codigo=\"" + largo + "\""), std::string::npos);
    EXPECT_EQ(DocumentoItaca::Cargar(salida).Seleccionar("/centro").at(0).Atributo("codigo"), largo);
}

// Lo que Windows-1252 no tiene sale como referencia de carácter; lo que
// tiene, en su byte.
TEST(Windows1252Xml, EscribeComoReferenciaLoQueNoTiene)
{
    const struct {
        const char* utf8;
        const char* bytes;
    } casos[] = {
        {"a中b", "a&#20013;b"},
        {"x😀", "x&#128512;"},
        {"\u0080", "&#128;"},   // 0x80 es el euro, no U+0080
        {"Ā", "&#256;"},
        {"€Ž«ÿ", "\x80\x8E\xAB\xFF"},
        {"\u0081\u009D", "\x81\x9D"},
    };
    CarpetaTemporal carpeta;
    for (const auto& c : casos) {
        const fs::path fichero = carpeta / "s.xml";
        {
            XmlSalidaAtomica salida(fichero, "windows-1252");
            salida.Escribir(std::string("<c v=\"") + c.utf8 + "\"/>");
            salida.Confirmar();
        }
        EXPECT_EQ(LeerFichero(fichero), std::string("<c v=\"") + c.bytes + "\"/>") << c.utf8;
    }
}

} // namespace
