#include "common/tablas/BaseTablas.h"

#include <optional>

#include "common/ficheros/Confirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/ficheros/ParticipanteTransaccion.h"
#include "common/ficheros/RutaNormal.h"
#include "common/tablas/BloqueoTabla.h"
#include "common/tablas/BuscarTabla.h"
#include "common/tablas/CarpetaTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace fs = std::filesystem;

fs::path CarpetaTablasPorOmision()
{
    if (auto k = RutaDeVariable("MOLVAREN_KTEMP"))
        return RutaNormal(*k);
    return CarpetaTablasDelSistema();
}

namespace {

struct Entrada {
    std::unique_ptr<Tabla> tabla;
    fs::path destino;                 // donde se escribirá al confirmar
    std::optional<fs::path> viejo;    // fichero anterior con otro nombre (otra caja)
    bool recreada = false;
    std::unique_ptr<BloqueoTabla> bloqueo;
};

std::string NombreNormal(const std::string& nombre) { return MayusculasAscii(TrimBoth(nombre)); }

// ¿Nombran las dos rutas el mismo fichero? (Windows: la misma con otra caja.)
bool MismoFichero(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

[[noreturn]] void EnUso(const std::string& tabla, const fs::path& ruta)
{
    throw ErrorMolvaren(TipoError::EnUso, "La tabla " + tabla + " está en uso por otro programa (" + RutaUtf8(ruta) + ").",
                        ruta);
}

} // namespace

void ComprobarTablasLibres(const fs::path& carpeta, const std::vector<std::string>& nombres)
{
    for (const std::string& nombre : nombres)
        if (const auto fichero = BuscarFicheroTabla(carpeta, nombre + ".DBF"))
            if (!BloqueoTabla::Tomar(*fichero))
                EnUso(nombre, *fichero);
}

// Las tablas como participante de la transacción: ponen en la confirmación
// las recreadas o cambiadas y, tras ella, se quedan con las nuevas.
struct BaseTablas::Datos : ParticipanteTransaccion {
    fs::path carpeta;
    std::map<std::string, Entrada> tablas;
    std::vector<std::string> orden;
    std::unique_ptr<Transaccion> propia;   // sin una de fuera
    Transaccion* transaccion = nullptr;
    struct Recorrido {
        std::unique_ptr<BloqueoTabla> bloqueo;
        std::unique_ptr<LectorDbf> lector;
    };
    std::map<std::string, Recorrido> recorridos;
    std::optional<RecuperacionHecha> recuperacion;
    struct Otro {
        fs::path destino;
        fs::path temporal;
        std::string nombre;
    };
    std::vector<Otro> otros;   // de ConfirmarTambien, aún sin confirmar
    struct Pequeno {
        fs::path destino;
        std::string contenido;
        std::string nombre;
    };
    std::vector<Pequeno> pequenos;   // de EscribirTambien, aún sin confirmar
    std::vector<Entrada*> pendientes;   // las que van en la confirmación

    std::unique_ptr<BloqueoTabla> Bloquear(const std::string& tabla, const fs::path& fichero)
    {
        auto b = BloqueoTabla::Tomar(fichero);
        if (!b)
            EnUso(tabla, fichero);
        return b;
    }

    void BloquearCarpeta(const std::string& para) { transaccion->TomarCarpeta(para); }

    Entrada& Nueva(const std::string& nombre)
    {
        orden.push_back(nombre);
        return tablas[nombre];
    }

    void Preparar(Confirmacion& c) override;
    void Confirmada(Confirmacion& c) override;
};

BaseTablas::BaseTablas(fs::path carpeta) : BaseTablas(carpeta, nullptr) {}

BaseTablas::BaseTablas(fs::path carpeta, Transaccion& transaccion) : BaseTablas(carpeta, &transaccion) {}

BaseTablas::BaseTablas(const fs::path& carpeta, Transaccion* transaccion) : d_(std::make_unique<Datos>())
{
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec))
        throw ErrorMolvaren("No existe la carpeta de tablas " + RutaUtf8(carpeta) + ".");
    // Una sola forma para todo lo que se compare con ella (diario, copias).
    d_->carpeta = CarpetaNormal(carpeta);
    if (!transaccion) {
        d_->propia = std::make_unique<Transaccion>(d_->carpeta);
        transaccion = d_->propia.get();
    }
    d_->transaccion = transaccion;
    // Antes de leer ninguna tabla: si una confirmación quedó cortada, las
    // tablas pueden estar a medias hasta que se arregle.
    if (HayConfirmacionPendiente(d_->carpeta)) {
        // Con la carpeta tomada, el diario no es de una confirmación
        // cortada: es el de otra ejecución que está escribiendo ahora.
        auto cerrojo = BloqueoTabla::TomarCarpeta(d_->carpeta);
        if (!cerrojo)
            throw ErrorMolvaren(TipoError::EnUso,
                                "La carpeta de tablas " + RutaUtf8(d_->carpeta) +
                                    " está en uso: otra ejecución de Molvaren está escribiendo en "
                                    "ella. Espere a que termine y vuelva a intentarlo.",
                                d_->carpeta);
        d_->recuperacion = RecuperarConfirmacion(d_->carpeta);
    }
    transaccion->Unir(*d_);
}

BaseTablas::~BaseTablas()
{
    for (const auto& o : d_->otros) {
        std::error_code ec;
        fs::remove(o.temporal, ec);
    }
}

void BaseTablas::DescribirEjecucion(SentidoEjecucion sentido, const fs::path& documento)
{
    d_->transaccion->Describir(sentido, documento);
}

const std::optional<RecuperacionHecha>& BaseTablas::Recuperacion() const { return d_->recuperacion; }

void BaseTablas::EscribirTambien(const std::string& fichero, std::string contenido, std::string nombre)
{
    d_->pequenos.push_back({d_->carpeta / fichero, std::move(contenido), std::move(nombre)});
}

void BaseTablas::ConfirmarTambien(const fs::path& destino, const fs::path& temporal, std::string nombre)
{
    d_->otros.push_back({destino, temporal, std::move(nombre)});
}

const fs::path& BaseTablas::Carpeta() const { return d_->carpeta; }

const std::string& BaseTablas::CopiaGuardada() const { return d_->transaccion->CopiaGuardada(); }

const std::vector<AvisoConfirmacion>& BaseTablas::Avisos() const { return d_->transaccion->Avisos(); }

Tabla& BaseTablas::Recrear(const std::string& nombre)
{
    const std::string clave = NombreNormal(nombre);
    const Disposicion& campos = DisposicionDe(clave);
    auto it = d_->tablas.find(clave);
    if (it != d_->tablas.end()) {
        // Se vacía en su sitio: las referencias ya dadas siguen valiendo.
        *it->second.tabla = Tabla(clave, campos);
        it->second.recreada = true;
        return *it->second.tabla;
    }
    fs::path destino = d_->carpeta / (clave + ".DBF");
    const auto existente = BuscarFicheroTabla(d_->carpeta, clave + ".DBF");
    // La carpeta tiene la tabla con otras mayúsculas ("proft.dbf") y, aun
    // así, el nombre en mayúsculas existe: el sistema de ficheros no las
    // distingue (NTFS, exFAT), y los dos nombres son un solo fichero aunque
    // su identidad no lo diga. Se reescribe con el nombre que tiene.
    if (existente && *existente != destino && !NoEsta(destino))
        destino = *existente;
    std::unique_ptr<BloqueoTabla> bloqueo;
    if (existente)
        bloqueo = d_->Bloquear(clave, *existente);
    else
        d_->BloquearCarpeta("crear la tabla " + clave);
    Entrada& e = d_->Nueva(clave);
    e.tabla = std::make_unique<Tabla>(clave, campos);
    e.destino = destino;
    // El viejo con otro nombre se borra al terminar, salvo que sea el mismo
    // fichero que el destino: se borraría la tabla recién escrita.
    if (existente && *existente != destino && !MismoFichero(*existente, destino))
        e.viejo = *existente;
    e.recreada = true;
    e.bloqueo = std::move(bloqueo);
    return *e.tabla;
}

Tabla& BaseTablas::Abrir(const std::string& nombre)
{
    const std::string clave = NombreNormal(nombre);
    auto it = d_->tablas.find(clave);
    if (it != d_->tablas.end())
        return *it->second.tabla;
    const auto fichero = BuscarFicheroTabla(d_->carpeta, clave + ".DBF");
    if (!fichero)
        throw ErrorMolvaren("No existe la tabla " + clave + " (" + RutaUtf8(d_->carpeta / (clave + ".DBF")) +
                            ").");
    auto bloqueo = d_->Bloquear(clave, *fichero);
    auto tabla = std::make_unique<Tabla>(LeerDbf(*fichero, clave));
    Entrada& e = d_->Nueva(clave);
    e.tabla = std::move(tabla);
    e.destino = *fichero;
    e.bloqueo = std::move(bloqueo);
    return *e.tabla;
}

LectorDbf& BaseTablas::Recorrer(const std::string& nombre)
{
    const std::string clave = NombreNormal(nombre);
    if (auto it = d_->recorridos.find(clave); it != d_->recorridos.end()) {
        it->second.lector->Primero();
        return *it->second.lector;
    }
    const auto fichero = BuscarFicheroTabla(d_->carpeta, clave + ".DBF");
    if (!fichero)
        throw ErrorMolvaren("No existe la tabla " + clave + " (" + RutaUtf8(d_->carpeta / (clave + ".DBF")) +
                            ").");
    Datos::Recorrido r;
    r.bloqueo = d_->Bloquear(clave, *fichero);
    r.lector = std::make_unique<LectorDbf>(*fichero, clave);
    return *d_->recorridos.emplace(clave, std::move(r)).first->second.lector;
}

std::optional<RecuperacionHecha> ArreglarCarpetaTablas(const fs::path& carpeta)
{
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec) || !HayConfirmacionPendiente(carpeta))
        return std::nullopt;
    return BaseTablas(carpeta).Recuperacion();
}

bool ExisteTabla(const fs::path& carpeta, const std::string& nombre)
{
    return BuscarFicheroTabla(carpeta, NombreNormal(nombre) + ".DBF").has_value();
}

bool BaseTablas::Existe(const std::string& nombre) const
{
    return d_->tablas.count(NombreNormal(nombre)) != 0 || ExisteTabla(d_->carpeta, nombre);
}

void BaseTablas::Confirmar() { d_->transaccion->Confirmar(); }

void BaseTablas::Datos::Preparar(Confirmacion& c)
{
    pendientes.clear();
    for (const std::string& nombre : orden) {
        Entrada& e = tablas.at(nombre);
        e.tabla->Grabar();
        if (e.recreada || e.tabla->Modificada())
            pendientes.push_back(&e);
    }

    // Una tabla que otro programa tiene abierta sin bloquearla (con Wine,
    // compartiendo la lectura): sustituida, lo que él escriba después iría a
    // parar al fichero viejo y se perdería.
    std::vector<fs::path> sustituidas;
    std::vector<std::string> nombres;
    for (Entrada* e : pendientes)
        for (const fs::path& f : {e->destino, e->viejo.value_or(e->destino)}) {
            sustituidas.push_back(f);
            nombres.push_back(e->tabla->Nombre());
        }
    if (const auto abierta = AbiertoPorOtroProceso(sustituidas))
        for (size_t i = 0; i < sustituidas.size(); ++i)
            if (sustituidas[i] == *abierta)
                EnUso(nombres[i], *abierta);

    for (Entrada* e : pendientes) {
        const Tabla* t = e->tabla.get();
        c.Sustituir(
            e->destino, "la tabla " + t->Nombre(),
            [t](FicheroAbierto& f) {
                EscribirDbf(*t, [&f](const unsigned char* p, size_t n) { EscribirTodo(f, p, n); });
            },
            [e] { e->bloqueo.reset(); });
        if (e->recreada) {
            if (e->viejo)
                c.BorrarAlTerminar(*e->viejo);
            // Un índice .MDX de antes ya no corresponde a la tabla nueva.
            if (auto mdx = BuscarFicheroTabla(carpeta, e->tabla->Nombre() + ".MDX"))
                c.BorrarAlTerminar(*mdx);
        }
    }
    // Desde aquí sus temporales son de la confirmación.
    for (const auto& o : otros)
        c.SustituirPorEscrito(o.destino, o.temporal, o.nombre);
    otros.clear();
    // Después de las tablas: SoltarNuevo las cuenta desde cero.
    for (const auto& p : pequenos)
        c.Sustituir(p.destino, p.nombre, [&p](FicheroAbierto& f) { EscribirTodo(f, p.contenido.data(), p.contenido.size()); });
}

void BaseTablas::Datos::Confirmada(Confirmacion& c)
{
    pequenos.clear();
    // La tabla nueva queda bloqueada desde que nació; la vieja se suelta
    // ahora, con la sustitución ya hecha.
    for (size_t i = 0; i < pendientes.size(); ++i) {
        Entrada& e = *pendientes[i];
        e.bloqueo = std::make_unique<BloqueoTabla>(c.SoltarNuevo(i));
        e.viejo.reset();
        e.recreada = false;
        e.tabla->DarPorGuardada();
    }
    pendientes.clear();
}

std::vector<std::string> BaseTablas::NombresAbiertos() const { return d_->orden; }

} // namespace molvaren
