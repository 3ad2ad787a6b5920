#pragma once
// Lectura de los campos de un registro de nivel 7 que no es suyo: el de la
// fila actual de una tabla o el de una fila de un fichero leído fila a fila.
// Lee con las mismas reglas que Tabla (ver Tabla.h) y vale mientras los
// bytes del registro sigan donde estaban.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/tablas/FormatoRegistro.h"

namespace molvaren {

// Un campo buscado una sola vez por su nombre, para leerlo en muchas filas.
struct ColumnaRegistro {
    size_t posicion;
};

class VistaRegistro {
public:
    // tabla: su nombre, para los mensajes de error.
    VistaRegistro(const FormatoRegistro& formato, const char* registro, const std::string& tabla)
        : formato_(&formato), registro_(registro), tabla_(&tabla)
    {
    }

    bool TieneCampo(std::string_view campo) const { return formato_->Posicion(campo).has_value(); }
    // ErrorMolvaren si no tiene ese campo.
    ColumnaRegistro ColumnaDe(std::string_view campo) const;

    std::string LeerTexto(std::string_view campo) const { return LeerTexto(ColumnaDe(campo)); }
    std::optional<int64_t> LeerEntero(std::string_view campo) const { return LeerEntero(ColumnaDe(campo)); }
    std::optional<double> LeerFlotante(std::string_view campo) const { return LeerFlotante(ColumnaDe(campo)); }
    std::optional<bool> LeerLogico(std::string_view campo) const { return LeerLogico(ColumnaDe(campo)); }
    std::string LeerTexto(ColumnaRegistro campo) const;
    std::optional<int64_t> LeerEntero(ColumnaRegistro campo) const;
    std::optional<double> LeerFlotante(ColumnaRegistro campo) const;
    std::optional<bool> LeerLogico(ColumnaRegistro campo) const;

private:
    const FormatoRegistro* formato_;
    const char* registro_;
    const std::string* tabla_;
};

} // namespace molvaren
