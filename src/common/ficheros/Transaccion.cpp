#include "common/ficheros/Transaccion.h"

#include "common/ficheros/RutaNormal.h"

namespace molvaren {

namespace fs = std::filesystem;

Transaccion::Transaccion(fs::path carpeta) : carpeta_(CarpetaNormal(carpeta)) {}

void Transaccion::TomarCarpeta(const std::string& para)
{
    if (cerrojo_)
        return;
    cerrojo_ = BloquearCarpeta(carpeta_);
    if (!cerrojo_)
        throw ErrorMolvaren(TipoError::EnUso,
                            "No se puede " + para + ": la carpeta de tablas " + RutaUtf8(carpeta_) +
                                " está en uso por otro programa.",
                            carpeta_);
}

void Transaccion::Describir(SentidoEjecucion sentido, const fs::path& documento)
{
    sentido_ = sentido;
    documento_ = RutaUtf8(FicheroNormal(documento));
}

void Transaccion::Confirmar()
{
    // Si falla, la confirmación se va antes de avisar a los participantes:
    // los temporales que recibió ya no están cuando se quita una reserva.
    std::optional<Confirmacion> c(std::in_place, carpeta_);
    c->GuardarCopia(sentido_, documento_);
    auto fallida = [this, &c] {
        c.reset();
        for (ParticipanteTransaccion* p : participantes_)
            p->Fallida();
    };
    try {
        for (ParticipanteTransaccion* p : participantes_)
            p->Preparar(*c);
    } catch (...) {
        fallida();
        throw;
    }
    if (c->Vacia())
        return;

    // Nadie más confirma ni arregla la carpeta a la vez; si no la tenía ya
    // la ejecución, sólo mientras dura esto.
    const bool tomadaAqui = !cerrojo_;
    try {
        TomarCarpeta("escribir las tablas");
        c->Ejecutar();
    } catch (...) {
        fallida();
        if (tomadaAqui)
            cerrojo_.reset();
        throw;
    }
    if (tomadaAqui)
        cerrojo_.reset();
    copia_ = c->CopiaGuardada();
    avisos_ = c->Avisos();
    for (ParticipanteTransaccion* p : participantes_)
        p->Confirmada(*c);
}

} // namespace molvaren
