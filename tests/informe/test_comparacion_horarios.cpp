// Cómo se emparejan las sesiones del horario nuevo con las del que tiene
// ITACA: cada sesión cuenta una sola vez, y sólo lo que de verdad cambia de
// hora se cuenta como cambiado de hora.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "common/itaca/DocumentoItaca.h"
#include "informe/AnalisisInforme.h"

namespace molvaren::pruebas {
namespace {

// Una sesión de grupo o de ocupación en pocas letras: "G1A|L|1|MAT|DNI1|A1"
// o "OC|L|1|GUARD|DNI1".
std::string Sesiones(const std::vector<std::string>& sesiones)
{
    std::string x;
    std::string grupo, ocup;
    for (const std::string& s : sesiones) {
        std::vector<std::string> p;
        size_t i = 0;
        for (size_t j; (j = s.find('|', i)) != std::string::npos; i = j + 1)
            p.push_back(s.substr(i, j - i));
        p.push_back(s.substr(i));
        if (p[0] == "OC")
            ocup += "<horario_ocupacion plantilla=\"M\" dia_semana=\"" + p[1] + "\" sesion_orden=\"" + p[2] +
                    "\" ocupacion=\"" + p[3] + "\" docente=\"" + p[4] + "\"/>";
        else
            grupo += "<horario_grupo plantilla=\"M\" grupo=\"" + p[0] + "\" dia_semana=\"" + p[1] +
                     "\" sesion_orden=\"" + p[2] + "\" contenido=\"" + p[3] + "\" docente=\"" + p[4] +
                     "\" aula=\"" + p[5] + "\"/>";
    }
    return "<horarios_grupo>" + grupo + "</horarios_grupo><horarios_ocupaciones>" + ocup + "</horarios_ocupaciones>";
}

struct CasoComparacion {
    const char* nombre;
    std::vector<std::string> anterior, nuevo;
    // iguales, nuevas, quitadas, de hora, de aula
    std::vector<size_t> cuentas;
};

void PrintTo(const CasoComparacion& c, std::ostream* os)
{
    *os << c.nombre;
}

class Comparacion : public ::testing::TestWithParam<CasoComparacion> {};

TEST_P(Comparacion, Cuentas)
{
    const CasoComparacion& c = GetParam();
    CarpetaTemporal carpeta;
    EscribirFichero(carpeta / "a.xml", "<centro codigo=\"1\">" + Sesiones(c.anterior) + "</centro>");
    EscribirFichero(carpeta / "n.xml", "<centro codigo=\"1\">" + Sesiones(c.nuevo) + "</centro>");
    const DocumentoItaca anterior = DocumentoItaca::Cargar(carpeta / "a.xml");
    const DocumentoItaca nuevo = DocumentoItaca::Cargar(carpeta / "n.xml");
    const auto a = AnalizarHorario(nuevo, &anterior, nullptr);
    ASSERT_TRUE(a->comparacion);
    const CuentaCambios& t = a->comparacion->total;
    EXPECT_EQ((std::vector<size_t>{t.iguales, t.nuevas, t.quitadas, t.otraHora, t.otraAula}), c.cuentas);
}

INSTANTIATE_TEST_SUITE_P(
    Informe, Comparacion,
    ::testing::Values(
        CasoComparacion{"Iguales", {"G1|L|1|MAT|D1|A1", "G1|M|2|LEN|D2|A1"}, {"G1|M|2|LEN|D2|A1", "G1|L|1|MAT|D1|A1"},
                        {2, 0, 0, 0, 0}},
        CasoComparacion{"OtraHora", {"G1|L|1|MAT|D1|A1"}, {"G1|X|4|MAT|D1|A2"}, {0, 0, 0, 1, 0}},
        // A la misma hora en otra aula no es otra hora.
        CasoComparacion{"SoloOtraAula", {"G1|L|1|MAT|D1|A1"}, {"G1|L|1|MAT|D1|A2"}, {0, 0, 0, 0, 1}},
        // Otro profesor es otra clase: una quitada y una nueva.
        CasoComparacion{"OtroProfesor", {"G1|L|1|MAT|D1|A1"}, {"G1|L|1|MAT|D2|A1"}, {0, 1, 1, 0, 0}},
        CasoComparacion{"OtroGrupo", {"G1|L|1|MAT|D1|A1"}, {"G2|M|1|MAT|D1|A1"}, {0, 1, 1, 0, 0}},
        // Cada sesión se empareja una vez: dos iguales antes y una ahora.
        CasoComparacion{"RepetidaSeQuitaUna", {"G1|L|1|MAT|D1|A1", "G1|L|1|MAT|D1|A1"}, {"G1|L|1|MAT|D1|A1"},
                        {1, 0, 1, 0, 0}},
        // La que sigue en su sitio no se toma por la movida.
        CasoComparacion{"UnaSeQuedaOtraSeMueve", {"G1|L|1|MAT|D1|A1", "G1|L|2|MAT|D1|A1"},
                        {"G1|L|2|MAT|D1|A1", "G1|V|4|MAT|D1|A1"}, {1, 0, 0, 1, 0}},
        CasoComparacion{"OcupacionMovida", {"OC|L|1|GUARD|D1"}, {"OC|J|2|GUARD|D1"}, {0, 0, 0, 1, 0}},
        // Una ocupación y una clase con el mismo código no son la misma sesión.
        CasoComparacion{"OcupacionNoEsClase", {"OC|L|1|MAT|D1"}, {"|L|1|MAT|D1|"}, {0, 1, 1, 0, 0}},
        CasoComparacion{"TodoNuevo", {}, {"G1|L|1|MAT|D1|A1"}, {0, 1, 0, 0, 0}},
        CasoComparacion{"TodoQuitado", {"G1|L|1|MAT|D1|A1"}, {}, {0, 0, 1, 0, 0}}),
    [](const ::testing::TestParamInfo<CasoComparacion>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren::pruebas
