#pragma once
// Única familia de errores del núcleo. El texto va en español y en UTF-8,
// listo para mostrarlo al usuario; los datos que lleva dentro (códigos,
// nombres) ya se han pasado de Windows-1252 a UTF-8 al construirlo.
// Lleva además de qué clase es y qué fichero nombra: quien lo recibe decide
// por la clase (otro programa tiene el fichero, el disco está lleno), no por
// el texto ni por el tipo de la excepción.
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace molvaren {

enum class TipoError {
    General,
    EnUso,        // otro programa tiene el fichero abierto o bloqueado
    DiscoLleno,   // no queda sitio (o se acabó el espacio del usuario)
    SinPermiso,   // permiso denegado, disco de sólo lectura
    NoEsTabla,    // el fichero no es una tabla que se pueda leer
    Truncado,     // el fichero se acaba antes de lo que dice su cabecera
};

class ErrorMolvaren : public std::runtime_error {
public:
    explicit ErrorMolvaren(const std::string& mensajeUtf8) : std::runtime_error(mensajeUtf8) {}
    ErrorMolvaren(TipoError tipo, const std::string& mensajeUtf8, std::filesystem::path ruta = {})
        : std::runtime_error(mensajeUtf8), tipo_(tipo), ruta_(std::move(ruta))
    {
    }

    TipoError Tipo() const { return tipo_; }
    // El fichero del que trata; vacía si no es de uno.
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    TipoError tipo_ = TipoError::General;
    std::filesystem::path ruta_;
};

// La clase de cualquier excepción: General si no es de las nuestras.
inline TipoError TipoDe(const std::exception& e)
{
    const auto* m = dynamic_cast<const ErrorMolvaren*>(&e);
    return m ? m->Tipo() : TipoError::General;
}

// Un error nuevo con otro texto que conserva la clase y el fichero de
// `causa`: envolver un error para explicarlo no le quita lo que es.
inline ErrorMolvaren Envolver(const std::exception& causa, const std::string& mensajeUtf8)
{
    if (const auto* m = dynamic_cast<const ErrorMolvaren*>(&causa))
        return ErrorMolvaren(m->Tipo(), mensajeUtf8, m->Ruta());
    return ErrorMolvaren(mensajeUtf8);
}

} // namespace molvaren
