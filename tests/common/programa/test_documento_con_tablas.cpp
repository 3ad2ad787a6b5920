// El documento resultado y las tablas en la misma confirmación: los dos o
// ninguno, con un fallo en cada operación de fichero.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "apoyo/Ficheros.h"
#include "common/ficheros/Confirmacion.h"
#include "apoyo/FallosInyectados.h"
#include "common/itaca/XmlSalidaAtomica.h"
#include "common/tablas/BaseTablas.h"

namespace molvaren::pruebas {
namespace {

namespace fs = std::filesystem;
using Foto = std::map<std::string, std::string>;

// The starting state is a DIASHORAST table with one empty row and an old document "<viejo/>".
// Every run is compared against this state or against the state after a full export.
class DocumentoConTablas : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(tablas);
        fs::create_directory(docs);
        BaseTablas base(tablas);
        base.Recrear("DIASHORAST").Anadir();
        base.Confirmar();
        EscribirFichero(docs / "ResultadoHoravexdoc.xml", "<viejo/>");
    }

    // Como la exportación: el documento a su temporal, la rejilla rehecha,
    // y los dos juntos.
    void Exportar()
    {
        BaseTablas base(tablas);
        // The document goes to its temporary and the table is rebuilt with a row "NUEVA".
        // ConfirmarTambien ties the document to the tables' commit, so Confirmar puts both in
        // place together.
        XmlSalidaAtomica salida(docs / "ResultadoHoravexdoc.xml", "");
        salida.Escribir("<centro/>");
        Tabla& t = base.Recrear("DIASHORAST");
        t.Anadir();
        t.PonerTexto("DIHO", "NUEVA");
        t.Grabar();
        base.ConfirmarTambien(docs / "ResultadoHoravexdoc.xml", salida.Terminar(), "el documento");
        base.Confirmar();
    }

    // Each entry is keyed by folder and name so both folders fit in one map. Names in docs that
    // start with a dot are left out of the comparison.
    Foto Todo()
    {
        Foto r;
        for (const auto& [n, b] : Instantanea(tablas))
            r["KTEMP/" + n] = b;
        for (const auto& [n, b] : Instantanea(docs))
            if (n[0] != '.')
                r["docs/" + n] = b;
        return r;
    }

    CarpetaTemporal raiz;
    fs::path tablas = raiz / "KTEMP";
    fs::path docs = raiz / "docs";
};

TEST_F(DocumentoConTablas, LosDosONinguno)
{
    const Foto antes = Todo();
    CarpetaTemporal copia;
    // fs::copy crea la carpeta de destino; la de MinGW falla si ya existe.
    fs::remove(copia.Ruta());
    // The copy keeps the starting state, so every faulty run below can begin from the same files.
    fs::copy(raiz.Ruta(), copia.Ruta(), fs::copy_options::recursive);
    // Arming with 0 lets the export finish, and Contadas then gives how many file operations it
    // took, which sets the range of k.
    FallosInyectados::Armar(0);
    Exportar();
    const std::size_t operaciones = FallosInyectados::Contadas();
    FallosInyectados::Desarmar();
    const Foto despues = Todo();
    ASSERT_EQ(despues.at("docs/ResultadoHoravexdoc.xml"), "<centro/>");
    ASSERT_NE(despues.at("KTEMP/DIASHORAST.DBF"), antes.at("KTEMP/DIASHORAST.DBF"));

    // Each operation k fails either alone or together with all operations after it, and the folder
    // is restored before every run.
    for (bool siguientes : {false, true})
        for (std::size_t k = 1; k <= operaciones; ++k) {
            SCOPED_TRACE("operación " + std::to_string(k) + (siguientes ? " y siguientes" : ""));
            fs::remove_all(raiz.Ruta());
            fs::copy(copia.Ruta(), raiz.Ruta(), fs::copy_options::recursive);
            bool fallo = false;
            FallosInyectados::Armar(k, siguientes);
            try {
                Exportar();
            } catch (const ErrorMolvaren&) {
                fallo = true;
            }
            FallosInyectados::Desarmar();
            // A commit left half done must be repairable before the state can be compared.
            if (HayConfirmacionPendiente(tablas)) {
                EXPECT_TRUE(ArreglarCarpetaTablas(tablas).has_value());
            }
            // The result is never a mix of old and new. When an error was thrown it is the old
            // state; when none was thrown it is the full export.
            EXPECT_EQ(Todo(), fallo ? antes : despues);
        }
}

} // namespace
} // namespace molvaren::pruebas
