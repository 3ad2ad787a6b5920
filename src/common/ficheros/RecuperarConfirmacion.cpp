#include "common/ficheros/Confirmacion.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/RodajeDiario.h"
#include "common/ficheros/RutaNormal.h"

// La recuperación de una confirmación cortada, al abrir la carpeta de tablas:
// lee y comprueba su diario, y RodajeDiario la termina o la deshace, igual
// que si hubiera fallado en vivo.

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// Diarios nuevos que una confirmación escribía para ponerlos en lugar del de
// una reserva y que no llegaron a su sitio (NombreJunto del diario).
void QuitarDiariosNuevos(const fs::path& carpeta)
{
    const std::string prefijo = std::string(".") + NombreDiario + ".nuevo-";
    std::error_code ec;
    std::vector<fs::path> restos;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::u8string u = it->path().filename().u8string();
        if (std::string(u.begin(), u.end()).rfind(prefijo, 0) == 0)
            restos.push_back(it->path());
    }
    for (const fs::path& r : restos)
        BorrarFichero(r);
}

} // namespace

bool HayConfirmacionPendiente(const fs::path& carpeta) { return Existe(carpeta / NombreDiario); }

std::optional<RecuperacionHecha> RecuperarConfirmacion(const fs::path& carpetaDada)
{
    const fs::path carpeta = CarpetaNormal(carpetaDada);
    const fs::path ruta = carpeta / NombreDiario;
    if (!Existe(ruta))
        return std::nullopt;
    // Un diario de verdad tiene unas pocas líneas.
    constexpr std::uintmax_t LargoMaximo = 1 << 20;
    std::error_code ec;
    const fs::file_type tipo = fs::symlink_status(ruta, ec).type();
    const bool normal = tipo == fs::file_type::regular;
    if (!normal || fs::file_size(ruta, ec) > LargoMaximo)
        throw ErrorMolvaren("El fichero " + RutaUtf8(ruta) + " no es un diario de Molvaren (" +
                            (normal ? "es demasiado grande" : "no es un fichero normal: " + DescribirNoNormal(tipo)) +
                            "); no se ha tocado nada. Si no lo ha dejado Molvaren, bórrelo.");
    std::string texto;
    try {
        texto = LeerEntero(ruta, LargoMaximo);
    } catch (const ErrorFichero& e) {
        throw Envolver(e, "No se puede leer " + RutaUtf8(ruta) + ".");
    }
    DiarioConfirmacion d = DiarioConfirmacion::Leer(texto, carpeta);

    RecuperacionHecha hecha;
    for (const auto& s : d.sustituciones)
        hecha.ficheros.push_back(s.destino.filename());

    RodajeDiario r(d, carpeta);
    const bool renombrando = d.renombrando;
    bool terminada = false;
    try {
        QuitarDiariosNuevos(carpeta);
        terminada = r.Rodar();
    } catch (const std::exception& ex) {
        throw Envolver(ex, "No se puede arreglar la confirmación cortada de la carpeta de tablas " +
                               RutaUtf8(carpeta) + ": " + ex.what() + " Se intentará otra vez la próxima vez.");
    }
    hecha.fin = terminada     ? RecuperacionHecha::Fin::Terminada
                : !renombrando ? RecuperacionHecha::Fin::RestosQuitados
                               : RecuperacionHecha::Fin::Deshecha;
    hecha.apartados = r.Apartados();
    hecha.noQuitados = r.NoQuitados();
    return hecha;
}

} // namespace molvaren
