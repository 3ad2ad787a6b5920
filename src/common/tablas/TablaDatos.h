#pragma once
// Interior de Tabla, compartido sólo por Tabla.cpp y FicheroDbf.cpp (el
// lector y el escritor llenan y recorren las filas sin pasar por la fila
// actual ni por la edición).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "common/tablas/Tabla.h"

namespace molvaren {

// Valor de una celda. monostate: nunca puesto. Cada tipo de campo usa una
// sola alternativa: texto (C, N, F, D, M y los desconocidos), entero (I, +),
// real (O; @ en milisegundos al modo de BDE), lógico (L).
using ValorCelda = std::variant<std::monostate, std::string, int64_t, double, bool>;

struct FilaTabla {
    std::vector<ValorCelda> celdas;
    bool borrada = false;
};

// Índice de búsqueda para una combinación de campos. Las filas con la misma
// clave forman un grupo, encadenado en orden de tabla; la tabla de huecos
// (direccionamiento abierto) lleva a la primera fila de cada grupo. Sin
// copias de las claves: se comparan leyendo las filas guardadas. Cuesta unos
// pocos bytes por fila, no un nodo y una cadena por clave.
struct IndiceTabla {
    struct Hueco {
        uint32_t resumen = 0;
        uint32_t primera = 0;   // fila + 1; 0 = hueco libre
    };
    std::vector<size_t> campos;
    std::vector<Hueco> huecos;      // tamaño potencia de dos
    size_t grupos = 0;
    // Por fila guardada (fila + 1; 0 = ninguna). La anterior de la primera
    // fila de un grupo es la última: añadir al final no recorre el grupo.
    std::vector<uint32_t> siguiente;
    std::vector<uint32_t> anterior;
    uint64_t usado = 0;             // operación de la última búsqueda
};

// Los primeros textos distintos de una columna (hasta kMaximo, de hasta
// kMaximoLargo bytes): las celdas que los llevan guardan sólo su número.
struct DiccionarioColumna {
    static constexpr size_t kMaximo = 112;
    static constexpr size_t kMaximoLargo = 64;
    std::vector<std::string> textos;
    std::array<uint8_t, 256> huecos{};   // número + 1; 0 libre
    // Quien lee un fichero fila a fila y tira cada fila no gana nada con él.
    bool activo = true;

    // Número del texto en el diccionario; si no está, lo añade cuando
    // `anadir` y cabe. -1 si no está.
    int Numero(std::string_view texto, bool anadir);
};

struct Tabla::Datos {
    std::string nombre;
    Disposicion campos;
    // Letra de tipo tal como venía en el fichero: para reescribir sin perder
    // los tipos que el programa no maneja.
    std::vector<char> tiposNativos;
    std::unordered_map<std::string, size_t> posicionCampo;   // nombre en mayúsculas
    std::vector<DiccionarioColumna> diccionarios;             // uno por campo

    // Filas guardadas (también las borradas sin empaquetar), codificadas
    // una tras otra en trozos de bytes de tamaño fijo: una tabla de filas
    // pequeñas no paga por fila lo que cuestan un vector y sus variantes, y
    // crecer no copia lo que ya hay. Ver Tabla.cpp.
    static constexpr unsigned kBitsTrozo = 20;
    static constexpr size_t kTamTrozo = size_t{1} << kBitsTrozo;
    std::vector<std::unique_ptr<char[]>> trozos;
    size_t usadoUltimo = kTamTrozo;     // bytes ocupados del último trozo
    std::vector<uint32_t> inicioFila;   // trozo << kBitsTrozo | posición
    std::vector<bool> borradas;
    size_t ocupado = 0;                 // bytes de filas en los trozos
    size_t desperdicio = 0;             // de ellos, los de filas ya reescritas
    size_t vivas = 0;
    static constexpr size_t kSinFila = static_cast<size_t>(-1);
    size_t actual = kSinFila;

    enum class Modo { Consulta, Alta, Edicion };
    Modo modo = Modo::Consulta;
    // En alta, la fila entera; en edición, sólo las celdas puestas (las
    // demás se leen de la fila guardada).
    FilaTabla edicion;
    std::vector<bool> puestas;

    bool modificada = false;
    // Por lista de campos normalizada. Son sólo para buscar deprisa: al
    // crear uno, los que llevan sin usarse tantas operaciones como media
    // tabla se sueltan (si hay más de kIndicesSinSoltar). Rehacer uno cuesta
    // lo que la tabla, y sólo pasa tras otras tantas operaciones: alternar
    // búsquedas nunca rehace índices en cada una.
    static constexpr size_t kIndicesSinSoltar = 2;
    std::map<std::string, IndiceTabla> indices;
    // Búsquedas, altas, ediciones, borrados y avances.
    uint64_t operaciones = 0;
    // Texto de campos de Localizar tal como llegó ("CLAVE;CPROF") -> su
    // índice, para no volver a resolver los nombres en cada búsqueda. Se
    // vacía con los índices.
    std::vector<std::pair<std::string, IndiceTabla*>> busquedas;
    int64_t siguienteAutoincremento = 1;
    // Último campo resuelto por nombre en cada casilla: los nombres llegan
    // casi siempre como literales, con la misma dirección.
    mutable std::array<std::pair<const char*, size_t>, 32> camposRecientes{};
    // Espacio de trabajo para codificar una fila.
    std::string auxiliar;
    // Dónde empieza cada celda de las dos últimas filas recorridas: leer
    // varios campos de una fila no la recorre entera cada vez. Se olvidan
    // en cuanto una fila cambia de bytes o de sitio.
    struct CeldasRecordadas {
        size_t fila = static_cast<size_t>(-1);
        std::vector<const char*> celdas;
    };
    mutable std::array<CeldasRecordadas, 2> recordadas;
    mutable size_t siguienteRecordada = 0;
    void OlvidarCeldas() const
    {
        for (auto& r : recordadas)
            r.fila = kSinFila;
    }

    void PrepararCampos();
    // Añade una fila ya leída de un fichero (sin tocar índices ni el estado).
    void AnadirFilaLeida(const FilaTabla& fila);

    size_t NumFilasGuardadas() const { return inicioFila.size(); }
    bool Borrada(size_t fila) const { return borradas[fila]; }
    const char* Fila(size_t fila) const
    {
        const uint32_t i = inicioFila[fila];
        return trozos[i >> kBitsTrozo].get() + (i & (kTamTrozo - 1));
    }
    ValorCelda CeldaDe(size_t fila, size_t campo) const;
    // Fila guardada entera, en `destino` (reutiliza su memoria).
    void LeerFila(size_t fila, FilaTabla& destino) const;
    // Añade al final una fila.
    void GuardarFila(const FilaTabla& fila);
    // Añade al final una fila ya codificada; devuelve dónde quedó.
    uint32_t GuardarCodificada(std::string_view bytes);
    void MarcarBorrada(size_t fila);
    // Quita las borradas; devuelve la nueva posición de `fila` (o kSinFila).
    size_t QuitarBorradas(size_t fila);
    // Sin ninguna fila guardada (no toca vivas, actual ni índices).
    void VaciarFilas();
    // Sitio para `filas` filas.
    void Reservar(size_t filas);
    // Rehace los trozos sin las filas reescritas (y sin las borradas si se
    // pide); devuelve la nueva posición de `fila`.
    size_t Rehacer(bool quitarBorradas, size_t fila);
    size_t LargoFila(size_t fila) const;
};

} // namespace molvaren
