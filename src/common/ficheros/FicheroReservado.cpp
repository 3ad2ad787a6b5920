#include "common/ficheros/FicheroReservado.h"

#include "common/ficheros/RutaNormal.h"

namespace molvaren {

namespace fs = std::filesystem;

FicheroReservado::FicheroReservado(Transaccion& t, const fs::path& destino)
    : carpeta_(t.Carpeta()), destino_(FicheroNormal(destino))
{
    // Un nombre que el sistema no admite se rechaza antes de apuntar nada.
    ExigirNombreQueCabe(destino_);
    // Nadie más confirma en la carpeta mientras el diario es el de la reserva.
    t.TomarCarpeta("escribir " + RutaUtf8(destino_));
    temporal_ = NombreJunto(destino_, "nuevo");
    EscribirReserva(carpeta_, destino_, temporal_);
    t.Unir(*this);
}

FicheroReservado::~FicheroReservado()
{
    if (!pendiente_)
        return;
    // Un temporal que no llegó a crearse (carpeta de sólo lectura, nombre
    // que no cabe) no es nada que quitar: la reserva se quita igual.
    bool quitado = entregado_;
    if (!entregado_) {
        try {
            BorrarFichero(temporal_);
            quitado = true;
        } catch (...) {
            quitado = NoEsta(temporal_);
        }
    }
    if (quitado)
        QuitarReserva(carpeta_, destino_, temporal_);
}

void FicheroReservado::Escrito(std::string nombre)
{
    nombre_ = std::move(nombre);
    escrito_ = true;
}

void FicheroReservado::Preparar(Confirmacion& c)
{
    if (!escrito_)
        return;   // no se llegó a escribir: lo quita el destructor
    // El diario de la confirmación sustituye al de la reserva de una vez.
    c.TrasReserva();
    c.SustituirPorEscrito(destino_, temporal_, nombre_);
    entregado_ = true;
}

void FicheroReservado::Fallida() noexcept
{
    if (!entregado_)
        return;
    // La confirmación ya quitó su temporal; el diario de la reserva, si
    // sigue siendo ése, sobra.
    QuitarReserva(carpeta_, destino_, temporal_);
    pendiente_ = false;
}

} // namespace molvaren
