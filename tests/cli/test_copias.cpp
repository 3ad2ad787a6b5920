// molvaren-cli copias: lo que cada ejecución sustituyó queda en una copia de
// seguridad, y la orden las lista.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoyo/Ficheros.h"
#include "common/ficheros/CopiasDeSeguridad.h"
#include "EjecutarPrograma.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;

TEST(Copias, CadaEjecucionQueSustituyeGuardaLoDeAntes)
{
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "ktemp";
    fs::create_directory(tablas);
    const fs::path documento = raiz / "instituto.xml";
    fs::copy_file(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml", documento);
    const std::string salida = (raiz / "salida.txt").string();
    auto ejecutar = [&](const std::string& orden) {
        return EjecutarPrograma(Citar(MOLVAREN_CLI) + " " + orden + " --carpeta " + Citar(tablas.string()) + " >" +
                                Citar(salida) + " 2>&1");
    };

    ASSERT_EQ(ejecutar("copias"), 0);
    EXPECT_NE(LeerFichero(salida).find("No hay copias de seguridad"), std::string::npos) << LeerFichero(salida);

    // La primera conversión no sustituye nada: no hay copia.
    ASSERT_EQ(ejecutar("exportar " + Citar(documento.string())), 0);
    EXPECT_TRUE(ListarCopias(tablas).empty());
    const auto primeras = Instantanea(tablas);

    // La segunda sí: la copia tiene las tablas de la primera, byte a byte.
    ASSERT_EQ(ejecutar("exportar " + Citar(documento.string()) + " --idioma castellano"), 0);
    const auto lista = ListarCopias(tablas);
    ASSERT_EQ(lista.size(), 1u);
    const fs::path conjunto = tablas / NombreCarpetaCopias / lista[0].nombre;
    for (const auto& [nombre, bytes] : primeras)
        EXPECT_EQ(LeerFichero(conjunto / nombre), bytes) << nombre;

    ASSERT_EQ(ejecutar("copias"), 0);
    const std::string texto = LeerFichero(salida);
    EXPECT_NE(texto.find("ITACA → Horavex  " + documento.string()), std::string::npos) << texto;
    EXPECT_NE(texto.find("guardados, como estaban antes: PROFT.DBF"), std::string::npos) << texto;
}

// Convertir A, convertir B, restaurar: A byte a byte; restaurar otra vez
// (la copia que guardó la restauración): B. Una exportación a ITACA que creó
// su documento resultado se deshace quitándolo.
TEST(Copias, RestaurarVuelveAPonerLoDeAntesByteAByte)
{
    CarpetaTemporal raiz;
    const fs::path tablas = raiz / "ktemp";
    fs::create_directory(tablas);
    const fs::path documento = raiz / "instituto.xml";
    fs::copy_file(fs::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml", documento);
    const std::string salida = (raiz / "salida.txt").string();
    auto ejecutar = [&](const std::string& orden) {
        return EjecutarPrograma(Citar(MOLVAREN_CLI) + " " + orden + " --carpeta " + Citar(tablas.string()) + " >" +
                                Citar(salida) + " 2>&1");
    };

    ASSERT_EQ(ejecutar("exportar " + Citar(documento.string()) + " --idioma castellano"), 0);
    const auto a = Instantanea(tablas);
    ASSERT_EQ(ejecutar("exportar " + Citar(documento.string())), 0);
    const auto b = Instantanea(tablas);
    ASSERT_NE(a, b);

    ASSERT_EQ(ejecutar("restaurar"), 0) << LeerFichero(salida);
    EXPECT_EQ(Instantanea(tablas), a);
    ASSERT_EQ(ejecutar("restaurar"), 0) << LeerFichero(salida);
    EXPECT_EQ(Instantanea(tablas), b);
    EXPECT_EQ(ListarCopias(tablas).size(), 3u);

    // La primera copia, por su nombre: A otra vez.
    ASSERT_EQ(ejecutar("restaurar " + ListarCopias(tablas).front().nombre), 0) << LeerFichero(salida);
    EXPECT_EQ(Instantanea(tablas), a);

    // Una copia que no hay: nada cambia.
    ASSERT_EQ(ejecutar("restaurar 20000101-000000"), 1);
    EXPECT_NE(LeerFichero(salida).find("No hay ninguna copia de seguridad"), std::string::npos) << LeerFichero(salida);
    EXPECT_EQ(Instantanea(tablas), a);

    // Exportar a ITACA crea el resultado; restaurar lo quita y devuelve la
    // DIASHORAST de antes.
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(tablas.string()) + " >" + Citar(salida)),
              0);
    const auto conSolucion = Instantanea(tablas);
    ASSERT_EQ(ejecutar("importar " + Citar(documento.string())), 0) << LeerFichero(salida);
    ASSERT_TRUE(fs::exists(raiz / "ResultadoHoravexinstituto.xml"));
    ASSERT_EQ(ejecutar("restaurar"), 0) << LeerFichero(salida);
    EXPECT_FALSE(fs::exists(raiz / "ResultadoHoravexinstituto.xml"));
    EXPECT_EQ(Instantanea(tablas), conSolucion);

    // La salida dice cada cosa por su nombre: el resultado, borrado y nunca
    // vuelto a poner; y la copia que guardó lo de justo antes.
    // En Windows la consola escribe los saltos de línea como \r\n.
    std::string texto = LeerFichero(salida);
    std::erase(texto, '\r');
    const std::string resultado = (raiz / "ResultadoHoravexinstituto.xml").string();
    const std::string copiaDeAntes = ListarCopias(tablas).back().nombre;
    EXPECT_NE(texto.find("\nvueltos a poner como estaban: DIASHORAST.DBF\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\nborrados, los creó aquella ejecución: " + resultado + "\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(resultado), texto.rfind(resultado)) << texto;
    EXPECT_NE(texto.find("se ha guardado como la copia de seguridad " + copiaDeAntes + " (molvaren-cli restaurar " +
                         copiaDeAntes + " lo vuelve a poner)"),
              std::string::npos)
        << texto;

    // Con esa copia vuelve el resultado, nombrado entre lo vuelto a poner.
    ASSERT_EQ(ejecutar("restaurar " + copiaDeAntes), 0) << LeerFichero(salida);
    EXPECT_TRUE(fs::exists(raiz / "ResultadoHoravexinstituto.xml"));
    EXPECT_NE(LeerFichero(salida).find(resultado), std::string::npos) << LeerFichero(salida);
    EXPECT_EQ(LeerFichero(salida).find("borrados"), std::string::npos) << LeerFichero(salida);
}

TEST(Copias, OrdenMalEscrita)
{
    CarpetaTemporal raiz;
    const std::string salida = (raiz / "salida.txt").string();
    EXPECT_EQ(EjecutarPrograma(Citar(MOLVAREN_CLI) + " copias sobra >" + Citar(salida) + " 2>&1"), 2);
    EXPECT_NE(LeerFichero(salida).find("Sobra el argumento: sobra"), std::string::npos) << LeerFichero(salida);
}

} // namespace
} // namespace molvaren::pruebas
