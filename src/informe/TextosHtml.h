#pragma once
// Los nombres del informe ya en UTF-8 y escapados, hechos una vez por
// código: las rejillas repiten el mismo profesor o la misma materia cientos
// de miles de veces y así cada vez es copiar bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "informe/NombresInforme.h"
#include "informe/Vocabulario.h"

namespace molvaren {

class TextosHtml {
public:
    TextosHtml(const Vocabulario& vocabulario, const NombresInforme& nombres);

    std::string_view Codigo(uint32_t numero) { return De(kCodigo, numero); }
    std::string_view Docente(uint32_t dni) { return De(kDocente, dni); }
    std::string_view Contenido(uint32_t codigo, bool ocupacion)
    {
        return De(ocupacion ? kOcupacion : kMateria, codigo);
    }

private:
    enum Tipo : uint8_t { kCodigo, kDocente, kMateria, kOcupacion, kTipos };
    std::string_view De(Tipo tipo, uint32_t numero)
    {
        uint32_t& i = indice_[tipo][numero];
        if (i == 0)
            i = Hacer(tipo, numero);
        return hechos_[i - 1];
    }
    uint32_t Hacer(Tipo tipo, uint32_t numero);

    const NombresInforme& nombres_;
    std::array<std::vector<uint32_t>, kTipos> indice_;   // número → hechos_ + 1 (0: sin hacer)
    std::deque<std::string> hechos_;   // no se mueven: las vistas siguen valiendo
};

} // namespace molvaren
