#include "common/itaca/CodificacionesXml.h"

namespace molvaren {

// La libxml2 del sistema usa iconv, que ya conoce todas.
void PrepararCodificacionesXml() {}

} // namespace molvaren
