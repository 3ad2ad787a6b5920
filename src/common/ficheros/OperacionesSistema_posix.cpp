#include "common/ficheros/OperacionesSistema.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::sistema {

namespace {

[[noreturn]] void Fallo(const char* verbo, const fs::path& ruta, int e)
{
    const std::string causa = CausaErrorSistema(e);
    throw ErrorFichero(TipoErrorSistema(e),
                       std::string("No se puede ") + verbo + " «" + RutaUtf8(ruta) + "»: " + causa + ".", causa, ruta);
}

// Bloqueo de registro de la descripción abierta, sobre todo el fichero:
// choca con los bloqueos POSIX de cualquier proceso (los de los programas que
// corren con Wine) y con los de otra apertura de este mismo programa.
int BloquearOfd(int fd, short tipo)
{
    struct flock b {};
    b.l_type = tipo;
    b.l_whence = SEEK_SET;
    b.l_start = 0;
    b.l_len = 0;   // hasta el final, crezca lo que crezca
    return ::fcntl(fd, F_OFD_SETLK, &b);
}

// El administrador que crea algo en la carpeta de otro se lo da a su dueño:
// si no, ese usuario (y el anfitrión, que corre como él) no podría después
// escribirlo ni borrarlo. Lo mismo dentro de lo que se va creando.
void DarAlDuenoDeLaCarpeta(int fd, const fs::path& ruta, bool fichero)
{
    if (::geteuid() != 0)
        return;
    const fs::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
    struct stat c {};
    if (::stat(carpeta.c_str(), &c) != 0 || (c.st_uid == ::geteuid() && c.st_gid == ::getegid()))
        return;
    (void)::fchown(fd, c.st_uid, c.st_gid);
    // Al menos leer y escribir para su dueño, con cualquier máscara.
    struct stat st {};
    if (fichero && ::fstat(fd, &st) == 0 && (st.st_mode & 0600) != 0600)
        (void)::fchmod(fd, (st.st_mode & 07777) | 0600);
}

} // namespace

void Cerrar(std::intptr_t manejador) { ::close(static_cast<int>(manejador)); }

std::intptr_t Crear(const fs::path& ruta, const fs::path& permisosDe)
{
    // O_EXCL con O_CREAT no sigue nunca un enlace simbólico: si alguien dejó
    // uno con este nombre, falla.
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        Fallo("crear", ruta, errno);
    struct stat st {};
    const bool conAnterior = !permisosDe.empty() && ::stat(permisosDe.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!conAnterior)
        DarAlDuenoDeLaCarpeta(fd, ruta, true);
    if (conAnterior) {
        // El dueño y el grupo del anterior, antes que los permisos (cambiar
        // el dueño quita los bits de setuid). Sólo el administrador puede
        // dar un fichero a otro: si no se deja, se queda con el de quien
        // ejecuta, como cualquier fichero nuevo.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            if (::fchown(fd, st.st_uid, st.st_gid) != 0 && st.st_gid != ::getegid())
                (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        if (::fchmod(fd, st.st_mode & 07777) != 0) {
            const int e = errno;
            ::close(fd);
            ::unlink(ruta.c_str());
            Fallo("crear", ruta, e);
        }
    }
    return fd;
}

std::intptr_t AbrirParaAnadir(const fs::path& ruta)
{
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Fallo("escribir", ruta, errno);
    return fd;
}

namespace {

fs::file_type TipoDe(mode_t modo)
{
    if (S_ISREG(modo))
        return fs::file_type::regular;
    if (S_ISDIR(modo))
        return fs::file_type::directory;
    if (S_ISLNK(modo))
        return fs::file_type::symlink;
    if (S_ISFIFO(modo))
        return fs::file_type::fifo;
    if (S_ISCHR(modo))
        return fs::file_type::character;
    if (S_ISBLK(modo))
        return fs::file_type::block;
    if (S_ISSOCK(modo))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}

[[noreturn]] void NoNormal(const char* verbo, const fs::path& ruta, fs::file_type tipo)
{
    const std::string causa = "no es un fichero normal (" + DescribirNoNormal(tipo) + ")";
    throw ErrorFichero(TipoError::General,
                       std::string("No se puede ") + verbo + " «" + RutaUtf8(ruta) + "»: " + causa + ".", causa, ruta);
}

// Lo abierto con O_NONBLOCK ha de ser un fichero normal: se le quita
// O_NONBLOCK; si no lo es, se cierra y se rechaza.
void ExigirNormal(int fd, const char* verbo, const fs::path& ruta)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        Fallo(verbo, ruta, e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        NoNormal(verbo, ruta, TipoDe(st.st_mode));
    }
    // Un fichero normal no hace caso de O_NONBLOCK; se quita igualmente.
    const int banderas = ::fcntl(fd, F_GETFL);
    if (banderas >= 0)
        (void)::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK);
}

} // namespace

std::intptr_t AbrirParaLeer(const fs::path& ruta, bool seguirEnlaces)
{
    // O_NONBLOCK: abrir una tubería sin escritor no espera. Con fstat se ve
    // qué se ha abierto de verdad, sin carreras con quien cambie el nombre.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (seguirEnlaces ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int e = errno;
        struct stat st {};
        if (!seguirEnlaces && e == ELOOP && ::lstat(ruta.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            NoNormal("leer", ruta, fs::file_type::symlink);
        Fallo("leer", ruta, e);
    }
    ExigirNormal(fd, "leer", ruta);
    return fd;
}

std::uint64_t Tamano(std::intptr_t manejador, const fs::path& ruta)
{
    struct stat st {};
    if (::fstat(static_cast<int>(manejador), &st) != 0)
        Fallo("leer", ruta, errno);
    if (!S_ISREG(st.st_mode))
        Fallo("leer", ruta, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    return static_cast<std::uint64_t>(st.st_size);
}

std::size_t LeerEn(std::intptr_t manejador, const fs::path& ruta, std::uint64_t desde, void* datos,
                   std::size_t largo)
{
    char* p = static_cast<char*>(datos);
    std::size_t leidos = 0;
    while (leidos < largo) {
        const ssize_t n = ::pread(static_cast<int>(manejador), p + leidos, largo - leidos,
                                  static_cast<off_t>(desde + leidos));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fallo("leer", ruta, errno);
        }
        if (n == 0)
            break;
        leidos += static_cast<std::size_t>(n);
    }
    return leidos;
}

void Escribir(std::intptr_t manejador, const fs::path& ruta, const void* datos, std::size_t largo)
{
    const char* p = static_cast<const char*>(datos);
    while (largo > 0) {
        const ssize_t n = ::write(static_cast<int>(manejador), p, largo);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fallo("escribir", ruta, errno);
        }
        p += n;
        largo -= static_cast<std::size_t>(n);
    }
}

void Volcar(std::intptr_t manejador, const fs::path& ruta)
{
    if (::fsync(static_cast<int>(manejador)) != 0)
        Fallo("volcar", ruta, errno);
}

void EmpezarVolcado(std::intptr_t manejador, std::uint64_t desde, std::uint64_t largo)
{
    // Sólo pone en marcha la escritura de esas páginas; lo que pase con ella
    // lo dice el fsync del final.
    (void)::sync_file_range(static_cast<int>(manejador), static_cast<off_t>(desde), static_cast<off_t>(largo),
                            SYNC_FILE_RANGE_WRITE);
}

void VolcarCarpeta(const fs::path& carpeta)
{
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fallo("volcar", carpeta, errno);
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // Algunos sistemas de ficheros no vuelcan carpetas: no es un fallo.
    if (r != 0 && e != EINVAL && e != ENOTSUP)
        Fallo("volcar", carpeta, e);
}

void Renombrar(const fs::path& origen, const fs::path& destino)
{
    if (::rename(origen.c_str(), destino.c_str()) != 0)
        Fallo("sustituir", destino, errno);
}

// rename() pone el nuevo encima aunque el viejo siga abierto y bloqueado.
bool SustituirPideSoltarElViejo() { return false; }

bool Borrar(const fs::path& ruta)
{
    if (::unlink(ruta.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fallo("borrar", ruta, errno);
}

void CrearCarpeta(const fs::path& ruta)
{
    if (::mkdir(ruta.c_str(), 0777) != 0)
        Fallo("crear", ruta, errno);
    if (::geteuid() == 0) {
        const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            DarAlDuenoDeLaCarpeta(fd, ruta, false);
            ::close(fd);
        }
    }
}

bool BorrarCarpeta(const fs::path& ruta)
{
    if (::rmdir(ruta.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fallo("borrar", ruta, errno);
}

bool Enlazar(const fs::path& origen, const fs::path& copia)
{
    if (::link(origen.c_str(), copia.c_str()) == 0)
        return true;
    const int e = errno;
    if (e == EPERM || e == EXDEV || e == ENOTSUP || e == EOPNOTSUPP || e == EMLINK || e == ENOSYS)
        return false;
    Fallo("crear", copia, e);
}

bool SegundoNombre(const fs::path& origen, const fs::path& nombre) { return Enlazar(origen, nombre); }

std::optional<std::intptr_t> AbrirBloqueado(const fs::path& ruta)
{
    // Para escribir si se puede: sólo así el bloqueo es de escritura y choca
    // también con quien sólo lee. Una tabla de sólo lectura se bloquea para
    // leer, que al menos choca con quien escribe.
    // Sin esperar, como al leer: una tubería con el nombre de la tabla se
    // rechaza.
    short tipo = F_WRLCK;
    int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        tipo = F_RDLCK;
        fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0)
        Fallo("abrir", ruta, errno);
    ExigirNormal(fd, "abrir", ruta);
    // Un bloqueo BSD (flock) de otro no choca con los de registro: se mira
    // aparte y se suelta enseguida.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return std::nullopt;
        Fallo("bloquear", ruta, e);
    }
    ::flock(fd, LOCK_UN);
    if (BloquearOfd(fd, tipo) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EAGAIN || e == EACCES)
            return std::nullopt;
        Fallo("bloquear", ruta, e);
    }
    return fd;
}

void BloquearCreado(std::intptr_t manejador, const fs::path& ruta)
{
    if (BloquearOfd(static_cast<int>(manejador), F_WRLCK) != 0)
        Fallo("bloquear", ruta, errno);
}

std::optional<std::intptr_t> BloquearCarpeta(const fs::path& carpeta)
{
    // Una carpeta no admite bloqueos de registro de escritura: flock, que
    // basta entre ejecuciones de este programa.
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fallo("abrir", carpeta, errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return std::nullopt;
        Fallo("bloquear", carpeta, e);
    }
    return fd;
}

std::size_t LargoMaximoNombre(const fs::path& carpeta)
{
    const long n = ::pathconf(carpeta.empty() ? "." : carpeta.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : std::size_t{255};
}

std::optional<std::string> Identidad(const fs::path& ruta)
{
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

std::optional<fs::path> AbiertoPorOtroProceso(const std::vector<fs::path>& rutas)
{
    // Un programa que abre la tabla sin bloqueos (con Wine, compartiendo la
    // lectura y negando la escritura, que aquí no es nada) no se ve más que
    // en /proc: el fichero abierto por cualquier descriptor de otro proceso.
    // Una sola pasada por todos los descriptores, para todos los ficheros.
    std::vector<std::pair<struct stat, fs::path>> buscados;
    for (const fs::path& r : rutas) {
        struct stat st {};
        if (::stat(r.c_str(), &st) == 0)
            buscados.emplace_back(st, r);
    }
    if (buscados.empty())
        return std::nullopt;
    const std::string yo = std::to_string(::getpid());
    std::error_code ec;
    for (fs::directory_iterator p("/proc", ec), fin; !ec && p != fin; p.increment(ec)) {
        const std::string pid = p->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == yo)
            continue;
        std::error_code ecFd;
        for (fs::directory_iterator d(p->path() / "fd", ecFd), finFd; !ecFd && d != finFd; d.increment(ecFd)) {
            struct stat st {};
            if (::stat(d->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
            for (const auto& [b, r] : buscados)
                if (st.st_dev == b.st_dev && st.st_ino == b.st_ino)
                    return r;
        }
    }
    return std::nullopt;
}

unsigned long long IdProceso() { return static_cast<unsigned long long>(::getpid()); }

std::intptr_t AbrirCarpetaPropia(const fs::path& ruta)
{
    // O_NOFOLLOW: un enlace con su nombre falla en vez de llevar a otra parte.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Fallo("abrir", ruta, errno);
    return fd;
}

std::intptr_t AbrirCarpetaEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre)
{
    const int fd = ::openat(static_cast<int>(carpeta), nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Fallo("abrir", ruta / nombre, errno);
    return fd;
}

std::vector<EntradaCarpeta> ListarCarpeta(std::intptr_t carpeta, const fs::path& ruta)
{
    // Sobre una copia del descriptor, desde el principio: el de la carpeta
    // sigue sirviendo para lo demás.
    const int fd = ::dup(static_cast<int>(carpeta));
    if (fd < 0)
        Fallo("leer", ruta, errno);
    DIR* d = ::fdopendir(fd);
    if (!d) {
        const int e = errno;
        ::close(fd);
        Fallo("leer", ruta, e);
    }
    ::rewinddir(d);
    std::vector<EntradaCarpeta> r;
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") {
            struct stat st {};
            if (::fstatat(static_cast<int>(carpeta), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                r.push_back({n, S_ISREG(st.st_mode)   ? TipoEntrada::Fichero
                                : S_ISDIR(st.st_mode) ? TipoEntrada::Carpeta
                                : S_ISLNK(st.st_mode) ? TipoEntrada::Enlace
                                                      : TipoEntrada::Otro});
        }
        errno = 0;
    }
    const int e = errno;
    ::closedir(d);
    if (e != 0)
        Fallo("leer", ruta, e);
    return r;
}

bool BorrarEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre)
{
    // unlinkat no sigue enlaces: quita el enlace o la tubería, no lo de detrás.
    if (::unlinkat(static_cast<int>(carpeta), nombre.c_str(), 0) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fallo("borrar", ruta / nombre, errno);
}

bool BorrarCarpetaEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre)
{
    if (::unlinkat(static_cast<int>(carpeta), nombre.c_str(), AT_REMOVEDIR) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fallo("borrar", ruta / nombre, errno);
}

void RenombrarEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& de, const fs::path& a)
{
    if (::renameat(static_cast<int>(carpeta), de.c_str(), static_cast<int>(carpeta), a.c_str()) != 0)
        Fallo("renombrar", ruta / de, errno);
}

} // namespace molvaren::sistema
