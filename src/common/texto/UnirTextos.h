#pragma once
// "a, b, c": listas de nombres para los mensajes.
#include <string>
#include <vector>

namespace molvaren {

inline std::string UnirTextos(const std::vector<std::string>& textos, const std::string& separador = ", ")
{
    std::string r;
    for (const std::string& t : textos)
        r += (r.empty() ? "" : separador) + t;
    return r;
}

} // namespace molvaren
