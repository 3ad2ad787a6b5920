#include "common/ficheros/Confirmacion.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/RutaNormal.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

const std::string NadaCambiado = " No se ha cambiado ning\xC3\xBAn fichero.";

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

Confirmacion::Confirmacion(fs::path carpeta) : carpeta_(CarpetaNormal(carpeta)) {}

Confirmacion::~Confirmacion()
{
    // Sin ejecutar: los temporales recibidos ya escritos también son suyos.
    if (!hecha_ && !diarioCreado_)
        for (Entrada& e : entradas_)
            if (!e.escribir && !e.temporal.empty()) {
                std::error_code ec;
                fs::remove(e.temporal, ec);
            }
}

void Confirmacion::Sustituir(const fs::path& destino, std::string nombre,
                             std::function<void(FicheroAbierto&)> escribir, std::function<void()> soltarViejo)
{
    Entrada e;
    e.soltarViejo = std::move(soltarViejo);
    e.destino = FicheroNormal(destino);
    e.nombre = std::move(nombre);
    e.escribir = std::move(escribir);
    entradas_.push_back(std::move(e));
}

void Confirmacion::Quitar(const fs::path& destino, std::string nombre, std::function<void()> soltarViejo)
{
    Entrada e;
    e.destino = FicheroNormal(destino);
    e.nombre = std::move(nombre);
    e.soltarViejo = std::move(soltarViejo);
    e.quitar = true;
    entradas_.push_back(std::move(e));
}

void Confirmacion::SustituirPorEscrito(const fs::path& destino, const fs::path& temporal, std::string nombre)
{
    Entrada e;
    e.destino = FicheroNormal(destino);
    e.temporal = FicheroNormal(temporal);
    e.nombre = std::move(nombre);
    e.temporalNuestro = true;
    entradas_.push_back(std::move(e));
}

void Confirmacion::BorrarAlTerminar(const fs::path& ruta) { borrados_.push_back(FicheroNormal(ruta)); }

void Confirmacion::GuardarCopia(std::string sentido, std::string documento)
{
    guardarCopia_ = true;
    sentidoCopia_ = std::move(sentido);
    documentoCopia_ = std::move(documento);
}

void Confirmacion::ArmarCopia()
{
    // Segundos nombres de lo de antes (o copias, donde no hay enlaces) y lo
    // que dice el conjunto; todo volcado antes del primer renombre.
    const fs::path copias = carpeta_ / NombreCarpetaCopias;
    CrearCarpetaCopias(carpeta_);
    CrearCarpeta(copiaTemporal_);
    copiaCreada_ = true;
    ContenidoCopia contenido{sentidoCopia_, documentoCopia_, {}, {}};
    for (const Entrada& e : entradas_) {
        if (!e.copia.empty())
            EnlazarOCopiar(e.destino, copiaTemporal_ / e.destino.filename());
        contenido.ficheros.push_back({e.destino, !e.copia.empty(), {}});
    }
    for (const fs::path& b : borrados_)
        if (Existe(b)) {
            EnlazarOCopiar(b, copiaTemporal_ / b.filename());
            contenido.ficheros.push_back({b, true, {}});
        }
    const std::string texto = contenido.Texto(carpeta_);
    FicheroAbierto f = CrearFicheroExclusivo(copiaTemporal_ / NombreContenidoCopia);
    EscribirTodo(f, texto.data(), texto.size());
    VolcarFichero(f);
    f.Cerrar();
    VolcarCarpeta(copiaTemporal_);
    VolcarCarpeta(copias);
}

void Confirmacion::QuitarCopiaTemporal() noexcept
{
    if (copiaTemporal_.empty())
        return;
    try {
        if (copiaCreada_)
            QuitarConjuntoCopia(copiaTemporal_);
        copiaCreada_ = false;
        QuitarCarpetaCopiasVacia(carpeta_);
    } catch (...) {
        // Se queda para la próxima apertura, que lo sabe por el diario.
    }
}

std::vector<fs::path> Confirmacion::Carpetas() const
{
    std::vector<fs::path> r{carpeta_};
    for (const Entrada& e : entradas_)
        if (std::find(r.begin(), r.end(), e.destino.parent_path()) == r.end())
            r.push_back(e.destino.parent_path());
    return r;
}

void Confirmacion::Preparar()
{
    // Lo que había que quitar y ya no está no es nada que hacer.
    entradas_.erase(std::remove_if(entradas_.begin(), entradas_.end(),
                                   [](const Entrada& e) { return e.quitar && !Existe(e.destino); }),
                    entradas_.end());
    DiarioConfirmacion d;
    for (Entrada& e : entradas_) {
        // La recuperación sólo obedece a un diario que nombra ficheros de la
        // carpeta o el documento resultado: no se escribe otro.
        if (e.destino.parent_path() != carpeta_ &&
            RutaUtf8(e.destino.filename()).rfind(PrefijoDocumentoFuera, 0) != 0)
            throw ErrorMolvaren("No se puede escribir " + e.nombre + " (" + RutaUtf8(e.destino) +
                                ") con las tablas: fuera de su carpeta s\xC3\xB3lo se escribe el documento "
                                "resultado.");
        ExigirNombreQueCabe(e.destino);
        if (e.escribir)
            e.temporal = NombreJunto(e.destino, "nuevo");
        if (Existe(e.destino))
            e.copia = NombreJunto(e.destino, "viejo");
        d.sustituciones.push_back({e.destino, e.temporal, e.copia, {}});
    }
    d.borrados = borrados_;
    // Un conjunto sólo si algo de antes se sustituye o se borra.
    const bool algoDeAntes =
        std::any_of(entradas_.begin(), entradas_.end(), [](const Entrada& e) { return !e.copia.empty(); }) ||
        std::any_of(borrados_.begin(), borrados_.end(), [](const fs::path& b) { return Existe(b); });
    if (guardarCopia_ && algoDeAntes) {
        copiaTemporal_ = carpeta_ / NombreCarpetaCopias / TemporalCopiaNuevo();
        copiaNombre_ = NombreCopiaNueva(carpeta_ / NombreCarpetaCopias);
        d.copiaTemporal = copiaTemporal_;
        d.copiaNombre = copiaNombre_;
    }

    // 1. El diario, antes de crear nada: si el proceso muere después, se
    // sabe qué quitar.
    try {
        const fs::path ruta = carpeta_ / NombreDiario;
        const fs::path nuevo = trasReserva_ ? NombreJunto(ruta, "nuevo") : ruta;
        diario_ = CrearFicheroExclusivo(nuevo);
        const std::string texto = d.Texto(carpeta_);
        try {
            EscribirTodo(diario_, texto.data(), texto.size());
            VolcarFichero(diario_);
            if (trasReserva_)
                Renombrar(nuevo, ruta);
        } catch (...) {
            // Ni un diario vacío ni uno a medias se quedan (el de la
            // reserva, si lo hay, sigue en su sitio y sabe qué quitar).
            diario_.Cerrar();
            try {
                BorrarFichero(nuevo);
            } catch (...) {
            }
            throw;
        }
        diarioCreado_ = true;
        VolcarCarpeta(carpeta_);
    } catch (const std::exception& ex) {
        throw ErrorMolvaren(std::string("No se puede empezar a escribir en la carpeta de tablas: ") + ex.what());
    }

    // 2. Los ficheros nuevos, bloqueados desde que nacen, y el segundo nombre
    // de cada anterior.
    for (Entrada& e : entradas_) {
        try {
            if (e.escribir) {
                e.nuevo = CrearFicheroExclusivo(e.temporal, e.destino);
                e.temporalNuestro = true;
                BloquearCreado(e.nuevo);
                e.escribir(e.nuevo);
                VolcarFichero(e.nuevo);
            }
            if (!e.copia.empty()) {
                EnlazarOCopiar(e.destino, e.copia);
                e.copiaCreada = true;
            }
        } catch (const std::exception& ex) {
            throw ErrorMolvaren("No se puede escribir " + e.nombre + ": " + ex.what());
        }
    }
    if (!copiaTemporal_.empty()) {
        try {
            ArmarCopia();
        } catch (const std::exception& ex) {
            throw ErrorMolvaren(std::string("No se puede guardar la copia de seguridad de lo que se sustituye: ") +
                                ex.what());
        }
    }
    try {
        for (const fs::path& c : Carpetas())
            VolcarCarpeta(c);
        // 3. Desde aquí puede haber renombres hechos. Con la marca, quién es
        // cada fichero nuevo sin anterior: deshacer sólo quitará ése.
        for (size_t i = 0; i < entradas_.size(); ++i)
            if (entradas_[i].copia.empty())
                d.sustituciones[i].identidad = IdentidadFichero(entradas_[i].temporal).value_or("");
        const std::string marca = d.TextoRenombrando();
        EscribirTodo(diario_, marca.data(), marca.size());
        VolcarFichero(diario_);
    } catch (const std::exception& ex) {
        throw ErrorMolvaren(std::string("No se puede empezar a sustituir los ficheros: ") + ex.what());
    }
}

void Confirmacion::DeshacerPreparacion() noexcept
{
    // Nada se ha renombrado aún: basta quitar lo creado. Si algo no se deja
    // quitar, el diario se queda y la próxima apertura lo quita.
    try {
        for (Entrada& e : entradas_) {
            e.nuevo.Cerrar();
            if (e.temporalNuestro)
                BorrarFichero(e.temporal);
            e.temporalNuestro = false;
            if (e.copiaCreada)
                BorrarFichero(e.copia);
            e.copiaCreada = false;
        }
        QuitarCopiaTemporal();
        if (copiaCreada_)
            return;   // el diario sabe de ella
        if (diarioCreado_) {
            diario_.Cerrar();
            BorrarFichero(carpeta_ / NombreDiario);
            diarioCreado_ = false;
        }
    } catch (...) {
    }
}

bool Confirmacion::DeshacerRenombres(std::size_t fallido) noexcept
{
    // Primero se apunta la decisión: desde aquí, quien encuentre el diario
    // deshace, aunque ya no quede ningún temporal.
    try {
        static const std::string marca = "deshaciendo\n";
        EscribirTodo(diario_, marca.data(), marca.size());
        VolcarFichero(diario_);
    } catch (...) {
        return false;   // nada deshecho aún; el temporal del fallido dice "deshacer"
    }
    // Lo ya sustituido vuelve a ser lo de antes.
    try {
        for (std::size_t i = fallido; i-- > 0;) {
            Entrada& e = entradas_[i];
            e.nuevo.Cerrar();
            if (!e.copia.empty()) {
                Renombrar(e.copia, e.destino);
                e.copiaCreada = false;
            } else {
                BorrarFichero(e.destino);
            }
        }
        for (const fs::path& c : Carpetas())
            VolcarCarpeta(c);
    } catch (...) {
        return false;
    }
    // Después, lo que sobra; el diario, lo último.
    try {
        for (std::size_t i = 0; i < entradas_.size(); ++i) {
            if (i < fallido && !entradas_[i].enlazada)
                continue;
            entradas_[i].nuevo.Cerrar();
            if (!entradas_[i].quitar)
                BorrarFichero(entradas_[i].temporal);
            if (entradas_[i].copiaCreada) {
                BorrarFichero(entradas_[i].copia);
                entradas_[i].copiaCreada = false;
            }
        }
        QuitarCopiaTemporal();
        if (copiaCreada_)
            return true;   // lo sustituido ya está como antes; el diario sabe del resto
        diario_.Cerrar();
        BorrarFichero(carpeta_ / NombreDiario);
        diarioCreado_ = false;
    } catch (...) {
    }
    return true;
}

void Confirmacion::Terminar() noexcept
{
    // Todo está ya en su sitio: lo que falle desde aquí no deshace la
    // ejecución, pero se dice. Al primer fallo se para y el diario se queda:
    // la próxima apertura termina la limpieza (las copias y los .MDX viejos
    // nunca sobreviven al diario).
    const char* paso = "asegurar en el disco los nombres nuevos";
    try {
        for (const fs::path& c : Carpetas())
            VolcarCarpeta(c);
        // El conjunto de copias, ya entero, toma su nombre.
        if (copiaCreada_) {
            paso = "dar su nombre a la copia de seguridad";
            Renombrar(copiaTemporal_, carpeta_ / NombreCarpetaCopias / copiaNombre_);
            copiaNombrada_ = true;
            paso = "asegurar en el disco la copia de seguridad";
            VolcarCarpeta(carpeta_ / NombreCarpetaCopias);
        }
        paso = "quitar los ficheros de antes que sobran";
        for (Entrada& e : entradas_) {
            if (!e.copia.empty())
                BorrarFichero(e.copia);
            if (e.enlazada)
                BorrarFichero(e.temporal);
            e.temporalNuestro = false;
        }
        for (const fs::path& b : borrados_)
            BorrarFichero(b);
        VolcarCarpeta(carpeta_);
        paso = "quitar el diario de la confirmaci\xC3\xB3n";
        diario_.Cerrar();
        BorrarFichero(carpeta_ / NombreDiario);
        diarioCreado_ = false;
        VolcarCarpeta(carpeta_);
    } catch (const std::exception& ex) {
        std::string aviso = "Los ficheros nuevos ya est\xC3\xA1n en su sitio, pero no se ha podido " + std::string(paso) +
                            " (" + ex.what() + "). Se terminar\xC3\xA1 la pr\xC3\xB3xima vez que se use la carpeta de "
                            "tablas " + RutaCitada(carpeta_) + ".";
        if (copiaCreada_ && !copiaNombrada_)
            aviso += " Hasta entonces, lo que hab\xC3\xAD" "a antes est\xC3\xA1 guardado en " +
                     RutaCitada(copiaTemporal_) + ".";
        avisos_.push_back(std::move(aviso));
        return;
    }
    if (copiaCreada_)
        for (std::string& aviso : PodarCopias(carpeta_, CopiasQueSeGuardan, copiaNombre_))
            avisos_.push_back(std::move(aviso));
}

void Confirmacion::PonerNuevo(Entrada& e)
{
    // Un fichero sin anterior se pone con un segundo nombre, no renombrando:
    // el temporal, con un nombre que sólo da esta confirmación, se queda
    // hasta el final y prueba que el destino es nuestro si hay que deshacer
    // (la identidad de un fichero la puede leer cualquiera, y un diario
    // escrito a mano la copiaría). Donde no hay dos nombres, se renombra.
    try {
        e.enlazada = SegundoNombre(e.temporal, e.destino);
    } catch (const ErrorFichero&) {
        // Si ha aparecido algo con ese nombre, no se pisa.
        if (!NoEsta(e.destino))
            throw;
    }
    if (!e.enlazada)
        Renombrar(e.temporal, e.destino);
}

void Confirmacion::Ejecutar()
{
    try {
        Preparar();
    } catch (const std::exception& ex) {
        DeshacerPreparacion();
        throw ErrorMolvaren(ex.what() + NadaCambiado);
    }

    for (std::size_t k = 0; k < entradas_.size(); ++k) {
        Entrada& e = entradas_[k];
        try {
            if (e.soltarViejo && (SustituirPideSoltarElViejo() || e.quitar))
                e.soltarViejo();
            if (e.quitar)
                BorrarFichero(e.destino);   // queda su copia
            else if (e.copia.empty())
                PonerNuevo(e);
            else
                Renombrar(e.temporal, e.destino);
        } catch (const std::exception& ex) {
            const auto* ef = dynamic_cast<const ErrorFichero*>(&ex);
            std::string motivo = "No se puede sustituir " + e.nombre + " (" + RutaUtf8(e.destino) + "): " +
                                 (ef ? ef->Causa() : std::string(ex.what())) + ".";
            if (ef && ef->EnUso())
                motivo = "No se puede sustituir " + e.nombre + ": est\xC3\xA1 en uso por otro programa (" +
                         RutaUtf8(e.destino) + ").";
            if (!DeshacerRenombres(k))
                throw ErrorConfirmacionPendiente(
                    motivo + " Tampoco se ha podido volver a poner lo ya sustituido: se pondr\xC3\xA1 como estaba "
                             "la pr\xC3\xB3xima vez que se abra la carpeta de tablas " +
                    RutaUtf8(carpeta_) + ".");
            throw ErrorMolvaren(motivo + NadaCambiado);
        }
        e.temporalNuestro = e.enlazada;
    }
    hecha_ = true;
    Terminar();
}

FicheroAbierto Confirmacion::SoltarNuevo(std::size_t i)
{
    FicheroAbierto f = std::move(entradas_.at(i).nuevo);
    return f;
}

void EscribirReserva(const fs::path& carpetaDada, const fs::path& destino, const fs::path& temporal)
{
    const fs::path carpeta = CarpetaNormal(carpetaDada);
    DiarioConfirmacion d;
    d.sustituciones.push_back({FicheroNormal(destino), FicheroNormal(temporal), {}, {}});
    try {
        FicheroAbierto f = CrearFicheroExclusivo(carpeta / NombreDiario);
        try {
            const std::string texto = d.Texto(carpeta);
            EscribirTodo(f, texto.data(), texto.size());
            VolcarFichero(f);
            VolcarCarpeta(carpeta);
        } catch (...) {
            f.Cerrar();
            BorrarFichero(carpeta / NombreDiario);
            throw;
        }
    } catch (const std::exception& ex) {
        throw ErrorMolvaren(std::string("No se puede empezar a escribir en la carpeta de tablas: ") + ex.what());
    }
}

bool QuitarReserva(const fs::path& carpetaDada, const fs::path& destino, const fs::path& temporal) noexcept
{
    try {
        const fs::path carpeta = CarpetaNormal(carpetaDada);
        DiarioConfirmacion d;
        d.sustituciones.push_back({FicheroNormal(destino), FicheroNormal(temporal), {}, {}});
        std::string texto;
        try {
            texto = LeerEntero(carpeta / NombreDiario);
        } catch (const ErrorFichero&) {
            if (NoEsta(carpeta / NombreDiario))
                return true;   // ya no está
            throw;
        }
        if (texto != d.Texto(carpeta))
            return true;   // es de otra confirmación: se queda
        BorrarFichero(carpeta / NombreDiario);
        VolcarCarpeta(carpeta);
        return true;
    } catch (...) {
        return false;
    }
}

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
                            "); no se ha tocado nada. Si no lo ha dejado Molvaren, b\xC3\xB3rrelo.");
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
            noQuitados += (noQuitados.empty() ? "" : ", ") + ("\xC2\xAB" + RutaUtf8(f) + "\xC2\xBB");
        }
    };
    std::string apartados;
    auto conAviso = [&](std::string linea) {
        if (!apartados.empty())
            linea += " Lo que aquella confirmaci\xC3\xB3n hab\xC3\xAD" "a creado se ha apartado, sin borrarlo: " +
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
            return conAviso("Se ha terminado de escribir una confirmaci\xC3\xB3n que qued\xC3\xB3 cortada" + cuales + ".");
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
        throw ErrorMolvaren("No se puede arreglar la confirmaci\xC3\xB3n cortada de la carpeta de tablas " +
                            RutaUtf8(carpeta) + ": " + ex.what() + " Se intentar\xC3\xA1 otra vez la pr\xC3\xB3xima vez.");
    }
    if (!d.renombrando)
        return conAviso("Se han quitado los restos de una confirmaci\xC3\xB3n que qued\xC3\xB3 cortada antes de "
                        "cambiar nada" + cuales + ".");
    return conAviso("Se han dejado como estaban los ficheros de una confirmaci\xC3\xB3n que qued\xC3\xB3 cortada" + cuales + ".");
}

} // namespace molvaren
