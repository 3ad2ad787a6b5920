#pragma once
// Los casos de una tabla se nombran por su campo `nombre` en los mensajes de
// gtest y en la lista de ctest. gtest busca PrintTo por ADL en el espacio de
// nombres del caso: cada fichero lo trae al suyo con
//     using apoyo::PrintTo;
#include <ostream>

namespace apoyo {

template <class Caso>
    requires requires(const Caso& c) { c.nombre; }
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nombre;
}

} // namespace apoyo
