#include "common/ficheros/Confirmacion.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <system_error>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/RodajeDiario.h"
#include "common/ficheros/RutaNormal.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

const std::string NadaCambiado = " No se ha cambiado ningún fichero.";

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

void Confirmacion::GuardarCopia(SentidoEjecucion sentido, std::string documento, const std::string& copiaRestaurada)
{
    GuardarCopia(TextoSentido(sentido, copiaRestaurada), std::move(documento));
}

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
    DiarioConfirmacion& d = diario_;
    for (Entrada& e : entradas_) {
        // La recuperación sólo obedece a un diario que nombra ficheros de la
        // carpeta o el documento resultado: no se escribe otro.
        if (e.destino.parent_path() != carpeta_ &&
            RutaUtf8(e.destino.filename()).rfind(PrefijoDocumentoFuera, 0) != 0)
            throw ErrorMolvaren("No se puede escribir " + e.nombre + " (" + RutaUtf8(e.destino) +
                                ") con las tablas: fuera de su carpeta sólo se escribe el documento "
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
        diarioAbierto_ = CrearFicheroExclusivo(nuevo);
        const std::string texto = d.Texto(carpeta_);
        try {
            EscribirTodo(diarioAbierto_, texto.data(), texto.size());
            VolcarFichero(diarioAbierto_);
            if (trasReserva_)
                Renombrar(nuevo, ruta);
        } catch (...) {
            // Ni un diario vacío ni uno a medias se quedan (el de la
            // reserva, si lo hay, sigue en su sitio y sabe qué quitar).
            diarioAbierto_.Cerrar();
            try {
                BorrarFichero(nuevo);
            } catch (...) {
            }
            throw;
        }
        diarioCreado_ = true;
        VolcarCarpeta(carpeta_);
    } catch (const std::exception& ex) {
        throw Envolver(ex, std::string("No se puede empezar a escribir en la carpeta de tablas: ") + ex.what());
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
            throw Envolver(ex, "No se puede escribir " + e.nombre + ": " + ex.what());
        }
    }
    if (!copiaTemporal_.empty()) {
        try {
            ArmarCopia();
        } catch (const std::exception& ex) {
            throw Envolver(ex, std::string("No se puede guardar la copia de seguridad de lo que se sustituye: ") +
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
        EscribirTodo(diarioAbierto_, marca.data(), marca.size());
        VolcarFichero(diarioAbierto_);
        d.renombrando = true;
    } catch (const std::exception& ex) {
        throw Envolver(ex, std::string("No se puede empezar a sustituir los ficheros: ") + ex.what());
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
            diarioAbierto_.Cerrar();
            BorrarFichero(carpeta_ / NombreDiario);
            diarioCreado_ = false;
        }
    } catch (...) {
    }
}

bool Confirmacion::DeshacerRenombres(std::size_t hechos) noexcept
{
    // Lo mismo que haría la próxima apertura con el diario, sabiendo ya qué
    // renombres se hicieron. Falso si lo sustituido no volvió a ser lo de
    // antes: el diario se queda y la próxima apertura termina de deshacer.
    RodajeDiario r(diario_, carpeta_);
    r.RenombresHechos(hechos);
    r.DiarioAbierto(&diarioAbierto_);
    r.AntesDeTocar([this](std::size_t i) { entradas_[i].nuevo.Cerrar(); });
    try {
        r.Rodar();
        diarioCreado_ = false;
    } catch (...) {
        // Si sólo falló la limpieza, lo que sobra lo quita la próxima
        // apertura, que lo sabe por el diario.
        return r.FaseActual() == RodajeDiario::Fase::Limpieza;
    }
    return true;
}

void Confirmacion::Terminar() noexcept
{
    // Todo está ya en su sitio: lo que falle desde aquí no deshace la
    // ejecución, pero se dice. Al primer fallo se para y el diario se queda:
    // la próxima apertura termina la limpieza (las copias y los .MDX viejos
    // nunca sobreviven al diario).
    RodajeDiario r(diario_, carpeta_);
    r.RenombresHechos(entradas_.size());
    r.DiarioAbierto(&diarioAbierto_);
    try {
        r.Rodar();
        diarioCreado_ = false;
        copiaNombrada_ = r.CopiaNombrada();
    } catch (const std::exception& ex) {
        copiaNombrada_ = r.CopiaNombrada();
        AvisoConfirmacion aviso{.tipo = TipoAvisoConfirmacion::LimpiezaPendiente,
                                .ruta = carpeta_,
                                .paso = r.Paso(),
                                .error = ex.what()};
        if (copiaCreada_ && !copiaNombrada_)
            aviso.copiaSinNombre = copiaTemporal_;
        avisos_.push_back(std::move(aviso));
        return;
    }
    if (copiaCreada_)
        for (AvisoConfirmacion& aviso : PodarCopias(carpeta_, CopiasQueSeGuardan, copiaNombre_))
            avisos_.push_back(std::move(aviso));
}

void Confirmacion::PonerNuevo(Entrada& e)
{
    // Un fichero sin anterior se pone con un segundo nombre, no renombrando:
    // el temporal, con un nombre que sólo da esta confirmación, se queda
    // hasta el final y prueba que el destino es nuestro si hay que deshacer
    // (la identidad de un fichero la puede leer cualquiera, y un diario
    // escrito a mano la copiaría). Sólo donde el sistema de ficheros no
    // admite dos nombres, se renombra: la recuperación lo comprueba igual.
    // Si ya hay algo con ese nombre, falla: no se pisa.
    e.enlazada = SegundoNombre(e.temporal, e.destino);
    if (!e.enlazada)
        Renombrar(e.temporal, e.destino);
}

void Confirmacion::Ejecutar()
{
    try {
        Preparar();
    } catch (const std::exception& ex) {
        DeshacerPreparacion();
        throw Envolver(ex, ex.what() + NadaCambiado);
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
        } catch (const ErrorFichero& ef) {
            FallarSustitucion(k, ef.Causa(), ef.Tipo());
        } catch (const std::exception& ex) {
            FallarSustitucion(k, ex.what(), TipoDe(ex));
        }
        e.temporalNuestro = e.enlazada;
    }
    hecha_ = true;
    Terminar();
}

void Confirmacion::FallarSustitucion(std::size_t k, const std::string& causa, TipoError tipo)
{
    const Entrada& e = entradas_[k];
    std::string motivo = "No se puede sustituir " + e.nombre + " (" + RutaUtf8(e.destino) + "): " + causa + ".";
    if (tipo == TipoError::EnUso)
        motivo = "No se puede sustituir " + e.nombre + ": está en uso por otro programa (" + RutaUtf8(e.destino) +
                 ").";
    const fs::path destino = e.destino;
    if (!DeshacerRenombres(k))
        throw ErrorConfirmacionPendiente(
            tipo,
            motivo + " Tampoco se ha podido volver a poner lo ya sustituido: se pondrá como estaba "
                     "la próxima vez que se abra la carpeta de tablas " +
                RutaUtf8(carpeta_) + ".",
            destino);
    throw ErrorMolvaren(tipo, motivo + NadaCambiado, destino);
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

} // namespace molvaren
