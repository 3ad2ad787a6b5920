#pragma once
// Una carpeta de sólo lectura de verdad, también cuando las pruebas corren
// como root (scripts/test en una máquina nueva): root escribe en cualquier
// carpeta, así que lo que se prueba corre en un proceso hijo que antes deja
// de ser root y pasa a ser "nobody".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace molvaren::pruebas {

// Deja a `carpeta` sólo los permisos `quedan` y corre `prueba` sin ser
// root. Las comprobaciones de `prueba` cuentan en esta prueba. Devuelve los
// permisos del dueño al terminar.
inline void ConPermisosEn(const std::filesystem::path& carpeta, std::filesystem::perms quedan,
                          const std::function<void()>& prueba)
{
    namespace fs = std::filesystem;
    // El camino hasta ella también se ha de poder recorrer.
    for (fs::path p = carpeta.parent_path(); p.has_relative_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    fs::permissions(carpeta, quedan, fs::perm_options::replace);
    if (::geteuid() != 0) {
        prueba();
    } else {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            const bool sinRoot = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            if (sinRoot)
                prueba();
            std::_Exit(sinRoot && !::testing::Test::HasFailure() ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "la prueba sin permisos falló (arriba)";
    }
    fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add);
}

// Quita a `carpeta` el permiso de escritura (deja leer y entrar a todos) y
// corre `prueba` sin poder escribir en ella.
inline void SinEscrituraEn(const std::filesystem::path& carpeta, const std::function<void()>& prueba)
{
    namespace fs = std::filesystem;
    ConPermisosEn(carpeta,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  prueba);
}

// Quita a `carpeta` el permiso de leer qué tiene (deja escribir y entrar a
// todos) y corre `prueba` así.
inline void SinLecturaEn(const std::filesystem::path& carpeta, const std::function<void()>& prueba)
{
    namespace fs = std::filesystem;
    ConPermisosEn(carpeta,
                  fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write | fs::perms::group_exec |
                      fs::perms::others_write | fs::perms::others_exec,
                  prueba);
}

} // namespace molvaren::pruebas
