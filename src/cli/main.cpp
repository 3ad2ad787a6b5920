// molvaren-cli: la conversión entre ITACA y Horavex sin ventana.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Ayuda.h"
#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/Ordenes.h"
#include "cli/PrepararConsola.h"
#include "cli/TextoArgumento.h"

using namespace molvaren::cli;

namespace {

// Only the first argument is checked here; "-h" after an order name reaches that order's argument
// reader, which throws PeticionAyuda instead.
bool PideAyuda(const std::string& a)
{
    return a == "--help" || a == "-h";
}

// El informe va a la salida estándar; si no se ha podido escribir entero
// (disco lleno, tubería cerrada), la orden no ha terminado bien.
int TerminarInforme(int salida)
{
    // Flushing first makes a pending write failure show in the stream state before it is tested.
    std::cout.flush();
    if (std::cout)
        return salida;
    std::cerr << "molvaren-cli: no se ha podido escribir el informe en la salida estándar (lo demás de la orden sí se ha hecho)\n";
    return SalidaFallo;
}

int Principal(const std::vector<std::string>& argumentos)
{
    if (argumentos.empty())
        throw ErrorUso("Falta la orden (exportar o importar)");
    const std::string& orden = argumentos[0];
    if (PideAyuda(orden) || orden == "ayuda") {
        std::cout << AyudaGeneral();
        return TerminarInforme(SalidaBien);
    }

    const Orden* elegida = BuscarOrden(orden);
    if (elegida == nullptr)
        throw ErrorUso("Orden desconocida: " + orden);
    const std::unique_ptr<Comando> comando = elegida->crear();

    const std::vector<std::string> resto(argumentos.begin() + 1, argumentos.end());
    try {
        // setup only sees the arguments after the order name: "exportar -h" reaches it as just
        // "-h", and the catch below prints the export help rather than the general one.
        comando->setup(resto);
    } catch (const PeticionAyuda&) {
        std::cout << elegida->ayuda();
        return TerminarInforme(SalidaBien);
    }
    // Even a successful run becomes SalidaFallo if standard output could not be written in full.
    return TerminarInforme(comando->run(std::cout, std::cerr));
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before any output, so that error messages from the catches below also go through the
    // prepared streams.
    PrepararConsola();
    try {
        return Principal(ArgumentosUtf8(argc, argv));
    } catch (const ErrorCli& e) {
        std::cerr << "molvaren-cli: " << e.what() << "\n";
        if (e.Salida() == SalidaUso)
            std::cerr << "Vea 'molvaren-cli --help'.\n";
        return e.Salida();
    } catch (const std::exception& e) {
        std::cerr << "molvaren-cli: error inesperado: " << e.what() << "\n";
        return SalidaFallo;
    }
}
