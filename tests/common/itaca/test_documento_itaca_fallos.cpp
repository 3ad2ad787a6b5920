// Un fallo del disco al leer el documento se dice como tal: ni «no es un
// documento XML» ni un documento al que le faltan datos.
#include <gtest/gtest.h>

#include <string>

#include "apoyo/FallosInyectados.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_documento_itaca_ayudas.h"

namespace prueba_documento {
namespace {

using molvaren::DocumentoItaca;
using molvaren::ErrorMolvaren;
using molvaren::FallosInyectados;

TEST(DocumentoItacaFallos, CadaLecturaQueFallaSeDiceComoTal)
{
    CarpetaTemporal carpeta;
    const fs::path f = carpeta / "instituto.xml";
    // Más grande que un bloque de lectura, para que haya varios.
    std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"1\">\n";
    while (texto.size() < 600 * 1024)
        texto += "  <!-- relleno para que el documento ocupe varios bloques de lectura -->\n";
    texto += "</centro>\n";
    EscribirFichero(f, texto);

    FallosInyectados::Armar(0);
    ASSERT_NO_THROW((void)DocumentoItaca::Cargar(f));
    const std::size_t lecturas = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    ASSERT_GE(lecturas, 4u);   // abrir, el principio y varios bloques

    for (std::size_t k = 1; k <= lecturas; ++k) {
        SCOPED_TRACE("lectura " + std::to_string(k));
        std::string mensaje;
        FallosInyectados::Armar(k);
        try {
            (void)DocumentoItaca::Cargar(f);
        } catch (const ErrorMolvaren& e) {
            mensaje = e.what();
        }
        FallosInyectados::Desarmar();
        const std::string esperado = k == 1 ? "No se puede abrir el fichero" : "Error al leer el fichero";
        EXPECT_EQ(mensaje.rfind(esperado, 0), 0u) << mensaje;
    }
}

} // namespace
} // namespace prueba_documento
