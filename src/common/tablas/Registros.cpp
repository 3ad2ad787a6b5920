#include "common/tablas/Registros.h"

#include <algorithm>

namespace molvaren {

Registros::Registros(size_t largo) : largo_(std::max<size_t>(largo, 1)), porTrozo_(std::max<size_t>(1, kBytesTrozo / largo_))
{
}

char* Registros::Anadir()
{
    if (num_ == trozos_.size() * porTrozo_)
        trozos_.emplace_back(new char[porTrozo_ * largo_]);
    return (*this)[num_++];
}

void Registros::Recortar(size_t num)
{
    if (num >= num_)
        return;
    num_ = num;
    // El primer trozo se queda: quien lee un fichero fila a fila vacía la
    // tabla en cada fila.
    trozos_.resize(std::max<size_t>(1, (num + porTrozo_ - 1) / porTrozo_));
}

} // namespace molvaren
