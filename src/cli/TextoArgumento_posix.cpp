#include "cli/TextoArgumento.h"

namespace molvaren::cli {

// Aquí los argumentos ya llegan en UTF-8.
std::vector<std::string> ArgumentosUtf8(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace molvaren::cli
