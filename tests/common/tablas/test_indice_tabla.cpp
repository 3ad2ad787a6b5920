// El índice por dentro, frente a un modelo: filas que entran y salen al azar
// y, tras cada cambio, cada clave da su primera fila y la siguiente a una
// cualquiera. Con pocas claves, las casillas van casi llenas: las cadenas
// de ocupadas dan la vuelta al final del vector y se quitan claves de en
// medio de ellas, que es donde un borrado mal hecho pierde una clave.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "apoyo/NombreCaso.h"
#include "common/tablas/FormatoRegistro.h"
#include "common/tablas/IndiceTabla.h"
#include "common/tablas/Registros.h"

namespace molvaren {
namespace {

struct CasoIndice {
    const char* nombre;
    unsigned claves;   // distintas
    int pasos;
};

class IndiceFrenteAModelo : public testing::TestWithParam<CasoIndice> {};

TEST_P(IndiceFrenteAModelo, CadaClaveDaSusFilasEnOrden)
{
    const CasoIndice& caso = GetParam();
    const FormatoRegistro formato(Disposicion{{"CLAVE", TipoCampo::Caracter, 6, 0}});
    Registros filas(formato.Largo());
    IndiceTabla indice(formato, {0});
    std::map<std::string, std::set<uint32_t>> modelo;
    std::vector<uint32_t> vivas;
    std::mt19937 azar(2026);
    const auto nombreClave = [](unsigned k) { return "K" + std::to_string(k); };

    for (int paso = 0; paso < caso.pasos; ++paso) {
        if (vivas.empty() || azar() % 2 == 0) {
            const std::string clave = nombreClave(static_cast<unsigned>(azar() % caso.claves));
            char* registro = filas.Anadir();
            std::memcpy(registro, formato.Blanco().data(), formato.Largo());
            formato[0].PonerTexto(registro, clave, "T");
            const auto fila = static_cast<uint32_t>(filas.Num() - 1);
            indice.Poner(registro, fila);
            modelo[clave].insert(fila);
            vivas.push_back(fila);
        } else {
            const size_t i = azar() % vivas.size();
            const uint32_t fila = vivas[i];
            vivas[i] = vivas.back();
            vivas.pop_back();
            indice.Quitar(filas[fila], fila);
            std::string auxiliar;
            modelo[std::string(formato[0].Texto(filas[fila], auxiliar))].erase(fila);
        }

        const auto desde = static_cast<uint32_t>(azar() % (filas.Num() + 1));
        for (unsigned k = 0; k < caso.claves; ++k) {
            const std::string clave = nombreClave(k);
            const std::string_view valor = clave;
            const std::set<uint32_t>& esperadas = modelo[clave];
            const auto primera = indice.Buscar(&valor, filas);
            ASSERT_EQ(primera.has_value(), !esperadas.empty()) << clave << ", paso " << paso;
            if (primera) {
                ASSERT_EQ(*primera, *esperadas.begin()) << clave << ", paso " << paso;
            }
            const auto siguiente = indice.Buscar(&valor, filas, desde);
            const auto esperada = esperadas.lower_bound(desde);
            ASSERT_EQ(siguiente.has_value(), esperada != esperadas.end()) << clave << ", paso " << paso;
            if (siguiente) {
                ASSERT_EQ(*siguiente, *esperada) << clave << ", paso " << paso;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Indice, IndiceFrenteAModelo,
    testing::Values(
        // Once claves caben en las 16 primeras casillas sin crecer: van casi
        // llenas todo el tiempo.
        CasoIndice{"CasillasCasiLlenas", 11, 20000},
        // Muchas claves: crece varias veces con filas dentro.
        CasoIndice{"CreceConFilasDentro", 400, 6000}),
    [](const testing::TestParamInfo<CasoIndice>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace molvaren
