#include "common/ficheros/Confirmacion.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/RutaNormal.h"

// La recuperación de una confirmación cortada, al abrir la carpeta de tablas:
// la termina o la deshace según lo que diga su diario (Confirmacion.h).

namespace molvaren {

namespace fs = std::filesystem;

namespace {

bool Existe(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Un fichero nuevo puesto con un segundo nombre: el destino y su temporal
// (con el nombre que sólo da la confirmación) son el mismo fichero.
bool Enlazado(const DiarioConfirmacion::Sustitucion& s)
{
    if (s.temporal.empty() || !s.copia.empty() || !Existe(s.temporal) || !Existe(s.destino))
        return false;
    const auto a = IdentidadFichero(s.temporal);
    return a && a == IdentidadFichero(s.destino);
}

// ¿Admite la carpeta de `f` dos nombres para un fichero? Se prueba con el
// propio `f`, y el nombre de prueba se quita en seguida.
bool AdmiteSegundoNombre(const fs::path& f)
{
    const fs::path prueba = NombreJunto(f, "prueba");
    try {
        if (!SegundoNombre(f, prueba))
            return false;
    } catch (const ErrorFichero&) {
        return false;
    }
    BorrarFichero(prueba);
    return true;
}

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

// La tabla con otras mayúsculas sólo sobra si la sustituta está ya en su
// sitio y es otro fichero; un índice .MDX, siempre.
bool Sobra(const fs::path& borrado, const DiarioConfirmacion& d)
{
    const std::u8string b = borrado.filename().u8string();
    auto mayusculas = [](std::u8string s) {
        for (char8_t& c : s)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char8_t>(c - 'a' + 'A');
        return s;
    };
    if (mayusculas(b.substr(b.size() - 4)) != u8".DBF")
        return true;
    for (const auto& s : d.sustituciones) {
        std::error_code ec;
        if (mayusculas(s.destino.filename().u8string()) == mayusculas(b) && Existe(s.destino) &&
            !fs::equivalent(s.destino, borrado, ec) && !ec)
            return true;
    }
    return false;
}

} // namespace

bool HayConfirmacionPendiente(const fs::path& carpeta) { return Existe(carpeta / NombreDiario); }

std::optional<std::string> RecuperarConfirmacion(const fs::path& carpetaDada)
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
    } catch (const ErrorFichero&) {
        throw ErrorMolvaren("No se puede leer " + RutaUtf8(ruta) + ".");
    }
    const DiarioConfirmacion d = DiarioConfirmacion::Leer(texto, carpeta);

    std::string lista;
    for (const auto& s : d.sustituciones)
        lista += (lista.empty() ? "" : ", ") + RutaUtf8(s.destino.filename());
    // Un diario cortado en su cabecera no nombra nada: no se dice "()".
    const std::string cuales = lista.empty() ? std::string() : " (" + lista + ")";

    // Hecha una sustitución si ya no está su temporal, o si el destino es el
    // mismo fichero que él (uno nuevo puesto con un segundo nombre); hecho un
    // quitar si ya no está el destino.
    const bool hechos = d.renombrando && !d.deshaciendo &&
                        std::none_of(d.sustituciones.begin(), d.sustituciones.end(), [](const auto& s) {
                            return s.temporal.empty() ? Existe(s.destino) : Existe(s.temporal) && !Enlazado(s);
                        });
    // El conjunto de copias a medias sólo es nuestro si es una carpeta: un
    // enlace con su nombre no se sigue, ni se borra, ni se hace conjunto.
    const bool conjuntoNuestro =
        !d.copiaTemporal.empty() && fs::symlink_status(d.copiaTemporal, ec).type() == fs::file_type::directory;
    std::vector<fs::path> carpetas{carpeta};
    for (const auto& s : d.sustituciones)
        if (std::find(carpetas.begin(), carpetas.end(), s.destino.parent_path()) == carpetas.end())
            carpetas.push_back(s.destino.parent_path());

    // Lo que sobra. Un temporal que no está (nunca se llegó a crear, o su
    // nombre no cabe) no es nada que quitar; uno de fuera de la carpeta que
    // no se deja quitar, tampoco detiene nada: se dice, y que lo borre el
    // usuario si quiere.
    std::string noQuitados;
    auto quitar = [&](const fs::path& f) {
        try {
            BorrarFichero(f);
        } catch (const std::exception&) {
            if (NoEsta(f))
                return;
            if (f.parent_path() == carpeta)
                throw;
            noQuitados += (noQuitados.empty() ? "" : ", ") + ("«" + RutaUtf8(f) + "»");
        }
    };
    std::string apartados;
    auto conAviso = [&](std::string linea) {
        if (!apartados.empty())
            linea += " Lo que aquella confirmación había creado se ha apartado, sin borrarlo: " +
                     apartados + ".";
        if (!noQuitados.empty())
            linea += " No se ha podido quitar " + noQuitados + ", que sobra: puede borrarlo.";
        return linea;
    };

    try {
        QuitarDiariosNuevos(carpeta);
        if (hechos) {
            if (conjuntoNuestro) {
                const fs::path final = d.copiaTemporal.parent_path() / d.copiaNombre;
                if (Existe(final))
                    QuitarConjuntoCopia(d.copiaTemporal);
                else
                    Renombrar(d.copiaTemporal, final);
                VolcarCarpeta(d.copiaTemporal.parent_path());
            }
            for (const auto& s : d.sustituciones) {
                if (!s.copia.empty())
                    quitar(s.copia);
                if (!s.temporal.empty())
                    quitar(s.temporal);   // el segundo nombre de uno nuevo
            }
            for (const fs::path& b : d.borrados)
                if (Sobra(b, d))
                    BorrarFichero(b);
            VolcarCarpeta(carpeta);
            BorrarFichero(ruta);
            VolcarCarpeta(carpeta);
            return conAviso("Se ha terminado de escribir una confirmación que quedó cortada" + cuales + ".");
        }

        // Deshacer. Con renombres hechos, primero se apunta la decisión:
        // si esto también se corta, la próxima vez se sigue deshaciendo
        // aunque ya no quede ningún temporal.
        if (d.renombrando && !d.deshaciendo) {
            FicheroAbierto f = AbrirParaAnadir(ruta);
            static const std::string marca = "deshaciendo\n";
            EscribirTodo(f, marca.data(), marca.size());
            VolcarFichero(f);
        }
        // Lo renombrado (sin temporal) vuelve a lo de antes. Un fichero nuevo
        // sin anterior sólo se quita si es el que puso la confirmación.
        // Uno nuevo se quita si su temporal prueba que es el que se puso.
        // Donde hay dos nombres, uno nuevo siempre se pone así: sin esa
        // prueba, no es nuestro. Donde no los hay, sólo su identidad lo dice,
        // y ésa la puede copiar cualquiera en un diario: no se borra, se
        // aparta junto a él.
        for (auto it = d.sustituciones.rbegin(); it != d.sustituciones.rend() && d.renombrando; ++it) {
            if (it->copia.empty() && Enlazado(*it)) {
                BorrarFichero(it->destino);
                continue;
            }
            if (!it->temporal.empty() && Existe(it->temporal))
                continue;
            if (it->copia.empty()) {
                if (!it->identidad.empty() && IdentidadFichero(it->destino) == it->identidad &&
                    !AdmiteSegundoNombre(it->destino)) {
                    const fs::path aparte = NombreJunto(it->destino, "deshecho");
                    Renombrar(it->destino, aparte);
                    apartados += (apartados.empty() ? "" : ", ") + RutaCitada(it->destino) + " como " +
                                 RutaCitada(aparte.filename());
                }
            } else if (Existe(it->copia)) {
                Renombrar(it->copia, it->destino);
            }
        }
        VolcarCarpeta(carpeta);
        for (const fs::path& c : carpetas)
            if (c != carpeta)
                try {
                    VolcarCarpeta(c);
                } catch (const std::exception&) {
                    // La del documento: lo renombrado ya está; sólo queda
                    // menos seguro ante un corte de luz.
                }
        // Lo que sobra, y el diario lo último.
        for (const auto& s : d.sustituciones) {
            if (!s.temporal.empty())
                quitar(s.temporal);
            if (!s.copia.empty())
                quitar(s.copia);
        }
        if (!d.copiaTemporal.empty()) {
            if (conjuntoNuestro)
                QuitarConjuntoCopia(d.copiaTemporal);
            QuitarCarpetaCopiasVacia(carpeta);
        }
        BorrarFichero(ruta);
        VolcarCarpeta(carpeta);
    } catch (const std::exception& ex) {
        throw ErrorMolvaren("No se puede arreglar la confirmación cortada de la carpeta de tablas " +
                            RutaUtf8(carpeta) + ": " + ex.what() + " Se intentará otra vez la próxima vez.");
    }
    if (!d.renombrando)
        return conAviso("Se han quitado los restos de una confirmación que quedó cortada antes de "
                        "cambiar nada" + cuales + ".");
    return conAviso("Se han dejado como estaban los ficheros de una confirmación que quedó cortada" + cuales + ".");
}

} // namespace molvaren
