#pragma once
// Una ejecución escribe todo o nada: las tablas, el documento resultado y
// el conjunto de copias de seguridad de lo que sustituyen se confirman
// juntos, con un solo diario en la carpeta de tablas (Confirmacion.h).
// Cada participante pone lo suyo; la transacción guarda el cerrojo de la
// carpeta y lo confirma de una vez.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ficheros/AvisoConfirmacion.h"
#include "common/ficheros/ContenidoCopia.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/ficheros/ParticipanteTransaccion.h"

namespace molvaren {

class Transaccion {
public:
    // carpeta: la de tablas, donde va el diario.
    explicit Transaccion(std::filesystem::path carpeta);
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    const std::filesystem::path& Carpeta() const { return carpeta_; }

    // Uso exclusivo de la carpeta frente a otras ejecuciones hasta que acabe
    // la transacción. Lanza ErrorMolvaren (EnUso) diciendo "No se puede
    // <para>" si otra la tiene. Tomarla otra vez no hace nada.
    void TomarCarpeta(const std::string& para);
    bool CarpetaTomada() const { return cerrojo_.has_value(); }

    // En el orden en que escribirán (el del diario y los mensajes).
    void Unir(ParticipanteTransaccion& p) { participantes_.push_back(&p); }

    // Para la lista de copias de seguridad: el sentido y el documento de la
    // ejecución. Sin ella, ITACA → Horavex sin documento.
    void Describir(SentidoEjecucion sentido, const std::filesystem::path& documento);

    // Confirma lo de todos los participantes, todo o nada, y guarda lo que
    // se sustituye en un conjunto de copias. Lanza ErrorMolvaren si no
    // puede, con los ficheros como estaban (ErrorConfirmacionPendiente si
    // hasta la próxima apertura de la carpeta no lo estarán). Sin nada que
    // escribir, no toca el disco.
    void Confirmar();

    // Tras Confirmar: el conjunto de copias guardado (vacío si no había
    // nada de antes) y lo que falló con todo ya en su sitio.
    const std::string& CopiaGuardada() const { return copia_; }
    const std::vector<AvisoConfirmacion>& Avisos() const { return avisos_; }

private:
    std::filesystem::path carpeta_;
    std::optional<FicheroAbierto> cerrojo_;
    std::vector<ParticipanteTransaccion*> participantes_;
    SentidoEjecucion sentido_ = SentidoEjecucion::ItacaAHoravex;
    std::string documento_;
    std::string copia_;
    std::vector<AvisoConfirmacion> avisos_;
};

} // namespace molvaren
