#include "DialogoNativo.h"

namespace molvaren::pruebas {

// En Linux el diálogo de Qt es un widget más: lo contesta RespondeModales.
DialogoNativo ContestarDialogoNativo(const QString&, const QString&)
{
    return DialogoNativo::NoHay;
}

} // namespace molvaren::pruebas
