#pragma once
// Un fichero grande que se escribe durante la ejecución, fuera de la
// carpeta de tablas (el documento resultado), y se confirma con la
// Transaccion. Su temporal se apunta en el diario de la carpeta antes de
// crearlo (EscribirReserva): si el proceso muere mientras se escribe, la
// próxima apertura lo quita. Mientras tanto la transacción tiene la
// carpeta, para que ninguna otra ejecución confirme y pise ese diario.
#include <filesystem>
#include <string>

#include "common/ficheros/ParticipanteTransaccion.h"
#include "common/ficheros/Transaccion.h"

namespace molvaren {

class FicheroReservado : public ParticipanteTransaccion {
public:
    // Se une a `t`. Lanza ErrorMolvaren si el nombre de `destino` no cabe o
    // la carpeta está en uso, antes de apuntar nada.
    FicheroReservado(Transaccion& t, const std::filesystem::path& destino);
    // Sin confirmar: fuera su temporal y, después, su diario. Si algo no se
    // deja quitar, el diario se queda y la próxima apertura lo arregla.
    ~FicheroReservado() override;
    FicheroReservado(const FicheroReservado&) = delete;
    FicheroReservado& operator=(const FicheroReservado&) = delete;

    const std::filesystem::path& Destino() const { return destino_; }
    // Donde se escribe, junto al destino.
    const std::filesystem::path& Temporal() const { return temporal_; }

    // El temporal ya está escrito y volcado: entra en la confirmación.
    // `nombre` es para los mensajes ("el documento «…»").
    void Escrito(std::string nombre);

    void Preparar(Confirmacion& c) override;
    void Confirmada(Confirmacion&) override { pendiente_ = false; }
    void Fallida() noexcept override;

private:
    std::filesystem::path carpeta_;
    std::filesystem::path destino_;
    std::filesystem::path temporal_;
    std::string nombre_;
    bool escrito_ = false;
    bool entregado_ = false;   // el temporal ya es de la confirmación
    bool pendiente_ = true;    // la reserva sigue en el diario
};

} // namespace molvaren
