// Confirmación con diario: varios ficheros (uno fuera de la carpeta de
// tablas, como el documento resultado) todo o nada con un fallo en cada
// operación; la recuperación de lo que queda; diarios que no son nuestros.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "apoyo/Ficheros.h"
#include "apoyo/NombreCaso.h"
#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "apoyo/FallosInyectados.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::pruebas {
namespace {

using apoyo::PrintTo;
namespace fs = std::filesystem;
using Foto = std::map<std::string, std::string>;

class ConfirmacionPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(tablas);
        fs::create_directory(documentos);
        EscribirFichero(tablas / "A.DBF", "A viejo");
        EscribirFichero(tablas / "A.MDX", "indice de A");
        EscribirFichero(tablas / "OTRA.DBF", "sin tocar");
        EscribirFichero(documentos / "entrada.xml", "<centro/>");
    }

    // A se sustituye, B es nueva, el documento va a otra carpeta y OTRA se
    // quita.
    void Confirmar()
    {
        Confirmacion c(tablas);
        const fs::path temporalDoc = NombreJunto(documentos / "ResultadoHoravexentrada.xml", "nuevo");
        // Como lo escribe XmlSalidaAtomica: si falla, quita su temporal.
        try {
            FicheroAbierto f = CrearFicheroExclusivo(temporalDoc);
            EscribirTodo(f, "<nuevo/>", 8);
            VolcarFichero(f);
        } catch (...) {
            std::error_code ec;
            fs::remove(temporalDoc, ec);
            throw;
        }
        c.Sustituir(tablas / "A.DBF", "la tabla A", [](FicheroAbierto& f) { EscribirTodo(f, "A nuevo", 7); });
        c.Sustituir(tablas / "B.DBF", "la tabla B", [](FicheroAbierto& f) { EscribirTodo(f, "B nueva", 7); });
        c.SustituirPorEscrito(documentos / "ResultadoHoravexentrada.xml", temporalDoc, "el documento");
        c.Quitar(tablas / "OTRA.DBF", "la tabla OTRA");
        c.BorrarAlTerminar(tablas / "A.MDX");
        c.GuardarCopia("prueba", "entrada.xml");
        c.Ejecutar();
    }

    // La carpeta de tablas entera; de la del documento, lo visible: si el
    // disco deja de responder antes de que exista el diario, el temporal del
    // documento puede no dejarse borrar, y nadie sabría de él.
    Foto Todo() const
    {
        Foto r;
        for (const auto& [n, b] : Instantanea(tablas))
            if (n != NombreCarpetaCopias)
                r["tablas/" + n] = b;
        // Los conjuntos de copias por orden, sin su nombre (la hora); uno a
        // medias (o su carpeta vacía) se vería.
        if (fs::exists(tablas / NombreCarpetaCopias)) {
            r["copias"] = "";
            std::size_t i = 0;
            std::set<std::string> nombres;
            for (const auto& e : fs::directory_iterator(tablas / NombreCarpetaCopias))
                nombres.insert(e.path().filename().string());
            for (const std::string& n : nombres) {
                const std::string conjunto = "copias/" + (EsNombreCopia(n) ? std::to_string(i++) : n);
                r[conjunto] = "";
                for (const auto& [f, bytes] : Instantanea(tablas / NombreCarpetaCopias / n))
                    r[conjunto + "/" + f] = bytes;
            }
        }
        for (const auto& [n, b] : Instantanea(documentos))
            if (n[0] != '.')
                r["documentos/" + n] = b;
        return r;
    }

    CarpetaTemporal raiz;
    fs::path tablas = raiz / "KTEMP";
    fs::path documentos = raiz / "docs";
};

TEST_F(ConfirmacionPrueba, SinFallosQuedaTodoNuevoYSinRestos)
{
    Confirmar();
    const ContenidoCopia contenido{"prueba",
                                   "entrada.xml",
                                   {{tablas / "A.DBF", true},
                                    {tablas / "B.DBF", false},
                                    {documentos / "ResultadoHoravexentrada.xml", false},
                                    {tablas / "OTRA.DBF", true},
                                    {tablas / "A.MDX", true}}};
    EXPECT_EQ(Todo(), (Foto{{"tablas/A.DBF", "A nuevo"},
                            {"tablas/B.DBF", "B nueva"},
                            {"documentos/entrada.xml", "<centro/>"},
                            {"documentos/ResultadoHoravexentrada.xml", "<nuevo/>"},
                            {"copias", ""},
                            {"copias/0", ""},
                            {"copias/0/A.DBF", "A viejo"},
                            {"copias/0/A.MDX", "indice de A"},
                            {"copias/0/OTRA.DBF", "sin tocar"},
                            {"copias/0/CONTENIDO", contenido.Texto(tablas)}}));
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_TRUE(EsNombreCopia(lista[0].nombre)) << lista[0].nombre;
    EXPECT_EQ(lista[0].contenido.sentido, "prueba");
    EXPECT_EQ(lista[0].contenido.ficheros.size(), 5u);
}

struct Modo {
    const char* nombre;
    bool yLasSiguientes;
};

class ConfirmacionConFallos : public ConfirmacionPrueba, public ::testing::WithParamInterface<Modo> {};

// "Fallan todas desde k" es además lo que ve el disco si el proceso muere
// justo antes de la operación k: nada de lo que sigue llega a hacerse.
TEST_P(ConfirmacionConFallos, CadaOperacionDejaTodoViejoONuevo)
{
    const Foto antes = Todo();
    FallosInyectados::Armar(0);
    CarpetaTemporal otra;
    CopiarCarpeta(raiz.Ruta(), otra.Ruta());
    Confirmar();
    const std::size_t operaciones = FallosInyectados::Contadas();
    const Foto despues = Todo();
    FallosInyectados::Desarmar();
    fs::remove_all(raiz.Ruta());
    CopiarCarpeta(otra.Ruta(), raiz.Ruta());
    ASSERT_EQ(Todo(), antes);

    for (std::size_t k = 1; k <= operaciones; ++k) {
        SCOPED_TRACE("operación " + std::to_string(k));
        FallosInyectados::Armar(k, GetParam().yLasSiguientes);
        bool fallo = false;
        std::string mensaje;
        try {
            Confirmar();
        } catch (const ErrorMolvaren& e) {
            fallo = true;
            mensaje = e.what();
        }
        FallosInyectados::Desarmar();
        if (fallo && mensaje.find("No se ha cambiado ningún fichero.") != std::string::npos) {
            EXPECT_EQ(Instantanea(tablas)["A.DBF"], "A viejo") << mensaje;
            EXPECT_EQ(Instantanea(tablas).count("B.DBF"), 0u) << mensaje;
            EXPECT_EQ(Instantanea(documentos).count("ResultadoHoravexentrada.xml"), 0u) << mensaje;
        }
        if (HayConfirmacionPendiente(tablas)) {
            EXPECT_TRUE(RecuperarConfirmacion(tablas).has_value());
        }
        EXPECT_EQ(Todo(), fallo ? antes : despues) << mensaje;
        fs::remove_all(raiz.Ruta());
        CopiarCarpeta(otra.Ruta(), raiz.Ruta());
    }
}

// La recuperación también puede cortarse: se repite hasta que acaba, y el
// resultado es el mismo que si no se hubiera cortado.
TEST_P(ConfirmacionConFallos, RecuperacionCortadaSeRepite)
{
    const Foto antes = Todo();
    CarpetaTemporal limpia, pendiente;
    CopiarCarpeta(raiz.Ruta(), limpia.Ruta());
    // Un estado pendiente con renombres ya hechos: el disco deja de responder
    // en mitad de ellos.
    bool hallado = false;
    for (std::size_t k = 1; k < 200 && !hallado; ++k) {
        fs::remove_all(raiz.Ruta());
        CopiarCarpeta(limpia.Ruta(), raiz.Ruta());
        FallosInyectados::Armar(k, true);
        try {
            Confirmar();
        } catch (const ErrorMolvaren&) {
        }
        FallosInyectados::Desarmar();
        hallado = HayConfirmacionPendiente(tablas) && Instantanea(tablas)["A.DBF"] == "A nuevo";
    }
    ASSERT_TRUE(hallado);
    CopiarCarpeta(raiz.Ruta(), pendiente.Ruta());

    for (std::size_t j = 1; j < 50; ++j) {
        SCOPED_TRACE("recuperación cortada en " + std::to_string(j));
        fs::remove_all(raiz.Ruta());
        CopiarCarpeta(pendiente.Ruta(), raiz.Ruta());
        FallosInyectados::Armar(j, GetParam().yLasSiguientes);
        try {
            RecuperarConfirmacion(tablas);
        } catch (const ErrorMolvaren&) {
        }
        FallosInyectados::Desarmar();
        RecuperarConfirmacion(tablas);
        EXPECT_EQ(Todo(), antes);
    }
}

// El diario que no se deja leer (el disco, la red) no es un diario ajeno ni
// estropeado: no se toca nada ni se pide borrarlo, y la siguiente vez se
// recupera.
TEST_F(ConfirmacionPrueba, DiarioQueNoSeDejaLeerNoSeDaPorAjeno)
{
    const Foto antes = Todo();
    for (std::size_t k = 1; k < 200 && !HayConfirmacionPendiente(tablas); ++k) {
        FallosInyectados::Armar(k, true);
        try {
            Confirmar();
        } catch (const ErrorMolvaren&) {
        }
        FallosInyectados::Desarmar();
    }
    ASSERT_TRUE(HayConfirmacionPendiente(tablas));
    const Foto pendiente = Todo();

    FallosInyectados::Armar(1, true);   // la primera: abrir el diario
    std::string mensaje;
    try {
        RecuperarConfirmacion(tablas);
    } catch (const ErrorMolvaren& e) {
        mensaje = e.what();
    }
    FallosInyectados::Desarmar();
    EXPECT_NE(mensaje.find("No se puede leer"), std::string::npos) << mensaje;
    EXPECT_EQ(mensaje.find("bórrelo"), std::string::npos) << mensaje;
    EXPECT_EQ(Todo(), pendiente);

    RecuperarConfirmacion(tablas);
    EXPECT_EQ(Todo(), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConfirmacionConFallos,
                         ::testing::Values(Modo{"falla_una", false}, Modo{"fallan_todas_desde_k", true}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Diarios que no ha dejado este programa, o que nombran ficheros ajenos
// (dentro o fuera de la carpeta): no se toca nada, y el error dice qué línea
// es rara y por qué. {DOCS} y {KTEMP} son las carpetas de la prueba.
struct CasoDiario {
    const char* nombre;
    std::string texto;
    std::string motivo;   // lo que dice el error
};

class DiarioAjeno : public ConfirmacionPrueba, public ::testing::WithParamInterface<CasoDiario> {};

TEST_P(DiarioAjeno, NoSeTocaNada)
{
    std::string texto = GetParam().texto;
    for (const auto& [marca, ruta] : {std::pair{std::string("{DOCS}"), documentos}, {"{KTEMP}", tablas}})
        for (std::size_t i; (i = texto.find(marca)) != std::string::npos;)
            texto.replace(i, marca.size(), ruta.string());
    EscribirFichero(tablas / ".A.DBF.nuevo-1-0000000000000001", "planta");
    EscribirFichero(documentos / ".entrada.xml.nuevo-1-0000000000000001", "planta");
    EscribirFichero(tablas / NombreDiario, texto);
    const Foto antes = Todo();
    try {
        RecuperarConfirmacion(tablas);
        ADD_FAILURE() << "se esperaba ErrorMolvaren";
    } catch (const ErrorMolvaren& e) {
        EXPECT_NE(std::string(e.what()).find("no es un diario de Molvaren"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().motivo), std::string::npos) << e.what();
        // Lo que cita del diario, cortado: el mensaje es para leerlo.
        EXPECT_LT(std::string(e.what()).size(), 1000u);
    }
    EXPECT_EQ(Todo(), antes);
    EXPECT_EQ(LeerFichero(documentos / ".entrada.xml.nuevo-1-0000000000000001"), "planta");
}

const std::string Cabecera = "molvaren-diario 1\n";
const std::string Nuevo = ".A.DBF.nuevo-1-0000000000000001";

INSTANTIATE_TEST_SUITE_P(
    Casos, DiarioAjeno,
    ::testing::Values(
        CasoDiario{"otro_contenido", "hola\n", "línea 1"},
        CasoDiario{"temporal_con_otro_nombre", Cabecera + "S A.DBF OTRA.DBF -\nfin\nrenombrando\n",
                   "no es un temporal"},
        CasoDiario{"temporal_sin_el_azar", Cabecera + "S A.DBF .A.DBF.nuevo-1 -\nfin\nrenombrando\n",
                   "no es un temporal"},
        CasoDiario{"temporal_de_otro_fichero", Cabecera + "S A.DBF .OTRA.DBF.nuevo-1-0000000000000001 -\nfin\n",
                   "no es un temporal"},
        // Acortado sólo cuando el nombre entero no cabría.
        CasoDiario{"temporal_acortado_sin_necesidad", Cabecera + "S A.DBF .A.nuevo-1-0000000000000001 -\nfin\n",
                   "no es un temporal"},
        CasoDiario{"copia_ajena", Cabecera + "S A.DBF " + Nuevo + " OTRA.DBF\nfin\nrenombrando\n",
                   "no es una copia"},
        CasoDiario{"destino_relativo_fuera", Cabecera + "S ../x/A.DBF .A.DBF.nuevo-1-0000000000000001 -\nfin\n",
                   "no es un fichero de la carpeta"},
        // Recuperar borraba el destino, con los permisos de quien ejecuta.
        CasoDiario{"destino_absoluto_ajeno",
                   Cabecera + "S {DOCS}/entrada.xml .entrada.xml.nuevo-1-0000000000000001 -\nfin\nrenombrando\n",
                   "entrada.xml"},
        CasoDiario{"destino_absoluto_en_la_carpeta", Cabecera + "S {KTEMP}/OTRA.DBF " + Nuevo + " -\nfin\n",
                   "no es un fichero de la carpeta"},
        CasoDiario{"resultado_con_vuelta_atras",
                   Cabecera + "S {DOCS}/../docs/ResultadoHoravexa.xml .ResultadoHoravexa.xml.nuevo-1-0000000000000001 "
                              "-\nfin\nrenombrando\n",
                   "no es un fichero de la carpeta"},
        CasoDiario{"destino_oculto", Cabecera + "S .molvaren-diario .x.nuevo-1-0000000000000001 -\nfin\n",
                   "no es un fichero de la carpeta"},
        CasoDiario{"nulo_en_el_nombre", Cabecera + "S A.DBF%00x " + Nuevo + " -\nfin\n", "mal escrita"},
        CasoDiario{"cifrado_cortado", Cabecera + "S A.DBF%4 " + Nuevo + " -\nfin\n", "mal escrita"},
        CasoDiario{"destino_repetido", Cabecera + "S A.DBF " + Nuevo + " -\nS A.DBF " + Nuevo + " -\nfin\n",
                   "dos veces"},
        CasoDiario{"borrado_fuera_de_la_carpeta", Cabecera + "B ../docs/entrada.xml\nfin\n", "no sobra"},
        CasoDiario{"borrado_de_otra_tabla", Cabecera + "S A.DBF " + Nuevo + " -\nB OTRA.DBF\nfin\nrenombrando\n",
                   "no sobra"},
        CasoDiario{"borrado_sin_sustitucion", Cabecera + "B A.MDX\nfin\nrenombrando\n", "no sobra"},
        CasoDiario{"identidad_de_una_que_no_hay", Cabecera + "S A.DBF " + Nuevo + " -\nfin\nN 3 1:2\nrenombrando\n",
                   "identidad"},
        CasoDiario{"identidad_tras_renombrando", Cabecera + "S A.DBF " + Nuevo + " -\nfin\nrenombrando\nN 0 1:2\n",
                   "inesperada"},
        CasoDiario{"quitar_sin_copia", Cabecera + "S A.DBF - -\nfin\nrenombrando\n", "sin guardar su copia"},
        CasoDiario{"copia_de_seguridad_ajena", Cabecera + "S A.DBF " + Nuevo + " -\nC ../docs 20261212-120000\nfin\n",
                   "copia de seguridad"},
        CasoDiario{"linea_desconocida", Cabecera + "X algo\nfin\n", "desconocida"},
        // Sin ningún fin de línea sólo es un diario cortado si es el principio
        // de la cabecera.
        CasoDiario{"sin_fin_de_linea", "basura sin fin de línea", "línea 1"},
        CasoDiario{"ruta_de_medio_megabyte", Cabecera + "S " + std::string(1 << 19, 'a') + "/A.DBF " + Nuevo + " -\nfin\n",
                   "no es un fichero de la carpeta"},
        CasoDiario{"algo_tras_renombrando", Cabecera + "fin\nrenombrando\nS a b c\n", "inesperada"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Un diario cuyo conjunto de copias a medias (.nueva-…) es un enlace a otra
// carpeta: ni se borra lo de detrás, ni el enlace se hace conjunto, ni la
// carpeta se queda bloqueada.
struct CasoConjuntoEnlazado {
    const char* nombre;
    std::string marcas;   // tras "fin"
};

class ConjuntoEnlazado : public ConfirmacionPrueba, public ::testing::WithParamInterface<CasoConjuntoEnlazado> {};

TEST_P(ConjuntoEnlazado, NoSeSigueNiSeHaceConjunto)
{
    const fs::path fuera = raiz / "fuera";
    fs::create_directory(fuera);
    EscribirFichero(fuera / "importante.txt", "de otro");
    fs::create_directory(tablas / NombreCarpetaCopias);
    const std::string temporal = ".nueva-0123456789abcdef";
    std::error_code ec;
    fs::create_directory_symlink(fuera, tablas / NombreCarpetaCopias / temporal, ec);
    if (ec)
        GTEST_SKIP() << "sin enlaces simbólicos aquí";
    EscribirFichero(tablas / NombreDiario,
                    Cabecera + "S A.DBF " + Nuevo + " -\nC " + temporal + " 000001-20261213-120000\nfin\n" +
                        GetParam().marcas);
    ASSERT_TRUE(RecuperarConfirmacion(tablas).has_value());
    EXPECT_EQ(LeerFichero(fuera / "importante.txt"), "de otro");
    EXPECT_FALSE(HayConfirmacionPendiente(tablas));
    EXPECT_TRUE(ListarCopias(tablas).empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ConjuntoEnlazado,
                         ::testing::Values(CasoConjuntoEnlazado{"sin_renombres", ""},
                                           CasoConjuntoEnlazado{"renombres_hechos", "renombrando\n"},
                                           CasoConjuntoEnlazado{"deshaciendo", "renombrando\ndeshaciendo\n"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Cortado mientras se escribía la cabecera: se quita, y no nombra ningún
// fichero.
TEST_F(ConfirmacionPrueba, DiarioCortadoEnLaCabeceraSeQuita)
{
    const Foto antes = Todo();
    EscribirFichero(tablas / NombreDiario, "molvaren-dia");
    const auto hecha = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(hecha.has_value());
    EXPECT_EQ(*hecha, (RecuperacionHecha{RecuperacionHecha::Fin::RestosQuitados, {}, {}, {}}));
    EXPECT_EQ(Todo(), antes);
}

// Un fichero nuevo sin anterior sólo se quita al deshacer si es el que puso
// la confirmación: un diario que nombra una tabla que ya estaba (sin
// identidad, o con la de otro fichero) no la borra.
struct CasoNuevoAjeno {
    const char* nombre;
    std::string identidad;
};

class NuevoAjeno : public ConfirmacionPrueba, public ::testing::WithParamInterface<CasoNuevoAjeno> {};

TEST_P(NuevoAjeno, NoSeBorra)
{
    const Foto antes = Todo();
    EscribirFichero(tablas / NombreDiario, Cabecera + "S OTRA.DBF .OTRA.DBF.nuevo-1-0000000000000001 -\nfin\n" +
                                               GetParam().identidad + "renombrando\n");
    const auto aviso = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(aviso.has_value());
    EXPECT_EQ(Todo(), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, NuevoAjeno,
                         ::testing::Values(CasoNuevoAjeno{"sin_identidad", ""},
                                           CasoNuevoAjeno{"identidad_de_otro", "N 0 1:1\n"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Un temporal de fuera de la carpeta que no se puede quitar porque nunca
// existió (su nombre no cabe) no detiene la recuperación.
TEST_F(ConfirmacionPrueba, TemporalQueNoCabeNoDetieneNada)
{
    const Foto antes = Todo();
    const std::string largo(240, 'a');
    EscribirFichero(tablas / NombreDiario, Cabecera + "S " + (documentos / ("ResultadoHoravex" + largo)).string() +
                                               " .ResultadoHoravex" + largo + ".nuevo-1-0000000000000001 -\nfin\n");
    const auto hecha = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(hecha.has_value());
    EXPECT_TRUE(hecha->noQuitados.empty()) << hecha->noQuitados.front();
    EXPECT_FALSE(HayConfirmacionPendiente(tablas));
    EXPECT_EQ(Todo(), antes);
}

// El nombre del temporal cabe siempre, aunque el destino esté al límite:
// se acorta sin partir una letra, y el diario lo reconoce.
TEST_F(ConfirmacionPrueba, TemporalDeNombreLargoCabe)
{
    for (const std::string& nombre : {std::string(255, 'b'), std::string(240, 'c') + "ñññ.xml"}) {
        const fs::path destino = documentos / nombre;
        const fs::path t = NombreJunto(destino, "nuevo");
        EXPECT_LE(t.filename().native().size(), 255u);
        EXPECT_TRUE(EsNombreJunto(t.filename(), destino, "nuevo")) << t;
        EXPECT_FALSE(EsNombreJunto(t.filename(), destino, "viejo")) << t;
        FicheroAbierto f = CrearFicheroExclusivo(t);
        f.Cerrar();
        EXPECT_TRUE(BorrarFichero(t));
    }
}

// Ni un diario vacío ni uno a medias se quedan si no se puede escribir el
// diario (disco lleno justo ahí).
TEST_F(ConfirmacionPrueba, DiarioQueNoSeEscribeNoSeQueda)
{
    const Foto antes = Todo();
    // Operación 1: crear el temporal del documento; 2 y 3, escribirlo y
    // volcarlo; 4, crear el diario; 5, escribirlo.
    for (std::size_t k : {5u, 6u}) {
        FallosInyectados::Armar(k);
        EXPECT_THROW(Confirmar(), ErrorMolvaren);
        FallosInyectados::Desarmar();
        EXPECT_FALSE(HayConfirmacionPendiente(tablas)) << "fallo en la operación " << k;
        EXPECT_EQ(Todo(), antes);
    }
}

// Se guardan los últimos conjuntos, y uno nuevo sólo si algo de antes se
// sustituye.
TEST_F(ConfirmacionPrueba, SeGuardanLasUltimasCopias)
{
    for (std::size_t n = 0; n < CopiasQueSeGuardan + 3; ++n) {
        Confirmacion c(tablas);
        const std::string texto = "A " + std::to_string(n);
        c.Sustituir(tablas / "A.DBF", "la tabla A", [&](FicheroAbierto& f) { EscribirTodo(f, texto.data(), texto.size()); });
        c.GuardarCopia("prueba", "");
        c.Ejecutar();
    }
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), CopiasQueSeGuardan);
    // La más nueva guarda la penúltima A; la más vieja, la que se guardó la
    // cuarta vez.
    EXPECT_EQ(LeerFichero(tablas / NombreCarpetaCopias / lista.back().nombre / "A.DBF"),
              "A " + std::to_string(CopiasQueSeGuardan + 1));
    EXPECT_EQ(LeerFichero(tablas / NombreCarpetaCopias / lista.front().nombre / "A.DBF"), "A 2");

    Confirmacion nueva(tablas);
    nueva.Sustituir(tablas / "NUEVA.DBF", "la tabla NUEVA", [](FicheroAbierto& f) { EscribirTodo(f, "n", 1); });
    nueva.GuardarCopia("prueba", "");
    nueva.Ejecutar();
    EXPECT_EQ(ListarCopias(tablas).back().nombre, lista.back().nombre);
}

// Una confirmación no escribe fuera de la carpeta más que el documento
// resultado: la recuperación no obedecería su diario.
TEST_F(ConfirmacionPrueba, FueraSoloElDocumentoResultado)
{
    const Foto antes = Todo();
    Confirmacion c(tablas);
    c.Sustituir(documentos / "entrada.xml", "el documento", [](FicheroAbierto& f) { EscribirTodo(f, "x", 1); });
    EXPECT_THROW(c.Ejecutar(), ErrorMolvaren);
    EXPECT_EQ(Todo(), antes);
    EXPECT_FALSE(HayConfirmacionPendiente(tablas));
}

// Diarios cortados al escribirlos: no se llegó a crear nada más que lo
// listado, y eso es lo que se quita.
TEST_F(ConfirmacionPrueba, DiarioCortadoQuitaSoloLoSuyo)
{
    const Foto antes = Todo();
    EscribirFichero(tablas / ".A.DBF.nuevo-7-0000000000000007", "a medias");
    EscribirFichero(tablas / NombreDiario, "molvaren-diario 1\nS A.DBF .A.DBF.nuevo-7-0000000000000007 .A.DBF.viejo-7-0000000000000007\nS B.DB");
    const auto hecha = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(hecha.has_value());
    EXPECT_EQ(hecha->fin, RecuperacionHecha::Fin::RestosQuitados);
    EXPECT_EQ(Todo(), antes);
}

// Con los renombres empezados y algún temporal aún sin renombrar, se
// deshace: lo ya puesto vuelve a lo de antes, lo nuevo desaparece.
TEST_F(ConfirmacionPrueba, RenombresAMediasSeDeshacen)
{
    const Foto antes = Todo();
    fs::create_hard_link(tablas / "A.DBF", tablas / ".A.DBF.viejo-1-0000000000000001");
    EscribirFichero(tablas / "A.DBF.tmp", "A nuevo");
    fs::rename(tablas / "A.DBF.tmp", tablas / "A.DBF");               // ya renombrada
    EscribirFichero(tablas / ".B.DBF.nuevo-1-0000000000000001", "B nueva");            // aún no
    EscribirFichero(tablas / NombreDiario, "molvaren-diario 1\nS A.DBF .A.DBF.nuevo-1-0000000000000001 .A.DBF.viejo-1-0000000000000001\n"
                                           "S B.DBF .B.DBF.nuevo-1-0000000000000001 -\nB A.MDX\nfin\nrenombrando\n");
    const auto hecha = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(hecha.has_value());
    EXPECT_EQ(*hecha, (RecuperacionHecha{RecuperacionHecha::Fin::Deshecha, {"A.DBF", "B.DBF"}, {}, {}}));
    EXPECT_EQ(Todo(), antes);
}

// Con todos los renombres hechos, se termina: copias y .MDX fuera.
TEST_F(ConfirmacionPrueba, RenombresHechosSeTerminan)
{
    fs::create_hard_link(tablas / "A.DBF", tablas / ".A.DBF.viejo-1-0000000000000001");
    EscribirFichero(tablas / "A.DBF.tmp", "A nuevo");
    fs::rename(tablas / "A.DBF.tmp", tablas / "A.DBF");
    EscribirFichero(tablas / NombreDiario,
                    "molvaren-diario 1\nS A.DBF .A.DBF.nuevo-1-0000000000000001 .A.DBF.viejo-1-0000000000000001\nB A.MDX\nfin\nrenombrando\n");
    const auto hecha = RecuperarConfirmacion(tablas);
    ASSERT_TRUE(hecha.has_value());
    EXPECT_EQ(*hecha, (RecuperacionHecha{RecuperacionHecha::Fin::Terminada, {"A.DBF"}, {}, {}}));
    EXPECT_EQ(Instantanea(tablas), (Foto{{"A.DBF", "A nuevo"}, {"OTRA.DBF", "sin tocar"}}));
}

TEST_F(ConfirmacionPrueba, SinDiarioNoHayNadaQueContar)
{
    EXPECT_FALSE(RecuperarConfirmacion(tablas).has_value());
}

// Nunca se escribe a través de un enlace que alguien haya dejado con el
// nombre del temporal.
TEST_F(ConfirmacionPrueba, CrearNoSigueEnlaces)
{
    std::error_code ec;
    fs::create_symlink(documentos / "no-existe", tablas / ".A.DBF.nuevo-x", ec);
    if (ec)
        GTEST_SKIP() << "sin enlaces simbólicos aquí";
    EXPECT_THROW(CrearFicheroExclusivo(tablas / ".A.DBF.nuevo-x"), ErrorFichero);
    fs::create_symlink(tablas / "OTRA.DBF", tablas / ".A.DBF.nuevo-y");
    EXPECT_THROW(CrearFicheroExclusivo(tablas / ".A.DBF.nuevo-y"), ErrorFichero);
    EXPECT_EQ(LeerFichero(tablas / "OTRA.DBF"), "sin tocar");
}

} // namespace
} // namespace molvaren::pruebas
