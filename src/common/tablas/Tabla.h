#pragma once
// Una tabla dBase en memoria: filas en orden de alta, fila actual, búsqueda
// indexada. Imita lo que la conversión espera del motor de tablas:
// - el texto se guarda cortado al ancho del campo, sin aviso;
// - se lee sin los blancos de relleno del final;
// - un campo nunca puesto se lee vacío (carácter) o "sin valor" (números,
//   lógicos);
// - Localizar compara valores enteros, exactos, distinguiendo mayúsculas, y
//   deja actual la primera fila que coincide en orden de tabla;
// - Borrar deja actual la fila siguiente; Empaquetar quita las borradas.
// Cada fila se guarda como los bytes de su registro de nivel 7 (ver
// Nivel7.h): un campo es un desplazamiento y un ancho, y su valor se
// descodifica al leerlo. Una fila leída de un fichero de nivel 7 se guarda
// tal como venía, y se escribe igual.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/tablas/Disposiciones.h"
#include "common/tablas/FormatoRegistro.h"
#include "common/tablas/VistaRegistro.h"

namespace molvaren {

class Tabla {
public:
    // nombre: el de la tabla en mayúsculas sin extensión ("PROFT"), para los
    // mensajes de error. tiposNativos: la letra de tipo de cada campo tal
    // como venía en el fichero, para reescribirlo sin perder los tipos que
    // el programa no maneja; vacío, la de su TipoCampo.
    Tabla(std::string nombre, Disposicion campos, std::vector<char> tiposNativos = {});
    ~Tabla();
    Tabla(Tabla&&) noexcept;
    Tabla& operator=(Tabla&&) noexcept;
    Tabla(const Tabla&) = delete;
    Tabla& operator=(const Tabla&) = delete;

    const std::string& Nombre() const;
    const Disposicion& Campos() const;
    bool TieneCampo(std::string_view campo) const;

    // Filas vivas (sin las borradas aún no empaquetadas).
    size_t NumFilas() const;

    // Recorrido.
    void Primero();
    void Siguiente();
    bool Fin() const;          // verdadero cuando no hay fila actual
    // Número de registro (posición en el fichero, desde 1) de la fila actual.
    int NumRegistro() const;

    // Alta: añade una fila vacía al final y la deja actual y en edición.
    void Anadir();
    // Edición de la fila actual.
    void Editar();
    // Confirma la fila en edición (alta o edición).
    void Grabar();
    // Borra la fila actual; pasa a ser actual la siguiente.
    void Borrar();
    // Quita para siempre las filas borradas.
    void Empaquetar();

    // Búsqueda. campos: "CAMPO" o "CAMPO1;CAMPO2"; valores en el mismo orden.
    bool Localizar(std::string_view campos, const std::vector<std::string>& valores);
    bool Localizar(std::string_view campos, std::initializer_list<std::string_view> valores);
    bool Localizar(std::string_view campo, const std::string& valor);
    // Como Localizar, pero sólo entre las filas que van después de la actual:
    // la siguiente con esa clave.
    bool LocalizarDespues(std::string_view campos, std::initializer_list<std::string_view> valores);

    // Lectura de la fila actual (o de la que está en edición).
    // LeerTexto de un campo numérico o lógico da su forma de texto: entero en
    // decimal, real con el decimal más corto sin exponente ("4" para 4.0),
    // lógico "T" o "F"; sin valor, "". Sin fila actual, todo se lee vacío.
    std::string LeerTexto(std::string_view campo) const;
    std::optional<int64_t> LeerEntero(std::string_view campo) const;
    std::optional<double> LeerFlotante(std::string_view campo) const;
    std::optional<bool> LeerLogico(std::string_view campo) const;
    // Un campo buscado una sola vez por su nombre, para leerlo en muchas
    // filas (ErrorMolvaren si la tabla no lo tiene).
    using Columna = ColumnaRegistro;
    Columna ColumnaDe(std::string_view campo) const;
    std::string LeerTexto(Columna campo) const;
    std::optional<int64_t> LeerEntero(Columna campo) const;
    std::optional<double> LeerFlotante(Columna campo) const;

    // Escritura en la fila en edición (Anadir o Editar antes).
    void PonerTexto(std::string_view campo, std::string_view valor);
    void PonerEntero(std::string_view campo, int64_t valor);
    void PonerFlotante(std::string_view campo, double valor);
    void PonerLogico(std::string_view campo, bool valor);

    // Hubo cambios desde que se cargó o creó (para escribir sólo lo tocado).
    bool Modificada() const;
    // Lo que hay es lo que está en el fichero (recién leída o escrita).
    void DarPorGuardada();

    // Para leer y escribir ficheros (FicheroDbf), sin fila actual ni edición.
    // Añade al final una fila leída: su registro entero (Formato().Largo()
    // bytes, la marca de borrado la primera), copiado tal cual.
    void AnadirRegistro(const char* registro);
    // Quita todas las filas, también las borradas.
    void Vaciar();
    // Filas guardadas, contando las borradas aún no empaquetadas.
    size_t NumFilasGuardadas() const;
    // El registro de una fila guardada (desde 0): la marca de borrado ('*' o
    // blanco) y cada campo en Formato()[i].Desplazamiento().
    const char* Registro(size_t fila) const;
    const FormatoRegistro& Formato() const;
    const std::vector<char>& TiposNativos() const;
    int64_t SiguienteAutoincremento() const;
    // El próximo autoincremento no será menor que `siguiente`.
    void SubirAutoincremento(int64_t siguiente);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

} // namespace molvaren
