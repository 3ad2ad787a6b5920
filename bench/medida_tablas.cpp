// Medida del motor de tablas: 50 000 altas y 100 000 búsquedas por dos
// campos, como las de los horarios en un centro grande; después, escritura y
// lectura del fichero. Y las mismas búsquedas con y sin índice en tablas de
// varios tamaños: sin él, cada búsqueda recorre las filas y compara los dos
// campos, como haría Localizar sin IndiceTabla.
//
// Orden: build/bench/medida_tablas (compilación RelWithDebInfo). Medido en
// la máquina compartida de 2 núcleos, con carga de otras compilaciones
// (microsegundos de procesador por búsqueda, la mejor de tres pasadas):
//
//   filas   con índice   sin índice
//     500       0,13         2,8
//    2000       0,11         9,0
//   10000       0,17        45
//   50000       0,44       223
//
// Con índice, el tiempo incluye hacerlo en la primera búsqueda. Las tablas
// de trabajo de un documento de 1 MB ya tienen 2 181 filas (ASIGT), y la
// conversión busca en ellas miles de veces: el índice gana de 20 a 500
// veces y se queda.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/tablas/Disposiciones.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"

using namespace molvaren;
using Reloj = std::chrono::steady_clock;

namespace {
double Segundos(Reloj::time_point desde)
{
    return std::chrono::duration<double>(Reloj::now() - desde).count();
}

Tabla Llena(int filas)
{
    Tabla t("ASIGT", DisposicionDe("ASIGT"));
    for (int i = 0; i < filas; ++i) {
        t.Anadir();
        t.PonerTexto("CPROF", "P" + std::to_string(i % 700));
        t.PonerTexto("ASIG_ITACA", "A" + std::to_string(i));
        t.PonerTexto("CLAVE", "G" + std::to_string(i % 900));
        t.PonerFlotante("HORAS", 4);
        t.Grabar();
    }
    return t;
}

// La búsqueda sin índice: las filas en orden, la primera viva que coincide.
std::optional<size_t> Recorriendo(const Tabla& t, size_t c1, size_t c2, std::string_view v1, std::string_view v2)
{
    const FormatoRegistro& f = t.Formato();
    std::string auxiliar;
    for (size_t i = 0; i < t.NumFilasGuardadas(); ++i) {
        const char* r = t.Registro(i);
        if (r[0] != '*' && f[c1].Texto(r, auxiliar) == v1 && f[c2].Texto(r, auxiliar) == v2)
            return i;
    }
    return std::nullopt;
}

// Microsegundos de procesador por búsqueda de `n` búsquedas (algunas
// fallan) en una tabla de `filas` filas, con el índice de Localizar o
// recorriendo. De procesador y no de reloj: en una máquina compartida el
// reloj cuenta también lo que esperan.
double MicrosPorBusqueda(int filas, int n, bool conIndice)
{
    Tabla t = Llena(filas);
    const size_t cprof = *t.Formato().Posicion("CPROF");
    const size_t asig = *t.Formato().Posicion("ASIG_ITACA");
    std::mt19937 azar(1);
    int halladas = 0;
    const std::clock_t inicio = std::clock();
    for (int i = 0; i < n; ++i) {
        const int k = static_cast<int>(azar() % static_cast<unsigned>(filas + filas / 10));
        const std::string p = "P" + std::to_string(k % 700);
        const std::string a = "A" + std::to_string(k);
        if (conIndice ? t.Localizar("CPROF;ASIG_ITACA", {std::string_view(p), std::string_view(a)}) : Recorriendo(t, cprof, asig, p, a).has_value())
            ++halladas;
    }
    const double s = static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
    static volatile int sumidero;   // que las búsquedas no se quiten al optimizar
    sumidero = halladas;
    return s * 1e6 / n;
}
} // namespace

int main()
{
    constexpr int kFilas = 50000;
    constexpr int kBusquedas = 100000;

    auto inicio = Reloj::now();
    Tabla t = Llena(kFilas);
    std::printf("altas:      %6d filas     %8.3f s\n", kFilas, Segundos(inicio));

    std::mt19937 azar(1);
    int halladas = 0;
    inicio = Reloj::now();
    for (int i = 0; i < kBusquedas; ++i) {
        const int n = static_cast<int>(azar() % (kFilas + kFilas / 10));   // algunas fallan
        if (t.Localizar("CPROF;ASIG_ITACA",
                        std::vector<std::string>{"P" + std::to_string(n % 700), "A" + std::to_string(n)}))
            ++halladas;
    }
    std::printf("búsquedas: %6d (%d halladas) %8.3f s\n", kBusquedas, halladas, Segundos(inicio));

    const auto fichero = std::filesystem::temp_directory_path() / "MEDIDA_ASIGT.DBF";
    inicio = Reloj::now();
    EscribirDbf(t, fichero);
    std::printf("escritura:  %8.3f s\n", Segundos(inicio));
    inicio = Reloj::now();
    Tabla leida = LeerDbf(fichero, "ASIGT");
    std::printf("lectura:    %6zu filas     %8.3f s\n", leida.NumFilas(), Segundos(inicio));
    std::filesystem::remove(fichero);

    // Sin índice se hacen menos búsquedas: las filas recorridas, unos 2·10^8.
    std::printf("\n  filas   con índice (µs/búsqueda)   sin índice (µs/búsqueda)\n");
    for (int filas : {500, 2000, 10000, 50000}) {
        const double con = MicrosPorBusqueda(filas, kBusquedas, true);
        const double sin = MicrosPorBusqueda(filas, std::max(200, 200000000 / filas / 2), false);
        std::printf("%7d   %12.2f               %12.2f\n", filas, con, sin);
    }
    return 0;
}
