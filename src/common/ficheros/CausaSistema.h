#pragma once
// La causa de un error del sistema, en español, corta y sin punto final
// ("permiso denegado"), para ponerla detrás de lo que no se pudo hacer. El
// texto del sistema sale en inglés en muchas máquinas y no se mezcla con los
// mensajes del programa.
#include <string>

#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

// La clase de error de un código del sistema (en uso, disco lleno...).
TipoError TipoErrorSistema(int codigo);

// codigo: errno en los sistemas de tipo Unix, GetLastError() en Windows.
std::string CausaErrorSistema(int codigo);

// La del último error del sistema en este hilo.
std::string CausaUltimoError();
int UltimoErrorSistema();

} // namespace molvaren
