#pragma once
// El mensaje para el usuario de un error que ha parado una ejecución: los
// del programa ya van en español; los de la biblioteca estándar se dicen en
// español también, sin su texto en inglés.
#include <exception>
#include <string>

namespace molvaren {

std::string MensajeExcepcion(const std::exception& e);

} // namespace molvaren
