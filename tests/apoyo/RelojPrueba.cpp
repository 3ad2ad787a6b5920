/*
 * Supplies HoraActual for test builds: it gives the time set by RelojPrueba::Poner while one is
 * set, and the system clock otherwise.
 */
#include "apoyo/RelojPrueba.h"

#include <atomic>

#include "common/ficheros/HoraActual.h"

namespace molvaren {

namespace {

std::atomic<bool> puesta{false};
std::atomic<std::time_t> hora{0};

} // namespace

std::time_t HoraActual() { return puesta.load() ? hora.load() : std::time(nullptr); }

void RelojPrueba::Poner(std::time_t h)
{
    hora = h;
    puesta = true;
}

void RelojPrueba::Soltar() { puesta = false; }

} // namespace molvaren
