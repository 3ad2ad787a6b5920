// La escritura de tablas dBase de nivel 7: la cabecera y los registros tal
// como la tabla los guarda. La lectura, tolerante con otros niveles, está en
// FicheroDbf.cpp.
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "common/ficheros/SalidaAtomica.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Nivel7.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

char LetraDeTipo(const Tabla& tabla, size_t i)
{
    const TipoCampo t = tabla.Campos()[i].tipo;
    if (t == TipoCampo::Otro || t == TipoCampo::Memo) {
        const char n = tabla.TiposNativos()[i];
        return n == 'B' ? 'B' : (t == TipoCampo::Memo ? (n == 'G' || n == 'P' ? n : 'M') : n);
    }
    return static_cast<char>(t);
}

void PonerLe(unsigned char* p, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i) {
        p[i] = static_cast<unsigned char>(v & 0xFF);
        v >>= 8;
    }
}

} // namespace

// La tabla tal como se escribe, a trozos: la cabecera y las filas de 64 KB
// en 64 KB. Escribir una tabla grande no la tiene dos veces en memoria.
void EscribirDbf(const Tabla& tabla, const std::function<void(const unsigned char*, size_t)>& escribir)
{
    const Disposicion& campos = tabla.Campos();
    const size_t nCampos = campos.size();
    if (nCampos == 0)
        throw ErrorMolvaren("Tabla " + tabla.Nombre() + ": no tiene campos.");
    // Las filas son ya los registros de nivel 7: se escriben tal cual.
    const FormatoRegistro& formato = tabla.Formato();
    for (size_t i = 0; i < nCampos; ++i)
        if (!nivel7::AnchoEscribible(formato[i].Ancho()))
            throw ErrorMolvaren("Tabla " + tabla.Nombre() + ": el campo " + campos[i].nombre +
                                " tiene un ancho no válido (" + std::to_string(campos[i].ancho) + ").");
    const size_t tamFila = formato.Largo();
    const size_t tamCabecera = 68 + 48 * nCampos + 1;
    if (tamFila > 0xFFFF || tamCabecera > 0xFFFF)
        throw ErrorMolvaren("Tabla " + tabla.Nombre() + ": demasiados campos para una tabla dBase.");

    std::vector<unsigned char> b(tamCabecera, 0);
    bool memo = false;
    for (size_t i = 0; i < nCampos; ++i)
        memo = memo || campos[i].tipo == TipoCampo::Memo;
    b[0] = memo ? 0x8C : 0x04;
    const std::time_t ahora = std::time(nullptr);
    const std::tm* hoy = std::localtime(&ahora);
    if (hoy) {
        b[1] = static_cast<unsigned char>(hoy->tm_year);
        b[2] = static_cast<unsigned char>(hoy->tm_mon + 1);
        b[3] = static_cast<unsigned char>(hoy->tm_mday);
    }
    PonerLe(&b[4], tabla.NumFilasGuardadas(), 4);
    PonerLe(&b[8], tamCabecera, 2);
    PonerLe(&b[10], tamFila, 2);
    b[29] = 0x57;   // identificador del controlador DBWINUS0
    std::memcpy(&b[32], "DBWINUS0", 8);

    for (size_t i = 0; i < nCampos; ++i) {
        unsigned char* desc = &b[68 + 48 * i];
        const std::string& nombre = campos[i].nombre;
        if (nombre.empty() || nombre.size() > 31)
            throw ErrorMolvaren("Tabla " + tabla.Nombre() + ": el nombre de campo «" + nombre +
                                "» no cabe en una tabla dBase.");
        std::memcpy(desc, nombre.data(), nombre.size());
        desc[32] = static_cast<unsigned char>(LetraDeTipo(tabla, i));
        desc[33] = static_cast<unsigned char>(formato[i].Ancho());
        desc[34] = static_cast<unsigned char>(std::clamp(campos[i].decimales, 0, 255));
        if (campos[i].tipo == TipoCampo::Autoincremento)
            PonerLe(desc + 42, static_cast<uint64_t>(tabla.SiguienteAutoincremento()), 4);
    }
    b[tamCabecera - 1] = 0x0D;

    escribir(b.data(), b.size());

    const size_t filasPorTrozo = std::max<size_t>(1, 65536 / tamFila);
    b.assign(filasPorTrozo * tamFila + 1, 0);
    size_t enTrozo = 0;
    for (size_t n = 0; n < tabla.NumFilasGuardadas(); ++n) {
        std::memcpy(&b[enTrozo * tamFila], tabla.Registro(n), tamFila);
        if (++enTrozo == filasPorTrozo && n + 1 < tabla.NumFilasGuardadas()) {
            escribir(b.data(), enTrozo * tamFila);
            enTrozo = 0;
        }
    }
    // La marca de fin va con las últimas filas.
    b[enTrozo * tamFila] = 0x1A;
    escribir(b.data(), enTrozo * tamFila + 1);
}


void EscribirDbf(const Tabla& tabla, const fs::path& fichero)
{
    try {
        SalidaAtomica salida(fichero);
        EscribirDbf(tabla, [&salida](const unsigned char* p, size_t n) { salida.Escribir(p, n); });
        salida.Confirmar();
    } catch (const std::exception& e) {
        throw Envolver(e, "No se puede escribir la tabla " + tabla.Nombre() + ": " + e.what());
    }
}

} // namespace molvaren
