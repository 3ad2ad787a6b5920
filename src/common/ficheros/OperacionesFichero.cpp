/*
 * Wraps each platform operation from the `sistema` layer so that most of them first pass through
 * `Contar`, and so through `AntesDeOperacion`, before touching the disk. `FicheroAbierto` owns one
 * handle and its path. Functions that act on an open file or folder take it by reference and use
 * its path for messages and counting. The helpers at the end build and recognise hidden sibling
 * names next to a destination and answer whether a name fits or exists. `TamanoFichero`,
 * `EmpezarVolcado`, `SustituirPideSoltarElViejo`, `IdentidadFichero` and `AbiertoPorOtroProceso`
 * call the system directly, without `Contar`.
 */
#include "common/ficheros/OperacionesFichero.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "common/ficheros/AntesDeOperacion.h"
#include "common/ficheros/OperacionesSistema.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// Antes de cada operación: nada en el programa; en las pruebas, la cuenta,
// los fallos provocados y las paradas (AntesDeOperacion.h).
void Contar(Operacion operacion, const char* verbo, const fs::path& ruta)
{
    // Runs before the system call in every wrapper that uses it, so anything it throws stops the
    // operation before the disk changes.
    AntesDeOperacion(operacion, verbo, ruta);
}

} // namespace

// Takes ownership of the handle; `Cerrado` (-1) means there is nothing to close.
FicheroAbierto::FicheroAbierto(std::intptr_t manejador, fs::path ruta) : manejador_(manejador), ruta_(std::move(ruta))
{
}

FicheroAbierto::~FicheroAbierto() { Cerrar(); }

// The source is left `Cerrado` so its destructor does not close the handle now owned here.
FicheroAbierto::FicheroAbierto(FicheroAbierto&& otro) noexcept
    : manejador_(otro.manejador_), ruta_(std::move(otro.ruta_))
{
    otro.manejador_ = Cerrado;
}

FicheroAbierto& FicheroAbierto::operator=(FicheroAbierto&& otro) noexcept
{
    // A self-move would close the handle and then copy back a value that is already closed.
    if (this != &otro) {
        // The handle held until now is closed first; overwriting it would leave it open with no
        // owner.
        Cerrar();
        manejador_ = otro.manejador_;
        ruta_ = std::move(otro.ruta_);
        otro.manejador_ = Cerrado;
    }
    return *this;
}

// Can be called more than once: after the first call the handle is `Cerrado` and nothing more is
// closed.
void FicheroAbierto::Cerrar()
{
    if (manejador_ != Cerrado)
        sistema::Cerrar(manejador_);
    manejador_ = Cerrado;
}

FicheroAbierto CrearFicheroExclusivo(const fs::path& ruta, const fs::path& permisosDe)
{
    Contar(Operacion::Crear, "crear", ruta);
    return FicheroAbierto(sistema::Crear(ruta, permisosDe), ruta);
}

FicheroAbierto AbrirParaAnadir(const fs::path& ruta)
{
    Contar(Operacion::Abrir, "escribir", ruta);
    return FicheroAbierto(sistema::AbrirParaAnadir(ruta), ruta);
}

FicheroAbierto AbrirParaLeer(const fs::path& ruta, Enlaces enlaces)
{
    Contar(Operacion::Abrir, "leer", ruta);
    return FicheroAbierto(sistema::AbrirParaLeer(ruta, enlaces == Enlaces::Seguir), ruta);
}

// Block and character devices share one message; `unknown`, `none` and any other type fall to the
// default.
std::string DescribirNoNormal(fs::file_type tipo)
{
    switch (tipo) {
    case fs::file_type::fifo:
        return "es una tubería";
    case fs::file_type::block:
    case fs::file_type::character:
        return "es un dispositivo";
    case fs::file_type::socket:
        return "es un socket";
    case fs::file_type::directory:
        return "es una carpeta";
    case fs::file_type::symlink:
        return "es un enlace simbólico";
    case fs::file_type::not_found:
        return "no existe";
    default:
        return "es algo que no es un fichero";
    }
}

std::uint64_t TamanoFichero(FicheroAbierto& fichero) { return sistema::Tamano(fichero.Manejador(), fichero.Ruta()); }

std::size_t LeerEn(FicheroAbierto& fichero, std::uint64_t desde, void* datos, std::size_t largo)
{
    Contar(Operacion::Leer, "leer", fichero.Ruta());
    return sistema::LeerEn(fichero.Manejador(), fichero.Ruta(), desde, datos, largo);
}

// The size is read from the open handle, so the check and the read see the same file even if the
// name is moved. With the default limit of 1<<24 = 16777216 bytes, a 20 MB file is refused before
// anything is read.
std::string LeerEntero(const fs::path& ruta, std::size_t largoMaximo, Enlaces enlaces)
{
    FicheroAbierto f = AbrirParaLeer(ruta, enlaces);
    const std::uint64_t tam = TamanoFichero(f);
    if (tam > largoMaximo)
        throw ErrorFichero(TipoError::General, "No se puede leer «" + RutaUtf8(ruta) + "»: es demasiado grande.",
                           "es demasiado grande", ruta);
    std::string texto(static_cast<std::size_t>(tam), '\0');
    // Shrinks to the bytes actually read: if the file got shorter after `TamanoFichero`, the text
    // ends where the file ended. Bytes added after that call are not read.
    texto.resize(LeerEn(f, 0, texto.data(), texto.size()));
    return texto;
}

void EscribirTodo(FicheroAbierto& fichero, const void* datos, std::size_t largo)
{
    Contar(Operacion::Escribir, "escribir", fichero.Ruta());
    sistema::Escribir(fichero.Manejador(), fichero.Ruta(), datos, largo);
}

void VolcarFichero(FicheroAbierto& fichero)
{
    Contar(Operacion::Volcar, "volcar", fichero.Ruta());
    sistema::Volcar(fichero.Manejador(), fichero.Ruta());
}

void EmpezarVolcado(FicheroAbierto& fichero, std::uint64_t desde, std::uint64_t largo)
{
    sistema::EmpezarVolcado(fichero.Manejador(), desde, largo);
}

void VolcarCarpeta(const fs::path& carpeta)
{
    Contar(Operacion::Volcar, "volcar", carpeta);
    sistema::VolcarCarpeta(carpeta);
}

void Renombrar(const fs::path& origen, const fs::path& destino)
{
    Contar(Operacion::Renombrar, "sustituir", destino);
    sistema::Renombrar(origen, destino);
}

bool SustituirPideSoltarElViejo() { return sistema::SustituirPideSoltarElViejo(); }

bool BorrarFichero(const fs::path& ruta)
{
    Contar(Operacion::Borrar, "borrar", ruta);
    return sistema::Borrar(ruta);
}

void CrearCarpeta(const fs::path& ruta)
{
    Contar(Operacion::Crear, "crear", ruta);
    sistema::CrearCarpeta(ruta);
}

bool BorrarCarpeta(const fs::path& ruta)
{
    Contar(Operacion::Borrar, "borrar", ruta);
    return sistema::BorrarCarpeta(ruta);
}

void EnlazarOCopiar(const fs::path& origen, const fs::path& copia)
{
    Contar(Operacion::Crear, "crear", copia);
    // Un segundo nombre de un enlace simbólico guardaría sólo a dónde lleva:
    // lo de detrás cambiaría con él. Se copia su contenido de ahora.
    std::error_code ec;
    // With `ec`, an unreadable path yields a status instead of throwing. `not_found` is let
    // through so the link or create below reports the system's own cause.
    const fs::file_type tipo = fs::symlink_status(origen, ec).type();
    if (tipo != fs::file_type::regular && tipo != fs::file_type::symlink && tipo != fs::file_type::not_found) {
        const std::string causa = "no es un fichero normal (" + DescribirNoNormal(tipo) + ")";
        throw ErrorFichero(TipoError::General, "No se puede copiar «" + RutaUtf8(origen) + "»: " + causa + ".", causa,
                           origen);
    }
    // A symlink skips `Enlazar`, and any filesystem where `Enlazar` returns false falls through to
    // the full copy.
    if (tipo != fs::file_type::symlink && sistema::Enlazar(origen, copia))
        return;
    // Sin enlaces (FAT, algunas carpetas compartidas) o detrás de un enlace
    // simbólico: copia entera.
    FicheroAbierto f = CrearFicheroExclusivo(copia, origen);
    try {
        CopiarContenido(origen, f);
        VolcarFichero(f);
    } catch (...) {
        f.Cerrar();
        sistema::Borrar(copia);
        throw;
    }
}

bool SegundoNombre(const fs::path& origen, const fs::path& nombre)
{
    Contar(Operacion::Crear, "crear", nombre);
    return sistema::SegundoNombre(origen, nombre);
}

void CopiarContenido(const fs::path& origen, FicheroAbierto& destino, Enlaces enlaces)
{
    FicheroAbierto entrada = AbrirParaLeer(origen, enlaces);
    // Copies in 65536-byte pieces. A 150000-byte file is read as 65536, 65536 and 18928 bytes, and
    // then a read of 0 ends the loop. Each piece counts one read and one write.
    std::vector<char> trozo(1 << 16);
    std::uint64_t hecho = 0;
    while (const std::size_t n = LeerEn(entrada, hecho, trozo.data(), trozo.size())) {
        EscribirTodo(destino, trozo.data(), n);
        hecho += n;
    }
}

std::optional<FicheroAbierto> AbrirBloqueado(const fs::path& ruta)
{
    Contar(Operacion::Bloquear, "bloquear", ruta);
    // `nullopt` from the system means another holder has the lock. Real errors arrive as
    // exceptions, not as `nullopt`.
    if (auto m = sistema::AbrirBloqueado(ruta))
        return FicheroAbierto(*m, ruta);
    return std::nullopt;
}

void BloquearCreado(FicheroAbierto& fichero)
{
    Contar(Operacion::Bloquear, "bloquear", fichero.Ruta());
    sistema::BloquearCreado(fichero.Manejador(), fichero.Ruta());
}

std::optional<FicheroAbierto> BloquearCarpeta(const fs::path& carpeta)
{
    Contar(Operacion::Bloquear, "bloquear", carpeta);
    if (auto m = sistema::BloquearCarpeta(carpeta))
        return FicheroAbierto(*m, carpeta);
    return std::nullopt;
}

FicheroAbierto AbrirCarpetaPropia(const fs::path& ruta)
{
    Contar(Operacion::Abrir, "abrir", ruta);
    return FicheroAbierto(sistema::AbrirCarpetaPropia(ruta), ruta);
}

FicheroAbierto AbrirCarpetaEn(FicheroAbierto& carpeta, const fs::path& nombre)
{
    Contar(Operacion::Abrir, "abrir", carpeta.Ruta() / nombre);
    // The path of the new handle is the parent's path joined with `nombre`, so nested folders keep
    // a full path for messages.
    return FicheroAbierto(sistema::AbrirCarpetaEn(carpeta.Manejador(), carpeta.Ruta(), nombre), carpeta.Ruta() / nombre);
}

std::vector<EntradaCarpeta> ListarCarpeta(FicheroAbierto& carpeta)
{
    Contar(Operacion::Leer, "leer", carpeta.Ruta());
    return sistema::ListarCarpeta(carpeta.Manejador(), carpeta.Ruta());
}

bool BorrarEn(FicheroAbierto& carpeta, const fs::path& nombre)
{
    Contar(Operacion::Borrar, "borrar", carpeta.Ruta() / nombre);
    return sistema::BorrarEn(carpeta.Manejador(), carpeta.Ruta(), nombre);
}

bool BorrarCarpetaEn(FicheroAbierto& carpeta, const fs::path& nombre)
{
    Contar(Operacion::Borrar, "borrar", carpeta.Ruta() / nombre);
    return sistema::BorrarCarpetaEn(carpeta.Manejador(), carpeta.Ruta(), nombre);
}

void RenombrarEn(FicheroAbierto& carpeta, const fs::path& de, const fs::path& a)
{
    Contar(Operacion::Renombrar, "sustituir", carpeta.Ruta() / a);
    sistema::RenombrarEn(carpeta.Manejador(), carpeta.Ruta(), de, a);
}

std::string RutaUtf8(const fs::path& ruta)
{
    // `u8string` gives `char8_t`; its bytes are copied unchanged into a plain `std::string`.
    const std::u8string u = ruta.u8string();
    return std::string(u.begin(), u.end());
}

std::string RutaCitada(const fs::path& ruta)
{
    return "«" + RutaUtf8(ruta) + "»";
}

namespace {

// Lo que NombreJunto pone detrás de ".NOMBRE.<clase>-": "<proceso>-<azar>".
bool EsSufijoJunto(const std::string& s)
{
    // The process part must be 1 to 16 lowercase hex digits and the random part exactly 16, as
    // `%llx` and `%016llx` write them. "3039-0123456789abcdef" passes; an uppercase digit fails.
    const std::size_t guion = s.find('-');
    auto hex = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    return guion != std::string::npos && guion <= 16 && hex(s.substr(0, guion)) && s.size() - guion - 1 == 16 &&
           hex(s.substr(guion + 1));
}

// ¿Es `c` la continuación de un carácter empezado antes? En UTF-8, los
// bytes 10xxxxxx; en UTF-16, la segunda mitad de un par.
template <typename C> bool EsContinuacion(C c)
{
    // 0xDC00–0xDFFF is the range of the second unit of a UTF-16 surrogate pair; cutting before one
    // would split a character.
    if constexpr (sizeof(C) == 1)
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    else
        return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

fs::path NombreJunto(const fs::path& destino, const std::string& clase)
{
    // El número del proceso y 64 bits al azar: ni otra ejecución ni quien
    // quiera adelantarse adivina el nombre; y se crea en exclusiva igualmente.
    static thread_local std::mt19937_64 azar{[] {
        std::random_device r;
        return (static_cast<unsigned long long>(r()) << 32) ^ r();
    }()};
    // The longest suffix is 16 + 1 + 16 characters plus the terminator, which is 34 bytes, well
    // under 48.
    char sufijo[48];
    std::snprintf(sufijo, sizeof sufijo, "%llx-%016llx", sistema::IdProceso(),
                  static_cast<unsigned long long>(azar()));
    const fs::path cola = "." + clase + "-" + sufijo;
    // Un destino de nombre muy largo: se acorta el del temporal, nunca el
    // del destino, sin partir un carácter.
    auto base = destino.filename().native();
    const std::size_t maximo = sistema::LargoMaximoNombre(destino.parent_path());
    const std::size_t resto = 1 + cola.native().size();
    // Example: limit 255 and class "tmp", with cola ".tmp-3039-" plus 16 digits (26 units), gives
    // resto 27. A base of 240 units (267 in total) is cut to 228. The limit must exceed resto+1,
    // so at least one unit of the name remains. If it does not, the name stays too long and the
    // create fails.
    if (base.size() + resto > maximo && maximo > resto + 1) {
        std::size_t corte = maximo - resto;
        while (corte > 1 && EsContinuacion(base[corte]))
            --corte;
        base.resize(corte);
    }
    // Built by appending to a path, so the pieces stay in the native character type.
    fs::path nombre(".");
    nombre += base;
    nombre += cola.native();
    return destino.parent_path() / nombre;
}

bool EsNombreJunto(const fs::path& nombre, const fs::path& destino, const std::string& clase)
{
    // Only a bare file name is accepted; a name with folder parts, or a destination without a file
    // name, can never match.
    if (nombre.empty() || nombre != nombre.filename() || destino.filename().empty())
        return false;
    const std::string n = RutaUtf8(nombre);
    const std::string d = RutaUtf8(destino.filename());
    const std::string marca = "." + clase + "-";
    // ".NOMBRE" o, acortado, ".NOMB", y después ".<clase>-<sufijo>"; acortado
    // sólo lo da NombreJunto si así llega al largo máximo (menos una letra
    // partida, de hasta 4 bytes).
    const bool alLimite = nombre.native().size() + 4 > sistema::LargoMaximoNombre(destino.parent_path());
    // Tries the full destination name first and then ever shorter prefixes, which are accepted
    // only near the limit. Example: ".informe.odt.tmp-3039-0123456789abcdef" matches "informe.odt"
    // at full length.
    for (std::size_t largo = d.size(); largo > 0; --largo) {
        // Skips lengths that leave no room for a suffix after the marker.
        if (1 + largo + marca.size() >= n.size() || (largo < d.size() && !alLimite))
            continue;
        if (n[0] == '.' && n.compare(1, largo, d, 0, largo) == 0 && n.compare(1 + largo, marca.size(), marca) == 0)
            return EsSufijoJunto(n.substr(1 + largo + marca.size()));
    }
    return false;
}

bool NombreCabe(const fs::path& ruta)
{
    return ruta.filename().native().size() <= sistema::LargoMaximoNombre(ruta.parent_path());
}

void ExigirNombreQueCabe(const fs::path& ruta)
{
    if (NombreCabe(ruta))
        return;
    throw ErrorMolvaren("No se puede escribir el fichero «" + RutaUtf8(ruta) +
                        "»: su nombre es demasiado largo para el sistema de ficheros. Acorte el nombre "
                        "del documento y vuelva a intentarlo.");
}

bool NoEsta(const fs::path& ruta)
{
    // A name longer than the folder allows cannot exist, so it counts as absent without asking the
    // system.
    if (!NombreCabe(ruta))
        return true;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(ruta, ec);
    // Any other error, such as a permission error, returns false: absence cannot be proven.
    return st.type() == fs::file_type::not_found || ec == std::errc::filename_too_long ||
           ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

bool Existe(const fs::path& ruta)
{
    std::error_code ec;
    // `symlink_status` makes a dangling link count as existing; on error the status is not one
    // that exists, so the result is false.
    return fs::exists(fs::symlink_status(ruta, ec));
}

std::optional<std::string> IdentidadFichero(const fs::path& ruta) { return sistema::Identidad(ruta); }

std::optional<fs::path> AbiertoPorOtroProceso(const std::vector<fs::path>& rutas)
{
    return sistema::AbiertoPorOtroProceso(rutas);
}

} // namespace molvaren
