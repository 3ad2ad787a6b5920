/*
 * Builds each name's escaped UTF-8 text lazily, on first use; one index per kind is sized to the
 * vocabulary, where 0 means not built yet.
 */
#include "informe/TextosHtml.h"

#include "informe/SalidaHtml.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

TextosHtml::TextosHtml(const Vocabulario& vocabulario, const NombresInforme& nombres) : nombres_(nombres)
{
    for (auto& v : indice_)
        v.assign(vocabulario.Cuantos(), 0);
}

uint32_t TextosHtml::Hacer(Tipo tipo, uint32_t numero)
{
    const std::string& cp1252 = tipo == kCodigo    ? nombres_.Codigo(numero)
                                : tipo == kDocente ? nombres_.Docente(numero)
                                                   : nombres_.Contenido(numero, tipo == kOcupacion);
    hechos_.push_back(EscaparHtml(Cp1252AUtf8(cp1252)));
    // Returns the position plus one, which keeps 0 free for "not built".
    return static_cast<uint32_t>(hechos_.size());
}

} // namespace molvaren
