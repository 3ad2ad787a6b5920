/*
 * Runs shell lines with std::system, mapping the wait status to an exit code, or -1 if launching
 * fails or there is no normal exit; EjecutarConLimite nests the line, quoted by Citar, in
 * timeout's sh -c.
 */
#include "EjecutarPrograma.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace molvaren::pruebas {

int EjecutarPrograma(const std::string& orden)
{
    const int estado = std::system(orden.c_str());
    if (estado == -1 || !WIFEXITED(estado))
        return -1;
    return WEXITSTATUS(estado);
}

int EjecutarConLimite(const std::string& orden, int segundos)
{
    // timeout(1) termina con 124 cuando tiene que parar la orden.
    const int r = EjecutarPrograma("timeout " + std::to_string(segundos) + " sh -c " + Citar(orden));
    return r == 124 ? SinTerminarATiempo : r;
}

void PonerVariable(const std::string& nombre, const std::string& valor)
{
    setenv(nombre.c_str(), valor.c_str(), 1);
}

std::string Citar(const std::string& argumento)
{
    std::string r = "'";
    // Each quote closes, escapes and reopens: it's becomes 'it'\''s'.
    for (char c : argumento)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

} // namespace molvaren::pruebas
