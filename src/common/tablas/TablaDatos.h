#pragma once
// Interior de Tabla, compartido sólo por Tabla.cpp y FicheroDbf.cpp (el
// lector y el escritor llenan y recorren las filas sin pasar por la fila
// actual ni por la edición).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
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

// Índice de búsqueda para una combinación de campos: clave -> filas que la
// tienen, en orden de tabla y sin las borradas.
struct IndiceTabla {
    std::vector<size_t> campos;
    std::unordered_map<std::string, std::vector<size_t>> filas;
};

struct Tabla::Datos {
    std::string nombre;
    Disposicion campos;
    // Letra de tipo tal como venía en el fichero: para reescribir sin perder
    // los tipos que el programa no maneja.
    std::vector<char> tiposNativos;
    std::unordered_map<std::string, size_t> posicionCampo;   // nombre en mayúsculas

    // Filas guardadas (también las borradas sin empaquetar), codificadas
    // una tras otra en un solo bloque de bytes: una tabla de filas pequeñas
    // no paga por fila lo que cuestan un vector y sus variantes (una tabla
    // de filas de 2 bytes costaba 40 veces su tamaño). Ver Tabla.cpp.
    std::string bloque;
    std::vector<uint32_t> inicioFila;   // posición de cada fila en el bloque
    std::vector<bool> borradas;
    size_t desperdicio = 0;             // bytes del bloque de filas ya reescritas
    size_t vivas = 0;
    static constexpr size_t kSinFila = static_cast<size_t>(-1);
    size_t actual = kSinFila;

    enum class Modo { Consulta, Alta, Edicion };
    Modo modo = Modo::Consulta;
    FilaTabla edicion;

    bool modificada = false;
    std::map<std::string, IndiceTabla> indices;   // por lista de campos normalizada
    // Texto de campos de Localizar tal como llegó ("CLAVE;CPROF") -> su
    // índice, para no volver a resolver los nombres en cada búsqueda. Se
    // vacía con los índices.
    std::vector<std::pair<std::string, IndiceTabla*>> busquedas;
    int64_t siguienteAutoincremento = 1;

    void PrepararCampos();
    // Añade una fila ya leída de un fichero (sin tocar índices ni el estado).
    void AnadirFilaLeida(const FilaTabla& fila);

    size_t NumFilasGuardadas() const { return inicioFila.size(); }
    bool Borrada(size_t fila) const { return borradas[fila]; }
    ValorCelda CeldaDe(size_t fila, size_t campo) const;
    // Fila guardada entera, en `destino` (reutiliza su memoria).
    void LeerFila(size_t fila, FilaTabla& destino) const;
    // Añade al final o sustituye una fila guardada.
    void GuardarFila(const FilaTabla& fila);
    void SustituirFila(size_t fila, const FilaTabla& nueva);
    void MarcarBorrada(size_t fila);
    // Quita las borradas; devuelve la nueva posición de `fila` (o kSinFila).
    size_t QuitarBorradas(size_t fila);
    // Sin ninguna fila guardada (no toca vivas, actual ni índices).
    void VaciarFilas()
    {
        bloque.clear();
        inicioFila.clear();
        borradas.clear();
        desperdicio = 0;
    }
    // Sitio para `filas` filas que ocupan a lo sumo `bytes` codificadas.
    void Reservar(size_t filas, size_t bytes);

private:
    size_t LargoFila(size_t fila) const;
    size_t Rehacer(bool quitarBorradas, size_t fila);
public:
};

} // namespace molvaren
