/*
 * Stores fixed-length records in chunks of at most 65536 bytes (or one record, if longer), so a
 * record never moves as more are appended; operator[] splits an index into chunk and offset.
 * Empaquetar slides live records down over deleted ones, and Recortar then drops the chunks left
 * empty but always keeps the first.
 */
#include "common/tablas/Registros.h"

#include <algorithm>
#include <cstring>

namespace molvaren {

// Both values are held to at least 1: a 100-byte record gives 655 per chunk, and a record over
// 65536 bytes gives one.
Registros::Registros(size_t largo) : largo_(std::max<size_t>(largo, 1)), porTrozo_(std::max<size_t>(1, kBytesTrozo / largo_))
{
}

size_t Registros::SiguienteVivo(size_t desde) const
{
    for (size_t i = desde; i < num_; ++i)
        if (!Borrado(i))
            return i;
    return kNinguno;
}

char* Registros::Anadir()
{
    if (num_ == trozos_.size() * porTrozo_)
        trozos_.emplace_back(new char[porTrozo_ * largo_]);
    return (*this)[num_++];
}

size_t Registros::Empaquetar(size_t seguir)
{
    size_t n = 0;
    size_t nuevo = kNinguno;
    for (size_t i = 0; i < num_; ++i) {
        if (Borrado(i))
            continue;
        if (i == seguir)
            nuevo = n;
        if (n != i)
            std::memcpy((*this)[n], (*this)[i], largo_);
        ++n;
    }
    Recortar(n);
    return nuevo;
}

void Registros::Vaciar() { Recortar(0); }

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
