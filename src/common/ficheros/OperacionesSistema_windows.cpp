#include "common/ficheros/OperacionesSistema.h"

#include <windows.h>

#include <string>
#include <vector>

#include "common/ficheros/CausaSistema.h"
#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::sistema {

namespace {

bool EsEnUso(DWORD e)
{
    return e == ERROR_SHARING_VIOLATION || e == ERROR_LOCK_VIOLATION || e == ERROR_USER_MAPPED_FILE;
}

[[noreturn]] void Fallo(const char* verbo, const fs::path& ruta, DWORD e)
{
    const std::string causa = CausaErrorSistema(static_cast<int>(e));
    const TipoError tipo = EsEnUso(e) ? TipoError::EnUso : TipoErrorSistema(static_cast<int>(e));
    throw ErrorFichero(tipo, std::string("No se puede ") + verbo + " «" + RutaUtf8(ruta) + "»: " + causa + ".",
                       causa, ruta);
}

HANDLE Manejador(std::intptr_t m) { return reinterpret_cast<HANDLE>(m); }

// Windows da "acceso denegado" tanto si otro programa tiene el fichero
// abierto como si el usuario no puede cambiarlo. Se pregunta al fichero:
// si no deja abrirlo para borrar compartiéndolo todo, es que está en uso.
DWORD CausaAlSustituir(const fs::path& destino, DWORD e)
{
    if (e != ERROR_ACCESS_DENIED)
        return e;
    HANDLE h = CreateFileW(destino.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : e;
    CloseHandle(h);
    const DWORD a = GetFileAttributesW(destino.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY))
        return e;
    return ERROR_SHARING_VIOLATION;
}

// ¿Otro tiene bloqueado algún trozo? LockFileEx sobre todo el fichero y se
// suelta enseguida: en Windows los bloqueos de registro son obligatorios, y
// dejarlo puesto impediría leer la tabla a este mismo programa. Mientras
// dure la apertura, el modo de compartir ya impide que nadie escriba.
bool NadieLaBloquea(HANDLE h)
{
    OVERLAPPED o{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &o))
        return false;
    UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &o);
    return true;
}

} // namespace

void Cerrar(std::intptr_t manejador) { CloseHandle(Manejador(manejador)); }

std::intptr_t Crear(const fs::path& ruta, const fs::path& permisosDe)
{
    // CREATE_NEW falla si el nombre existe, sea fichero o enlace. Se comparte
    // el borrado para poder renombrarlo encima de la tabla sin cerrarlo.
    HANDLE h = CreateFileW(ruta.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fallo("crear", ruta, GetLastError());
    // Los atributos de sólo lectura del anterior, si lo había; los permisos
    // (ACL) los hereda de la carpeta, y ReplaceFileW conserva los del
    // sustituido.
    if (!permisosDe.empty()) {
        const DWORD a = GetFileAttributesW(permisosDe.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0)
            SetFileAttributesW(ruta.c_str(), a & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                  FILE_ATTRIBUTE_ARCHIVE));
    }
    return reinterpret_cast<std::intptr_t>(h);
}

std::intptr_t AbrirParaAnadir(const fs::path& ruta)
{
    HANDLE h = CreateFileW(ruta.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fallo("escribir", ruta, GetLastError());
    return reinterpret_cast<std::intptr_t>(h);
}

namespace {

// ¿Es un enlace simbólico o un punto de montaje? Otras marcas de reparación
// (ficheros de OneDrive, deduplicados) son ficheros normales para quien lee.
bool EsEnlace(const fs::path& ruta)
{
    WIN32_FIND_DATAW d{};
    HANDLE h = FindFirstFileW(ruta.c_str(), &d);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    FindClose(h);
    return (d.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (d.dwReserved0 == IO_REPARSE_TAG_SYMLINK || d.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

[[noreturn]] void NoNormal(const fs::path& ruta, fs::file_type tipo)
{
    const std::string causa = "no es un fichero normal (" + DescribirNoNormal(tipo) + ")";
    throw ErrorFichero(TipoError::General, "No se puede leer «" + RutaUtf8(ruta) + "»: " + causa + ".", causa, ruta);
}

} // namespace

std::intptr_t AbrirParaLeer(const fs::path& ruta, bool seguirEnlaces)
{
    if (!seguirEnlaces && EsEnlace(ruta))
        NoNormal(ruta, fs::file_type::symlink);
    // Se comparte todo: el anfitrión y la tabla bloqueada por este mismo
    // programa siguen como estaban.
    HANDLE h = CreateFileW(ruta.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fallo("leer", ruta, GetLastError());
    // Una tubería o un dispositivo con nombre de fichero no se lee nunca.
    if (const DWORD tipo = GetFileType(h); tipo != FILE_TYPE_DISK) {
        CloseHandle(h);
        NoNormal(ruta, tipo == FILE_TYPE_PIPE ? fs::file_type::fifo : fs::file_type::character);
    }
    return reinterpret_cast<std::intptr_t>(h);
}

std::uint64_t Tamano(std::intptr_t manejador, const fs::path& ruta)
{
    LARGE_INTEGER t{};
    if (!GetFileSizeEx(Manejador(manejador), &t))
        Fallo("leer", ruta, GetLastError());
    return static_cast<std::uint64_t>(t.QuadPart);
}

std::size_t LeerEn(std::intptr_t manejador, const fs::path& ruta, std::uint64_t desde, void* datos,
                   std::size_t largo)
{
    char* p = static_cast<char*>(datos);
    std::size_t leidos = 0;
    while (leidos < largo) {
        const std::uint64_t en = desde + leidos;
        OVERLAPPED o{};
        o.Offset = static_cast<DWORD>(en & 0xFFFFFFFFu);
        o.OffsetHigh = static_cast<DWORD>(en >> 32);
        const std::size_t falta = largo - leidos;
        const DWORD trozo = falta > 0x40000000u ? 0x40000000u : static_cast<DWORD>(falta);
        DWORD n = 0;
        if (!ReadFile(Manejador(manejador), p + leidos, trozo, &n, &o)) {
            const DWORD e = GetLastError();
            if (e == ERROR_HANDLE_EOF)
                break;
            Fallo("leer", ruta, e);
        }
        if (n == 0)
            break;
        leidos += n;
    }
    return leidos;
}

void Escribir(std::intptr_t manejador, const fs::path& ruta, const void* datos, std::size_t largo)
{
    const char* p = static_cast<const char*>(datos);
    while (largo > 0) {
        const DWORD trozo = largo > 0x40000000u ? 0x40000000u : static_cast<DWORD>(largo);
        DWORD escritos = 0;
        if (!WriteFile(Manejador(manejador), p, trozo, &escritos, nullptr))
            Fallo("escribir", ruta, GetLastError());
        p += escritos;
        largo -= escritos;
    }
}

void Volcar(std::intptr_t manejador, const fs::path& ruta)
{
    if (!FlushFileBuffers(Manejador(manejador)))
        Fallo("volcar", ruta, GetLastError());
}

void EmpezarVolcado(std::intptr_t, std::uint64_t, std::uint64_t)
{
    // Windows no tiene cómo pedirlo sin esperar: todo lo lleva
    // FlushFileBuffers al final.
}

void VolcarCarpeta(const fs::path&)
{
    // NTFS lleva los nombres en su propio diario, y los renombres van con
    // MOVEFILE_WRITE_THROUGH: no hay nada más que volcar.
}

void Renombrar(const fs::path& origen, const fs::path& destino)
{
    // Encima de un fichero que existe, ReplaceFileW: conserva los atributos
    // y permisos del sustituido y funciona aunque lo tengamos abierto
    // (compartiendo el borrado).
    const DWORD atributos = GetFileAttributesW(destino.c_str());
    // Una tabla de sólo lectura no se sustituye: Windows se niega, y no
    // todos los sistemas de ficheros lo hacen igual.
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_READONLY))
        Fallo("sustituir", destino, ERROR_ACCESS_DENIED);
    // Una carpeta con ese nombre no se sustituye nunca: Windows se niega
    // diciendo sólo "acceso denegado" (que parecería un fichero en uso), y
    // Wine llega a quitar una carpeta vacía para poner el fichero.
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY))
        Fallo("sustituir", destino, 336);   // ERROR_DIRECTORY_NOT_SUPPORTED: "es una carpeta"
    if (atributos != INVALID_FILE_ATTRIBUTES) {
        if (ReplaceFileW(destino.c_str(), origen.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                         nullptr))
            return;
        const DWORD e = GetLastError();
        // ReplaceFileW abre el nuevo sin compartir la escritura, y el nuevo
        // lo tenemos abierto (es el bloqueo de la tabla): entonces,
        // MoveFileExW, que sólo pide borrarlo.
        if (e != ERROR_UNABLE_TO_REMOVE_REPLACED && e != ERROR_INVALID_PARAMETER && e != ERROR_SHARING_VIOLATION &&
            e != ERROR_ACCESS_DENIED)
            Fallo("sustituir", destino, CausaAlSustituir(destino, e));
    }
    if (!MoveFileExW(origen.c_str(), destino.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fallo("sustituir", destino, CausaAlSustituir(destino, GetLastError()));
}

// Un fichero abierto, aunque se comparta el borrado, sólo queda "pendiente
// de borrar" y su nombre sigue ocupado: el nombre nuevo no puede ponerse
// encima hasta que se cierra.
bool SustituirPideSoltarElViejo() { return true; }

bool Borrar(const fs::path& ruta)
{
    if (DeleteFileW(ruta.c_str()))
        return true;
    DWORD e = GetLastError();
    // La copia de una tabla de sólo lectura lo es también: se le quita el
    // atributo para poder borrarla.
    if (e == ERROR_ACCESS_DENIED) {
        const DWORD a = GetFileAttributesW(ruta.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) &&
            SetFileAttributesW(ruta.c_str(), a & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY))) {
            if (DeleteFileW(ruta.c_str()))
                return true;
            e = GetLastError();
            SetFileAttributesW(ruta.c_str(), a);
        }
    }
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
        return false;
    Fallo("borrar", ruta, e);
}

void CrearCarpeta(const fs::path& ruta)
{
    if (!CreateDirectoryW(ruta.c_str(), nullptr))
        Fallo("crear", ruta, GetLastError());
}

bool BorrarCarpeta(const fs::path& ruta)
{
    if (RemoveDirectoryW(ruta.c_str()))
        return true;
    const DWORD e = GetLastError();
    if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
        return false;
    Fallo("borrar", ruta, e);
}

// Aquí la copia del viejo es siempre una copia de verdad. Un segundo nombre
// (CreateHardLinkW) del fichero que tenemos abierto no se puede quitar
// mientras siga abierto: el borrado queda pendiente y el nombre se queda en
// la carpeta.
bool Enlazar(const fs::path&, const fs::path&) { return false; }

bool SegundoNombre(const fs::path& origen, const fs::path& nombre)
{
    if (CreateHardLinkW(nombre.c_str(), origen.c_str(), nullptr))
        return true;
    const DWORD e = GetLastError();
    // FAT, exFAT, carpetas compartidas que no lo admiten.
    if (e == ERROR_INVALID_FUNCTION || e == ERROR_NOT_SUPPORTED || e == ERROR_NOT_SAME_DEVICE ||
        e == ERROR_TOO_MANY_LINKS || e == ERROR_CALL_NOT_IMPLEMENTED)
        return false;
    Fallo("crear", nombre, e);
}

std::optional<std::intptr_t> AbrirBloqueado(const fs::path& ruta)
{
    // Nadie más puede abrirla para escribir mientras dure (y si otro la tiene
    // abierta para escribir, falla con violación de compartir). Se comparte
    // el borrado: la sustitución la hace este mismo programa sin soltarla, y
    // el fichero viejo sigue abierto hasta que el nuevo está en su sitio.
    HANDLE h = CreateFileW(ruta.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        h = CreateFileW(ruta.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        if (EsEnUso(e))
            return std::nullopt;
        Fallo("abrir", ruta, e);
    }
    if (!NadieLaBloquea(h)) {
        const DWORD e = GetLastError();
        CloseHandle(h);
        if (EsEnUso(e))
            return std::nullopt;
        Fallo("bloquear", ruta, e);
    }
    return reinterpret_cast<std::intptr_t>(h);
}

void BloquearCreado(std::intptr_t, const fs::path&)
{
    // Creado con FILE_SHARE_READ | FILE_SHARE_DELETE: nadie más puede
    // escribirlo desde que nace.
}

std::optional<std::intptr_t> BloquearCarpeta(const fs::path& carpeta)
{
    // FILE_FLAG_BACKUP_SEMANTICS abre una carpeta. Se pide el derecho de
    // añadir ficheros sin compartirlo: otra ejecución que lo pida choca.
    HANDLE h = CreateFileW(carpeta.c_str(), GENERIC_READ | FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        if (EsEnUso(e))
            return std::nullopt;
        Fallo("abrir", carpeta, e);
    }
    return reinterpret_cast<std::intptr_t>(h);
}

std::size_t LargoMaximoNombre(const fs::path&) { return 255; }

std::optional<std::string> Identidad(const fs::path& ruta)
{
    HANDLE h = CreateFileW(ruta.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bien = GetFileInformationByHandle(h, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    CloseHandle(h);
    if (!bien)
        return std::nullopt;
    const unsigned long long indice =
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(indice);
}

// Quien tiene la tabla abierta para escribir, o negando la escritura, ya
// hace fallar AbrirBloqueado con una violación de compartir.
std::optional<fs::path> AbiertoPorOtroProceso(const std::vector<fs::path>&) { return std::nullopt; }

unsigned long long IdProceso() { return GetCurrentProcessId(); }

// Aquí no se trabaja respecto a una carpeta abierta: el manejador la tiene
// abierta sin compartir el borrado (nadie la cambia por un enlace mientras
// tanto) y lo de dentro se nombra por su ruta, sin seguir puntos de
// reanálisis (enlaces y uniones).
std::intptr_t AbrirCarpetaPropia(const fs::path& ruta)
{
    HANDLE h = CreateFileW(ruta.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fallo("abrir", ruta, GetLastError());
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        const DWORD e = GetLastError();
        CloseHandle(h);
        Fallo("abrir", ruta, e);
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        Fallo("abrir", ruta, ERROR_CANT_ACCESS_FILE);
    }
    return reinterpret_cast<std::intptr_t>(h);
}

std::intptr_t AbrirCarpetaEn(std::intptr_t, const fs::path& ruta, const fs::path& nombre)
{
    return AbrirCarpetaPropia(ruta / nombre);
}

std::vector<EntradaCarpeta> ListarCarpeta(std::intptr_t, const fs::path& ruta)
{
    std::vector<EntradaCarpeta> r;
    WIN32_FIND_DATAW d{};
    HANDLE h = FindFirstFileW((ruta / L"*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND)
            return r;
        Fallo("leer", ruta, e);
    }
    do {
        const std::wstring n = d.cFileName;
        if (n == L"." || n == L"..")
            continue;
        const DWORD a = d.dwFileAttributes;
        r.push_back({n, (a & FILE_ATTRIBUTE_REPARSE_POINT) ? TipoEntrada::Enlace
                        : (a & FILE_ATTRIBUTE_DIRECTORY)   ? TipoEntrada::Carpeta
                                                           : TipoEntrada::Fichero});
    } while (FindNextFileW(h, &d));
    const DWORD e = GetLastError();
    FindClose(h);
    if (e != ERROR_NO_MORE_FILES)
        Fallo("leer", ruta, e);
    return r;
}

bool BorrarEn(std::intptr_t, const fs::path& ruta, const fs::path& nombre)
{
    // DeleteFileW quita el propio enlace, no lo que señala; Borrar le quita
    // antes el atributo de sólo lectura (la copia de una tabla que lo tiene).
    return Borrar(ruta / nombre);
}

bool BorrarCarpetaEn(std::intptr_t, const fs::path& ruta, const fs::path& nombre)
{
    return BorrarCarpeta(ruta / nombre);
}

void RenombrarEn(std::intptr_t, const fs::path& ruta, const fs::path& de, const fs::path& a)
{
    if (!MoveFileExW((ruta / de).c_str(), (ruta / a).c_str(), 0))
        Fallo("renombrar", ruta / de, GetLastError());
}

} // namespace molvaren::sistema
