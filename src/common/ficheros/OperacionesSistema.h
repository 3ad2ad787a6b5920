#pragma once
// La mitad propia de cada sistema de OperacionesFichero: sin cuentas ni
// fallos inyectados, que pone OperacionesFichero.cpp por delante.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren::sistema {

namespace fs = std::filesystem;

void Cerrar(std::intptr_t manejador);
std::intptr_t Crear(const fs::path& ruta, const fs::path& permisosDe);
std::intptr_t AbrirParaAnadir(const fs::path& ruta);
// Sin esperar nunca: lo que no es un fichero normal (tubería, dispositivo)
// se rechaza antes de leer. Sin seguirEnlaces, tampoco un enlace simbólico.
std::intptr_t AbrirParaLeer(const fs::path& ruta, bool seguirEnlaces);
std::uint64_t Tamano(std::intptr_t manejador, const fs::path& ruta);
// Lee desde `desde` hasta llenar `largo` o hasta el final; los bytes leídos.
std::size_t LeerEn(std::intptr_t manejador, const fs::path& ruta, std::uint64_t desde, void* datos,
                   std::size_t largo);
void Escribir(std::intptr_t manejador, const fs::path& ruta, const void* datos, std::size_t largo);
void Volcar(std::intptr_t manejador, const fs::path& ruta);
// Un aviso, sin esperar ni fallar: ver EmpezarVolcado en OperacionesFichero.h.
void EmpezarVolcado(std::intptr_t manejador, std::uint64_t desde, std::uint64_t largo);
void VolcarCarpeta(const fs::path& carpeta);
void Renombrar(const fs::path& origen, const fs::path& destino);
bool Borrar(const fs::path& ruta);
void CrearCarpeta(const fs::path& ruta);
// Falso si no existía. Sólo una carpeta vacía.
bool BorrarCarpeta(const fs::path& ruta);
bool SustituirPideSoltarElViejo();
// Falso si el sistema de ficheros no admite dos nombres para un fichero.
bool Enlazar(const fs::path& origen, const fs::path& copia);
// El segundo nombre de un fichero nuevo, donde no había nada: falso si el
// sistema de ficheros no lo admite. (En Windows, Enlazar no enlaza: un
// fichero con dos nombres no se deja sustituir igual; éste sí, porque no
// sustituye nada.)
bool SegundoNombre(const fs::path& origen, const fs::path& nombre);
std::optional<std::intptr_t> AbrirBloqueado(const fs::path& ruta);
void BloquearCreado(std::intptr_t manejador, const fs::path& ruta);
std::optional<std::intptr_t> BloquearCarpeta(const fs::path& carpeta);
// Largo máximo de un nombre de la carpeta, en unidades de path::native().
std::size_t LargoMaximoNombre(const fs::path& carpeta);
// Identidad del fichero (el mismo tras renombrarlo); nullopt si no existe o
// no se puede saber.
std::optional<std::string> Identidad(const fs::path& ruta);
// El primero de los ficheros que tiene abierto algún otro proceso que se
// pueda ver; nullopt si ninguno. Sólo donde una apertura sin bloqueos no
// impide sustituirlo (fuera de Windows).
std::optional<fs::path> AbiertoPorOtroProceso(const std::vector<fs::path>& rutas);
unsigned long long IdProceso();

// Las carpetas propias del programa (las copias de seguridad), sin seguir
// nunca un enlace: se abren sin seguirlo y lo de dentro se borra o renombra
// respecto a la carpeta abierta. `ruta` es la de la carpeta, para los
// mensajes (y donde el sistema no trabaja respecto a una carpeta abierta).
std::intptr_t AbrirCarpetaPropia(const fs::path& ruta);
std::intptr_t AbrirCarpetaEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre);
std::vector<EntradaCarpeta> ListarCarpeta(std::intptr_t carpeta, const fs::path& ruta);
// Falso si no existía.
bool BorrarEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre);
bool BorrarCarpetaEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& nombre);
void RenombrarEn(std::intptr_t carpeta, const fs::path& ruta, const fs::path& de, const fs::path& a);

} // namespace molvaren::sistema
