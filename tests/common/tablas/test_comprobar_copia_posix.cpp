// Un conjunto de copias de seguridad tocado no se vuelve a poner: ni escribe
// ni borra fuera de su sitio, ni lee a través de un enlace o de una tubería,
// ni pone basura en una tabla. No cambia nada y dice qué línea o qué fichero
// falla; la lista lo sigue mostrando.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/RestaurarCopia.h"
#include "common/texto/ErrorMolvaren.h"
#include "test_tabla_ayudas.h"

namespace molvaren {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;
using prueba::EscribirFichero;
using prueba::LeerFichero;

// La carpeta del caso: ktemp con un conjunto (PROFT de una fila, guardada
// al escribirla con dos) y, fuera, ficheros que nada debe tocar.
struct Escena {
    fs::path raiz, tablas, conjunto;
    fs::path Documento() const { return raiz / "instituto.xml"; }
    fs::path Resultado() const { return raiz / "ResultadoHoravexinstituto.xml"; }
    fs::path Contenido() const { return conjunto / NombreContenidoCopia; }
    void Anadir(const std::string& linea) const { EscribirFichero(Contenido(), LeerFichero(Contenido()) + linea + "\n"); }
    // La línea del documento de aquella ejecución, como la deja una exportación.
    void ConDocumento() const
    {
        std::string t = LeerFichero(Contenido());
        const std::string sin = "documento -\n";
        t.replace(t.find(sin), sin.size(), "documento " + CifrarPalabra(Documento().string()) + "\n");
        EscribirFichero(Contenido(), t);
    }
};

struct CasoCopia {
    const char* nombre;
    std::function<void(const Escena&)> tocar;
    const char* dice;   // nullptr: se vuelve a poner
};

void PrintTo(const CasoCopia& c, std::ostream* os) { *os << c.nombre; }

class CopiaTocada : public ::testing::TestWithParam<CasoCopia> {
protected:
    void SetUp() override
    {
        e.raiz = dir.Ruta();
        e.tablas = dir / "ktemp";
        fs::create_directories(e.tablas);
        fs::create_directories(dir / "otra");
        for (int filas : {1, 2}) {
            BaseTablas base(e.tablas);
            Tabla& p = base.Recrear("PROFT");
            for (int i = 0; i < filas; ++i) {
                p.Anadir();
                p.Grabar();
            }
            base.Confirmar();
        }
        const auto lista = ListarCopias(e.tablas);
        ASSERT_EQ(lista.size(), 1u);
        e.conjunto = e.tablas / NombreCarpetaCopias / lista[0].nombre;
        EscribirFichero(dir / "victima.txt", "no tocar");
        EscribirFichero(e.Resultado(), "<no-tocar/>");
        EscribirFichero(dir / "otra" / "ResultadoHoravexinstituto.xml", "<no-tocar/>");
        fs::copy_file(e.conjunto / "PROFT.DBF", dir / "otra" / "PROFT.DBF");
    }
    CarpetaTemporal dir;
    Escena e;
};

TEST_P(CopiaTocada, SoloSeVuelveAPonerLoQueSePuedeComprobar)
{
    const CasoCopia& c = GetParam();
    c.tocar(e);
    const auto tablasAntes = pruebas::Instantanea(e.tablas);
    const auto fueraAntes = pruebas::Instantanea(e.raiz);
    const auto otraAntes = pruebas::Instantanea(e.raiz / "otra");
    std::string motivo = "sin error";
    try {
        RestaurarCopia(e.tablas, "");
    } catch (const ErrorMolvaren& ex) {
        motivo = ex.what();
    }
    // Lo de fuera de la carpeta, nunca (el resultado, sólo si es el del
    // conjunto y éste se pone).
    EXPECT_EQ(pruebas::Instantanea(e.raiz / "otra"), otraAntes);
    EXPECT_TRUE(fs::exists(e.raiz / "victima.txt"));
    if (!c.dice) {
        EXPECT_EQ(motivo, "sin error");
        EXPECT_EQ(LeerDbf(e.tablas / "PROFT.DBF", "PROFT").NumFilas(), 1u);
        if (const fs::path guardado = e.conjunto / e.Resultado().filename(); fs::exists(guardado)) {
            EXPECT_EQ(LeerFichero(e.Resultado()), LeerFichero(guardado));
        }
        return;
    }
    const std::string nombre = e.conjunto.filename().string();
    EXPECT_EQ(motivo.rfind("La copia de seguridad «" + nombre + "» no se puede volver a poner: ", 0), 0u)
        << motivo;
    EXPECT_NE(motivo.find(c.dice), std::string::npos) << motivo;
    EXPECT_EQ(pruebas::Instantanea(e.tablas), tablasAntes);
    EXPECT_EQ(pruebas::Instantanea(e.raiz), fueraAntes);
    // La lista lo sigue mostrando, para que se vea.
    EXPECT_EQ(ListarCopias(e.tablas).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CopiaTocada,
    ::testing::Values(
        CasoCopia{"CopiaBuena", [](const Escena&) {}, nullptr},
        CasoCopia{"ConSuDocumentoResultado",
                  [](const Escena& e) {
                      e.ConDocumento();
                      e.Anadir("G " + CifrarPalabra(e.Resultado().string()));
                      EscribirFichero(e.conjunto / e.Resultado().filename(), "﻿<?xml version=\"1.0\"?><a/>");
                  },
                  nullptr},
        CasoCopia{"GuardadoFueraDeLaCarpeta",
                  [](const Escena& e) {
                      e.Anadir("G " + (e.raiz / "otra" / "ResultadoHoravexX.xml").string());
                      EscribirFichero(e.conjunto / "ResultadoHoravexX.xml", "<malo/>");
                  },
                  "no nombra un fichero de la carpeta de tablas ni el documento resultado"},
        CasoCopia{"ResultadoDeOtraCarpeta",
                  [](const Escena& e) {
                      e.ConDocumento();
                      e.Anadir("G " + (e.raiz / "otra" / "ResultadoHoravexinstituto.xml").string());
                      EscribirFichero(e.conjunto / "ResultadoHoravexinstituto.xml", "<malo/>");
                  },
                  "ResultadoHoravexinstituto.xml» no nombra"},
        CasoCopia{"ResultadoConPuntoPunto",
                  [](const Escena& e) {
                      e.ConDocumento();
                      e.Anadir("G " + (e.raiz / "otra" / ".." / "ResultadoHoravexinstituto.xml").string());
                      EscribirFichero(e.conjunto / "ResultadoHoravexinstituto.xml", "<malo/>");
                  },
                  "no nombra un fichero de la carpeta"},
        CasoCopia{"CreadoConRutaAbsoluta", [](const Escena& e) { e.Anadir("N " + (e.raiz / "victima.txt").string()); },
                  "victima.txt» no nombra"},
        CasoCopia{"CreadoSubiendoDeCarpeta", [](const Escena& e) { e.Anadir("N ../victima.txt"); },
                  "«N ../victima.txt» no nombra"},
        CasoCopia{"CreadoOculto", [](const Escena& e) { e.Anadir("N .molvaren-diario"); },
                  "«N .molvaren-diario» no nombra"},
        CasoCopia{"LineaRepetida", [](const Escena& e) { e.Anadir("G PROFT.DBF"); }, "repite PROFT.DBF"},
        CasoCopia{"MismaTablaConOtraCaja", [](const Escena& e) { e.Anadir("N proft.dbf"); }, "repite proft.dbf"},
        CasoCopia{"LineaQueNoSeEntiende", [](const Escena& e) { e.Anadir("B PROFT.DBF"); },
                  "una línea que no se entiende: «B PROFT.DBF»"},
        CasoCopia{"EnlaceEnElConjunto",
                  [](const Escena& e) {
                      fs::remove(e.conjunto / "PROFT.DBF");
                      fs::create_symlink(e.raiz / "otra" / "PROFT.DBF", e.conjunto / "PROFT.DBF");
                  },
                  "PROFT.DBF no es un fichero normal (es un enlace simbólico)"},
        CasoCopia{"TuberiaEnElConjunto",
                  [](const Escena& e) {
                      fs::remove(e.conjunto / "PROFT.DBF");
                      ASSERT_EQ(::mkfifo((e.conjunto / "PROFT.DBF").c_str(), 0600), 0);
                  },
                  "PROFT.DBF no es un fichero normal (es una tubería)"},
        CasoCopia{"TablaConBasura",
                  [](const Escena& e) { EscribirFichero(e.conjunto / "PROFT.DBF", "esto no es una tabla"); },
                  "lo que guarda de PROFT.DBF no es una tabla que se pueda leer"},
        CasoCopia{"DocumentoQueNoEsXml",
                  [](const Escena& e) {
                      e.ConDocumento();
                      e.Anadir("G " + CifrarPalabra(e.Resultado().string()));
                      EscribirFichero(e.conjunto / e.Resultado().filename(), std::string("\x00\x01PK", 4));
                  },
                  "ResultadoHoravexinstituto.xml no es un documento XML"},
        CasoCopia{"FaltaUnFichero", [](const Escena& e) { fs::remove(e.conjunto / "PROFT.DBF"); },
                  "está incompleta, falta PROFT.DBF"},
        CasoCopia{"ContenidoQueEsEnlace",
                  [](const Escena& e) {
                      fs::rename(e.Contenido(), e.raiz / "otra" / "CONTENIDO");
                      fs::create_symlink(e.raiz / "otra" / "CONTENIDO", e.Contenido());
                  },
                  "su fichero CONTENIDO no es un fichero normal (es un enlace simbólico)"},
        CasoCopia{"ContenidoQueEsTuberia",
                  [](const Escena& e) {
                      fs::remove(e.Contenido());
                      ASSERT_EQ(::mkfifo(e.Contenido().c_str(), 0600), 0);
                  },
                  "su fichero CONTENIDO no es un fichero normal (es una tubería)"}),
    [](const ::testing::TestParamInfo<CasoCopia>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren
