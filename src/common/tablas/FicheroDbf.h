#pragma once
// Lectura y escritura de ficheros .DBF.
// Escribe nivel 7 (versión 0x04, controlador de idioma "DBWINUS0", página de
// códigos 1252), el que crean por omisión los programas de Windows que usan
// BDE. Lee con tolerancia los niveles 3 a 7 y las variantes de FoxPro y
// Visual FoxPro, sin leer nunca fuera del fichero.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/tablas/Tabla.h"
#include "common/tablas/VistaRegistro.h"

namespace molvaren {

// Lanza ErrorMolvaren (que nombra el fichero) si no es una tabla dBase o
// está cortado.
Tabla LeerDbf(const std::filesystem::path& fichero, const std::string& nombreTabla);

// Sólo la cabecera, con las mismas reglas que LeerDbf, sin leer las filas:
// lanza ErrorMolvaren igual que él si no es una tabla que se pueda leer.
void ComprobarCabeceraDbf(const std::filesystem::path& fichero);

// Lectura de una tabla fila a fila, sin tenerla entera en memoria (SOLUC
// puede tener cientos de miles de filas). La fila actual se lee con una
// vista sobre los bytes de su registro, con las mismas reglas que una tabla
// de LeerDbf; las filas borradas se saltan. Lanza ErrorMolvaren como LeerDbf.
class LectorDbf {
public:
    LectorDbf(const std::filesystem::path& fichero, const std::string& nombreTabla);
    ~LectorDbf();
    LectorDbf(const LectorDbf&) = delete;
    LectorDbf& operator=(const LectorDbf&) = delete;

    const Disposicion& Campos() const;
    bool TieneCampo(const std::string& campo) const;

    void Primero();
    void Siguiente();
    bool Fin() const;
    // Va a la fila de ese número (desde 1); si está borrada o no existe, a
    // la siguiente viva o al final.
    void IrA(int64_t registro);
    // Posición en el fichero de la fila actual, desde 1.
    int64_t NumRegistro() const;
    // La fila actual, siempre la misma vista; sin fila actual, se lee todo
    // vacío. Una copia de la vista vale hasta que se cambie de fila.
    const VistaRegistro& Fila() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// Escribe en un fichero temporal exclusivo de la misma carpeta, volcado, y
// lo renombra encima del destino: un fallo nunca deja un fichero a medias.
// Para una tabla suelta; las de una ejecución se confirman juntas
// (BaseTablas::Confirmar).
void EscribirDbf(const Tabla& tabla, const std::filesystem::path& fichero);

// Lo mismo, entregado a trozos de unos 64 KB, en orden.
void EscribirDbf(const Tabla& tabla, const std::function<void(const unsigned char*, size_t)>& escribir);

} // namespace molvaren
