#include "EscritorioFalso.h"

namespace molvaren::pruebas {

// Windows abre el informe con su programa predeterminado: no hay nada que
// poner en su lugar.
EscritorioFalso::EscritorioFalso(const QString&, bool) {}
EscritorioFalso::~EscritorioFalso() = default;
QStringList EscritorioFalso::Abiertos() const { return {}; }

} // namespace molvaren::pruebas
