/*
 * Implements the reads of VistaRegistro. A field name is resolved once to a position in the
 * FormatoRegistro, and each read hands the borrowed record bytes, plus the table name for errors,
 * to the reader of that field.
 */
#include "common/tablas/VistaRegistro.h"

#include "common/tablas/ValorTexto.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

ColumnaRegistro VistaRegistro::ColumnaDe(std::string_view campo) const
{
    const auto p = formato_->Posicion(campo);
    if (!p)
        throw ErrorMolvaren("Tabla " + *tabla_ + ": no tiene el campo " + TextoParaMensaje(campo) + ".");
    return {*p};
}

std::string VistaRegistro::LeerTexto(ColumnaRegistro campo) const
{
    std::string auxiliar;
    // The copy happens within the same expression, before auxiliar, which is handed to Texto, goes
    // out of scope.
    return std::string((*formato_)[campo.posicion].Texto(registro_, auxiliar));
}

std::optional<int64_t> VistaRegistro::LeerEntero(ColumnaRegistro campo) const
{
    return (*formato_)[campo.posicion].LeerEntero(registro_, *tabla_);
}

std::optional<double> VistaRegistro::LeerFlotante(ColumnaRegistro campo) const
{
    return (*formato_)[campo.posicion].LeerFlotante(registro_, *tabla_);
}

std::optional<bool> VistaRegistro::LeerLogico(ColumnaRegistro campo) const
{
    return (*formato_)[campo.posicion].LeerLogico(registro_, *tabla_);
}

} // namespace molvaren
