#pragma once
// Un campo del registro de una tabla en memoria: dónde empieza, cuánto mide y
// cómo pasa un valor a sus bytes y de ellos, con las conversiones entre tipos
// que la tabla admite. Los bytes son los de una fila de nivel 7 (Nivel7.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/tablas/Disposiciones.h"

namespace molvaren {

// Valor de un campo. monostate: sin valor. Cada tipo de campo usa una sola
// alternativa: texto (C, N, F, D, M y los desconocidos), entero (I, +), real
// (O; @ en milisegundos al modo de BDE), lógico (L).
using ValorCelda = std::variant<std::monostate, std::string, int64_t, double, bool>;

class CampoRegistro {
public:
    CampoRegistro(DefCampo def, size_t desplazamiento);

    const DefCampo& Def() const { return def_; }
    size_t Desplazamiento() const { return desplazamiento_; }
    size_t Ancho() const { return ancho_; }

    void Vaciar(char* registro) const;
    bool SinValor(const char* registro) const;
    ValorCelda Valor(const char* registro) const;
    // La forma de texto de Tabla::LeerTexto. El texto guardado no se copia:
    // la vista vale mientras no cambie el registro (o `auxiliar`).
    std::string_view Texto(const char* registro, std::string& auxiliar) const;
    // Guarda un valor de la alternativa de su tipo (cualquier otra, sin
    // valor); el texto, cortado al ancho.
    void Poner(char* registro, const ValorCelda& valor) const;

    // Lectura y escritura con las conversiones de la tabla. Los errores
    // llevan el nombre de la tabla.
    std::optional<int64_t> LeerEntero(const char* registro, const std::string& tabla) const;
    std::optional<double> LeerFlotante(const char* registro, const std::string& tabla) const;
    std::optional<bool> LeerLogico(const char* registro, const std::string& tabla) const;
    void PonerTexto(char* registro, std::string_view valor, const std::string& tabla) const;
    void PonerEntero(char* registro, int64_t valor, const std::string& tabla) const;
    void PonerFlotante(char* registro, double valor, const std::string& tabla) const;
    void PonerLogico(char* registro, bool valor, const std::string& tabla) const;

private:
    // Texto tal cual, cortado al ancho (los números en texto, a la derecha).
    void PonerBytes(char* registro, std::string_view texto) const;

    DefCampo def_;
    size_t desplazamiento_;
    size_t ancho_;
};

} // namespace molvaren
