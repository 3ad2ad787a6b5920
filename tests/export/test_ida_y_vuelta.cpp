// Ida y vuelta con el sustituto del anfitrión: conversión de la muestra,
// SOLUC colocada por el sustituto, exportación, y cada sesión del documento
// escrito comparada con la colocación de su fila.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../cli/EjecutarPrograma.h"
#include "PruebaExportacion.h"
#include "common/itaca/DocumentoItaca.h"
#include "common/programa/ModeloPlantillas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/Codificacion.h"
#include "conversion/EjecucionConversion.h"

namespace molvaren::pruebas {
namespace {

const std::filesystem::path Muestra = std::filesystem::path(MOLVAREN_RAIZ) / "samples" / "instituto.xml";

// Una tabla leída del disco, buscada por un campo.
class TablaLeida {
public:
    // Reads the whole table from nombre + ".DBF" in carpeta as soon as the object is built, so the
    // file must already exist.
    TablaLeida(const std::filesystem::path& carpeta, const std::string& nombre)
        : t_(LeerDbf(carpeta / (nombre + ".DBF"), nombre))
    {
    }
    // Positions the table on the row whose clave equals valor and returns campo from it; when no
    // row matches, it returns "<no está>" instead of an empty string, so an expected empty
    // attribute can't pass by accident.
    std::string Campo(const std::string& clave, const std::string& valor, const std::string& campo)
    {
        // El documento escrito va en UTF-8; las tablas, en Windows-1252.
        return t_.Localizar(clave, valor) ? Cp1252AUtf8(t_.LeerTexto(campo)) : "<no está>";
    }
    Tabla& Interna() { return t_; }

private:
    Tabla t_;
};

// Collects the attribute from every element at ruta into a set, converted to UTF-8. The checks
// below only test membership, so order and repeats don't matter.
std::set<std::string> Valores(const DocumentoItaca& doc, const char* ruta, const char* atributo)
{
    std::set<std::string> v;
    for (const ElementoItaca& e : doc.Seleccionar(ruta))
        v.insert(Cp1252AUtf8(LeerAtributo(e, atributo)));
    return v;
}

// Converts the sample, lets the host place SOLUC, exports, and then walks SOLUC alongside the
// written sessions, one by one in the same order.
TEST(IdaYVuelta, CadaSesionSigueASuColocacion)
{
    CarpetaTemporal carpeta;
    const std::filesystem::path ktemp = carpeta / "ktemp";
    const std::filesystem::path xml = carpeta / "instituto.xml";
    std::filesystem::create_directory(ktemp);
    std::filesystem::copy_file(Muestra, xml);

    // Ida: la conversión entera, con la primera plantilla.
    EstadoPrograma conversion;
    conversion.CarpetaTablas = ktemp;
    InteraccionGuionada ui;
    ui.fichero = xml;
    // The same callback answers both template requests, from conversion and later from export,
    // because ui is reused. The exported sessions should then name the template the conversion
    // chose, as checked below.
    ui.plantillas = [](const PeticionPlantillas& p) {
        ModeloPlantillas m(p);
        // Al exportar, el diálogo ya ofrece la plantilla de las tablas.
        m.Activar();
        return m.Resultado();
    };
    ASSERT_EQ(EjecutarConversion(conversion, ui).fin, FinEjecucion::Finalizada);
    // Read before the host runs, because --inventar may fill ASIGT itself. It decides whether the
    // final check against ITACA's own classes applies.
    const bool asigtDeLaConversion =
        ExisteTabla(ktemp, "ASIGT") && LeerDbf(ktemp / "ASIGT.DBF", "ASIGT").NumFilas() > 0;

    // El anfitrión coloca; si la conversión aún no llena ASIGT, el sustituto
    // se inventa las asignaciones.
    ASSERT_EQ(EjecutarPrograma(Citar(MOLVAREN_ANFITRION) + " --carpeta " + Citar(ktemp.string()) + " --inventar"), 0);

    // Vuelta.
    EstadoPrograma exportacion;
    exportacion.CarpetaTablas = ktemp;
    // Reuses ui, so the export sees the same document and template callback as the conversion.
    const ResultadoExportacion informe = EjecutarExportacion(exportacion, ui);
    ASSERT_EQ(informe.fin, FinEjecucion::Finalizada) << informe.error;
    EXPECT_EQ(exportacion.Elecciones.PlantillaElegida, conversion.Elecciones.PlantillaElegida);
    EXPECT_TRUE(informe.sesiones.omitidas.empty());

    const auto elementos = ElementosDe(LeerFichero(carpeta / "ResultadoHoravexinstituto.xml"));
    // Splits the written sessions by kind, keeping document order, so each list can be matched
    // against SOLUC rows in turn.
    std::vector<ElementoLeido> grupo, ocupacion;
    for (const ElementoLeido& e : elementos)
        if (e.nombre == "horario_grupo")
            grupo.push_back(e);
        else if (e.nombre == "horario_ocupacion")
            ocupacion.push_back(e);

    // Cada fila colocada de SOLUC, en orden, con su sesión.
    Tabla soluc = LeerDbf(ktemp / "SOLUC.DBF", "SOLUC");
    TablaLeida grupos(ktemp, "GRUPOST"), profes(ktemp, "PROFT"), aulas(ktemp, "AULAT"), nombres(ktemp, "ASIGNOMT");
    const std::vector<std::string>& lineas = exportacion.Elecciones.LineasSesion;
    const std::string letras = "LMXJVSD";
    // ig and io are cursors into grupo and ocupacion. colocadas counts the SOLUC rows that have
    // both a day and an hour.
    size_t ig = 0, io = 0, colocadas = 0;
    for (soluc.Primero(); !soluc.Fin(); soluc.Siguiente()) {
        const int64_t dia = soluc.LeerEntero("DIA").value_or(0);
        const int64_t hora = soluc.LeerEntero("HORA").value_or(0);
        // A day or hour of 0, or a missing one read as 0, means the row was never placed and gives
        // no session.
        if (dia == 0 || hora == 0)
            continue;
        ++colocadas;
        // A row whose ASIG equals its TAREA is an occupation and pairs with horario_ocupacion; any
        // other row pairs with horario_grupo.
        const bool tarea = soluc.LeerTexto("ASIG") == soluc.LeerTexto("TAREA");
        const std::vector<ElementoLeido>& lista = tarea ? ocupacion : grupo;
        size_t& i = tarea ? io : ig;
        // Stops here if SOLUC has more rows of this kind than the document has sessions, instead
        // of indexing past the end.
        ASSERT_LT(i, lista.size());
        const ElementoLeido& e = lista[i++];
        // hora is 1-based in LineasSesion: hour 1 uses lineas[0].
        ASSERT_LE(static_cast<size_t>(hora), lineas.size());
        const std::string& linea = lineas[static_cast<size_t>(hora) - 1];
        EXPECT_EQ(e.Valor("plantilla"), conversion.Elecciones.PlantillaElegida);
        // The day is 1-based over "LMXJVSD", so dia 3 gives "X".
        EXPECT_EQ(e.Valor("dia_semana"), std::string(1, letras[static_cast<size_t>(dia) - 1]));
        // The first two characters are parsed as a number, so a line starting with "03" expects
        // sesion_orden "3". The start and end times are the five characters at offsets 6 and 14.
        EXPECT_EQ(e.Valor("sesion_orden"), std::to_string(std::stoi(linea.substr(0, 2))));
        EXPECT_EQ(e.Valor("hora_desde"), linea.substr(6, 5));
        EXPECT_EQ(e.Valor("hora_hasta"), linea.substr(14, 5));
        const std::string prof = soluc.LeerTexto("PROF");
        EXPECT_EQ(e.Valor("docente"), profes.Campo("ABREV", prof, "DNI"));
        if (tarea) {
            EXPECT_EQ(e.Valor("ensenanza"), profes.Campo("ABREV", prof, "ENSENANZA"));
            EXPECT_EQ(e.Valor("ocupacion"), nombres.Campo("COD", soluc.LeerTexto("ASIG"), "ABREV_ITACA"));
        } else {
            const std::string g = soluc.LeerTexto("CODGRUPO");
            EXPECT_EQ(e.Valor("grupo"), grupos.Campo("ABREV", g, "CLAVE"));
            EXPECT_EQ(e.Valor("curso"), grupos.Campo("ABREV", g, "CLAVECURSO"));
            EXPECT_EQ(e.Valor("ensenanza"), grupos.Campo("ABREV", g, "ENSENANZA"));
            EXPECT_EQ(e.Valor("contenido"), nombres.Campo("COD", soluc.LeerTexto("ASIG"), "ABREV_ITACA"));
            const std::string aula = soluc.LeerTexto("AULA");
            // An empty AULA must give an empty attribute, not the "<no está>" a lookup would
            // return.
            EXPECT_EQ(e.Valor("aula"), aula.empty() ? "" : aulas.Campo("ABREV", aula, "ABREV_ITACA"));
            EXPECT_EQ(e.Valor("idioma"), "");
        }
    }
    // Both cursors must end exactly at the list sizes, so no session is left over without a
    // matching SOLUC row.
    EXPECT_EQ(ig, grupo.size());
    EXPECT_EQ(io, ocupacion.size());
    // Guards against a result too small to prove anything.
    EXPECT_GT(grupo.size(), 100u);
    EXPECT_EQ(informe.sesiones.grupo + informe.sesiones.ocupacion, colocadas);

    // Y los códigos escritos son los de ITACA del documento de partida.
    const DocumentoItaca doc = DocumentoItaca::Cargar(xml);
    const auto codigosGrupo = Valores(doc, "/centro/grupos/grupo", "codigo");
    const auto contenidos = Valores(doc, "/centro/contenidos/contenido", "codigo");
    const auto docentes = Valores(doc, "/centro/docentes/docente", "documento");
    const auto ocupaciones = Valores(doc, "/centro/ocupaciones/ocupacion", "codigo");
    for (const ElementoLeido& e : grupo) {
        EXPECT_TRUE(codigosGrupo.count(e.Valor("grupo"))) << e.Valor("grupo");
        EXPECT_TRUE(contenidos.count(e.Valor("contenido"))) << e.Valor("contenido");
        // Group sessions may have no teacher. Occupations, below, must always name a known one.
        EXPECT_TRUE(e.Valor("docente").empty() || docentes.count(e.Valor("docente"))) << e.Valor("docente");
    }
    for (const ElementoLeido& e : ocupacion) {
        EXPECT_TRUE(docentes.count(e.Valor("docente"))) << e.Valor("docente");
        EXPECT_TRUE(ocupaciones.count(e.Valor("ocupacion"))) << e.Valor("ocupacion");
    }

    // Con la conversión completa (ASIGT llena desde los horarios del
    // documento), cada clase devuelta es una clase que ITACA ya tenía.
    if (asigtDeLaConversion) {
        // Holds only the (grupo, contenido, docente) triples from the chosen template, so a class
        // taken from another template doesn't count as known.
        std::set<std::tuple<std::string, std::string, std::string>> deItaca;
        for (const ElementoItaca& h : doc.Seleccionar("/centro/horarios_grupo/horario_grupo"))
            if (LeerAtributo(h, "plantilla") == conversion.Elecciones.PlantillaElegida)
                deItaca.emplace(Cp1252AUtf8(LeerAtributo(h, "grupo")), Cp1252AUtf8(LeerAtributo(h, "contenido")),
                                Cp1252AUtf8(LeerAtributo(h, "docente")));
        for (const ElementoLeido& e : grupo)
            EXPECT_TRUE(deItaca.count({e.Valor("grupo"), e.Valor("contenido"), e.Valor("docente")}))
                << e.Valor("grupo") << " " << e.Valor("contenido") << " " << e.Valor("docente");
    }
}

} // namespace
} // namespace molvaren::pruebas
