// La clase de un error de fichero sobrevive a los mensajes que lo explican:
// la confirmación decide por ella ("en uso") y quien la llama la recibe con
// el fichero que falló, sin que cambie una letra del mensaje.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/FallosInyectados.h"
#include "apoyo/Ficheros.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

struct CasoClase {
    const char* nombre;
    TipoFallo fallo;
    Operacion operacion;   // falla la primera de esta clase
    TipoError esperado;
    const char* mensaje;   // {A}: la ruta de la tabla; {D}: la del diario
};

class ClaseDeError : public ::testing::TestWithParam<CasoClase> {};

TEST_P(ClaseDeError, LlegaEnteraAQuienConfirma)
{
    const CasoClase& caso = GetParam();
    CarpetaTemporal raiz;
    EscribirFichero(raiz / "A.DBF", "A viejo");
    const fs::path a = fs::canonical(raiz.Ruta()) / "A.DBF";
    const fs::path diario = fs::canonical(raiz.Ruta()) / ".molvaren-diario";

    Confirmacion c(raiz.Ruta());
    c.Sustituir(a, "la tabla A", [](FicheroAbierto& f) { EscribirTodo(f, "A nuevo", 7); });
    FallosInyectados::Armar(1, caso.fallo, false, caso.operacion);
    bool lanzado = false;
    try {
        c.Ejecutar();
    } catch (const ErrorMolvaren& e) {
        lanzado = true;
        std::string mensaje = caso.mensaje;
        for (const auto& [marca, ruta] : {std::pair{"{A}", a}, std::pair{"{D}", diario}})
            if (const auto p = mensaje.find(marca); p != std::string::npos)
                mensaje.replace(p, 3, RutaUtf8(ruta));
        EXPECT_EQ(e.what(), mensaje);
        EXPECT_EQ(e.Tipo(), caso.esperado);
        EXPECT_FALSE(e.Ruta().empty());
    }
    FallosInyectados::Desarmar();
    EXPECT_TRUE(lanzado);
    EXPECT_EQ(LeerFichero(a), "A viejo");
    EXPECT_FALSE(HayConfirmacionPendiente(raiz.Ruta()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ClaseDeError,
    ::testing::Values(
        CasoClase{"en_uso_al_sustituir", TipoFallo::EnUso, Operacion::Renombrar, TipoError::EnUso,
                  "No se puede sustituir la tabla A: está en uso por otro programa ({A}). No se ha cambiado "
                  "ningún fichero."},
        CasoClase{"entrada_salida_al_sustituir", TipoFallo::EntradaSalida, Operacion::Renombrar, TipoError::General,
                  "No se puede sustituir la tabla A ({A}): error de entrada/salida (provocado). No se ha cambiado "
                  "ningún fichero."},
        CasoClase{"disco_lleno_en_el_diario", TipoFallo::DiscoLleno, Operacion::Escribir, TipoError::DiscoLleno,
                  "No se puede empezar a escribir en la carpeta de tablas: No se puede escribir «{D}»: el disco "
                  "está lleno (provocado). No se ha cambiado ningún fichero."},
        CasoClase{"en_uso_al_crear_el_diario", TipoFallo::EnUso, Operacion::Crear, TipoError::EnUso,
                  "No se puede empezar a escribir en la carpeta de tablas: No se puede crear «{D}»: está en uso "
                  "por otro programa (provocado). No se ha cambiado ningún fichero."}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
