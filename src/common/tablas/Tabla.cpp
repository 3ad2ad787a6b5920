#include "common/tablas/Tabla.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/tablas/TablaDatos.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"
#include "common/texto/ValorTexto.h"

namespace molvaren {

namespace {

using Modo = Tabla::Datos::Modo;

enum class Clase { Texto, Entero, Real, Logico };

Clase ClaseDe(TipoCampo t)
{
    switch (t) {
    case TipoCampo::Entero:
    case TipoCampo::Autoincremento:
        return Clase::Entero;
    case TipoCampo::Flotante:
    case TipoCampo::MarcaTiempo:
        return Clase::Real;
    case TipoCampo::Logico:
        return Clase::Logico;
    default:
        return Clase::Texto;
    }
}

bool EsNumeroEnTexto(TipoCampo t) { return t == TipoCampo::Numerico || t == TipoCampo::FlotanteF; }

// Los campos I de nivel 7 guardan 32 bits, y el valor mínimo es la marca de
// "sin valor": no se admite.
constexpr int64_t kEnteroMin = -2147483647;
constexpr int64_t kEnteroMax = 2147483647;

[[noreturn]] void Falla(const Tabla::Datos& d, const std::string& texto)
{
    throw ErrorMolvaren("Tabla " + d.nombre + ": " + texto);
}

} // namespace

void Tabla::Datos::PrepararCampos()
{
    diccionarios.assign(campos.size(), DiccionarioColumna{});
    posicionCampo.clear();
    for (size_t i = 0; i < campos.size(); ++i)
        posicionCampo.emplace(MayusculasAscii(campos[i].nombre), i);
    if (tiposNativos.size() != campos.size()) {
        tiposNativos.clear();
        for (const auto& c : campos)
            tiposNativos.push_back(static_cast<char>(c.tipo));
    }
}

// ---------------------------------------------------------------------------
// Filas codificadas. Cada celda es una marca y su contenido:
//   0 sin valor; 1 a 0x80 texto de largo marca - 1 y sus bytes; 0x81 a 0xF0
//   texto del diccionario de su columna (número marca - 0x81, sin bytes);
//   0xF1 texto más largo (largo en base 128 y los bytes); 0xF2 entero y 0xF3
//   real (8 bytes); 0xF4 falso; 0xF5 verdadero; 0xF6 real entero de 0 a 255
//   (1 byte: las horas casi siempre).
// Una fila es la lista de sus celdas, tantas como campos. Los primeros
// textos distintos de cada columna van a su diccionario: en una columna de
// pocos valores (turno, nivel, curso, patrón de sesiones) cada celda ocupa
// un byte. Un texto está en el diccionario o no lo estará nunca, así que un
// valor se codifica siempre igual.
namespace {

constexpr unsigned char kSinValor = 0;
constexpr size_t kMaxTextoCorto = 0x7F;
constexpr unsigned char kPrimeroDiccionario = 0x81;
constexpr unsigned char kTextoLargo = 0xF1;
constexpr unsigned char kEntero = 0xF2;
constexpr unsigned char kReal = 0xF3;
constexpr unsigned char kFalso = 0xF4;
constexpr unsigned char kVerdadero = 0xF5;
constexpr unsigned char kRealPequeno = 0xF6;
static_assert(kPrimeroDiccionario + DiccionarioColumna::kMaximo == kTextoLargo);

bool EsRealPequeno(double r)
{
    return r >= 0 && r <= 255 && r == std::floor(r) && !(r == 0 && std::signbit(r));
}

} // namespace

int DiccionarioColumna::Numero(std::string_view texto, bool anadir)
{
    if (!activo || texto.empty() || texto.size() > kMaximoLargo)
        return -1;
    uint32_t h = 2166136261u;
    for (char c : texto)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (size_t i = h & (huecos.size() - 1);; i = (i + 1) & (huecos.size() - 1)) {
        if (huecos[i] == 0) {
            if (!anadir || textos.size() >= kMaximo)
                return -1;
            textos.emplace_back(texto);
            huecos[i] = static_cast<uint8_t>(textos.size());
            return static_cast<int>(textos.size() - 1);
        }
        if (MismoTexto(textos[huecos[i] - 1u], texto))
            return huecos[i] - 1;
    }
}

namespace {

void Codificar(std::string& b, const ValorCelda& v, DiccionarioColumna& diccionario)
{
    if (auto* s = std::get_if<std::string>(&v)) {
        if (const int n = diccionario.Numero(*s, true); n >= 0) {
            b += static_cast<char>(kPrimeroDiccionario + n);
            return;
        }
        if (s->size() <= kMaxTextoCorto) {
            b += static_cast<char>(s->size() + 1);
        } else {
            b += static_cast<char>(kTextoLargo);
            size_t n = s->size();
            do {
                const auto byte = static_cast<unsigned char>(n & 0x7F);
                n >>= 7;
                b += static_cast<char>(n ? byte | 0x80 : byte);
            } while (n);
        }
        b += *s;
    } else if (auto* e = std::get_if<int64_t>(&v)) {
        b += static_cast<char>(kEntero);
        b.append(reinterpret_cast<const char*>(e), 8);
    } else if (auto* r = std::get_if<double>(&v)) {
        if (EsRealPequeno(*r)) {
            b += static_cast<char>(kRealPequeno);
            b += static_cast<char>(static_cast<unsigned char>(*r));
        } else {
            b += static_cast<char>(kReal);
            b.append(reinterpret_cast<const char*>(r), 8);
        }
    } else if (auto* l = std::get_if<bool>(&v)) {
        b += static_cast<char>(*l ? kVerdadero : kFalso);
    } else {
        b += static_cast<char>(kSinValor);
    }
}

// Texto largo que empieza en p (tras su marca): su largo va delante, en
// base 128.
std::string_view TextoLargo(const char* p)
{
    size_t n = 0;
    int desplazamiento = 0;
    unsigned char byte = 0;
    do {
        byte = static_cast<unsigned char>(*p++);
        n |= static_cast<size_t>(byte & 0x7F) << desplazamiento;
        desplazamiento += 7;
    } while (byte & 0x80);
    return {p, n};
}

// Texto de la celda que empieza en p, sin copiarlo; falso si no es texto.
bool VistaTexto(const char* p, std::string_view& texto, const DiccionarioColumna& diccionario)
{
    const auto marca = static_cast<unsigned char>(*p);
    if (marca >= 1 && marca <= kMaxTextoCorto + 1) {
        texto = std::string_view(p + 1, marca - 1u);
        return true;
    }
    if (marca >= kPrimeroDiccionario && marca < kTextoLargo) {
        texto = diccionario.textos[marca - kPrimeroDiccionario];
        return true;
    }
    if (marca != kTextoLargo)
        return false;
    texto = TextoLargo(p + 1);
    return true;
}

// La celda siguiente a una de texto largo, entero o real.
const char* SaltarLarga(const char* p)
{
    switch (static_cast<unsigned char>(*p)) {
    case kTextoLargo: {
        const std::string_view t = TextoLargo(p + 1);
        return t.data() + t.size();
    }
    case kEntero:
    case kReal:
        return p + 9;
    case kRealPequeno:
        return p + 2;
    default:
        return p + 1;   // lógicos
    }
}

// La celda siguiente a la que empieza en p. Lo corriente, aquí mismo.
inline const char* Saltar(const char* p)
{
    const auto marca = static_cast<unsigned char>(*p);
    if (marca - 1u <= kMaxTextoCorto)
        return p + marca;   // texto corto
    if (marca < kTextoLargo)
        return p + 1;       // sin valor o texto del diccionario
    return SaltarLarga(p);
}

// Lee la celda que empieza en p.
void Descodificar(const char* p, ValorCelda& valor, const DiccionarioColumna& diccionario)
{
    std::string_view t;
    if (VistaTexto(p, t, diccionario)) {
        if (auto* s = std::get_if<std::string>(&valor))
            s->assign(t);
        else
            valor = std::string(t);
        return;
    }
    switch (static_cast<unsigned char>(*p)) {
    case kEntero: {
        int64_t e = 0;
        std::memcpy(&e, p + 1, 8);
        valor = e;
        return;
    }
    case kReal: {
        double r = 0;
        std::memcpy(&r, p + 1, 8);
        valor = r;
        return;
    }
    case kRealPequeno:
        valor = static_cast<double>(static_cast<unsigned char>(p[1]));
        return;
    case kFalso:
        valor = false;
        return;
    case kVerdadero:
        valor = true;
        return;
    default:
        valor = std::monostate{};
        return;
    }
}

// Dónde empieza cada celda de la fila (todas); vale hasta la siguiente
// llamada con otra fila o hasta que cambie alguna fila.
const char* const* CeldasDe(const Tabla::Datos& d, size_t fila)
{
    for (const auto& r : d.recordadas)
        if (r.fila == fila)
            return r.celdas.data();
    auto& r = d.recordadas[d.siguienteRecordada];
    d.siguienteRecordada = (d.siguienteRecordada + 1) % d.recordadas.size();
    r.celdas.resize(d.campos.size());
    const char* p = d.Fila(fila);
    for (size_t i = 0; i < d.campos.size(); ++i) {
        r.celdas[i] = p;
        p = Saltar(p);
    }
    r.fila = fila;
    return r.celdas.data();
}

const char* CeldaEnFila(const Tabla::Datos& d, size_t fila, size_t campo) { return CeldasDe(d, fila)[campo]; }

} // namespace

uint32_t Tabla::Datos::GuardarCodificada(std::string_view bytes)
{
    if (bytes.size() > kTamTrozo)
        Falla(*this, "una fila es demasiado grande para tenerla en memoria.");
    if (usadoUltimo + bytes.size() > kTamTrozo) {
        if (trozos.size() >= (size_t{1} << (32 - kBitsTrozo)))
            Falla(*this, "la tabla es demasiado grande para tenerla en memoria.");
        // Sin iniciar: sólo se usa lo que se escribe.
        trozos.emplace_back(new char[kTamTrozo]);
        usadoUltimo = 0;
    }
    const auto inicio = static_cast<uint32_t>(((trozos.size() - 1) << kBitsTrozo) | usadoUltimo);
    if (!bytes.empty())
        std::memcpy(trozos.back().get() + usadoUltimo, bytes.data(), bytes.size());
    usadoUltimo += bytes.size();
    ocupado += bytes.size();
    return inicio;
}

void Tabla::Datos::GuardarFila(const FilaTabla& fila)
{
    auxiliar.clear();
    for (size_t i = 0; i < campos.size(); ++i) {
        static const ValorCelda vacio;
        Codificar(auxiliar, i < fila.celdas.size() ? fila.celdas[i] : vacio, diccionarios[i]);
    }
    inicioFila.push_back(GuardarCodificada(auxiliar));
    borradas.push_back(fila.borrada);
}

ValorCelda Tabla::Datos::CeldaDe(size_t fila, size_t campo) const
{
    ValorCelda v;
    Descodificar(CeldaEnFila(*this, fila, campo), v, diccionarios[campo]);
    return v;
}

void Tabla::Datos::LeerFila(size_t fila, FilaTabla& destino) const
{
    destino.celdas.resize(campos.size());
    destino.borrada = borradas[fila];
    const char* p = Fila(fila);
    for (size_t i = 0; i < campos.size(); ++i) {
        Descodificar(p, destino.celdas[i], diccionarios[i]);
        p = Saltar(p);
    }
}

size_t Tabla::Datos::LargoFila(size_t fila) const
{
    const char* p = Fila(fila);
    const char* q = p;
    for (size_t c = 0; c < campos.size(); ++c)
        q = Saltar(q);
    return static_cast<size_t>(q - p);
}

void Tabla::Datos::MarcarBorrada(size_t fila) { borradas[fila] = true; }

size_t Tabla::Datos::QuitarBorradas(size_t fila) { return Rehacer(true, fila); }

void Tabla::Datos::VaciarFilas()
{
    OlvidarCeldas();
    // El primer trozo se queda: quien lee fila a fila vacía la tabla en
    // cada fila.
    if (trozos.size() > 1)
        trozos.resize(1);
    usadoUltimo = trozos.empty() ? kTamTrozo : 0;
    inicioFila.clear();
    borradas.clear();
    ocupado = 0;
    desperdicio = 0;
}

size_t Tabla::Datos::Rehacer(bool quitarBorradas, size_t fila)
{
    OlvidarCeldas();
    // Se compacta en el sitio, en orden de posición y no de tabla: así cada
    // fila sólo baja, y rehacer no llega a tener la tabla dos veces.
    std::vector<uint32_t> orden;
    orden.reserve(quitarBorradas ? vivas : inicioFila.size());
    for (size_t i = 0; i < inicioFila.size(); ++i)
        if (!(quitarBorradas && borradas[i]))
            orden.push_back(static_cast<uint32_t>(i));
    std::sort(orden.begin(), orden.end(), [this](uint32_t a, uint32_t b) { return inicioFila[a] < inicioFila[b]; });
    size_t trozo = 0;
    size_t posicion = 0;
    ocupado = 0;
    for (uint32_t i : orden) {
        const char* p = Fila(i);
        const size_t largo = LargoFila(i);
        if (posicion + largo > kTamTrozo) {
            ++trozo;
            posicion = 0;
        }
        char* destino = trozos[trozo].get() + posicion;
        if (destino != p)
            std::memmove(destino, p, largo);
        inicioFila[i] = static_cast<uint32_t>((trozo << kBitsTrozo) | posicion);
        posicion += largo;
        ocupado += largo;
    }
    if (!trozos.empty())
        trozos.resize(trozo + 1);
    usadoUltimo = trozos.empty() ? kTamTrozo : posicion;
    desperdicio = 0;
    if (!quitarBorradas)
        return fila;

    size_t nuevaFila = kSinFila;
    size_t n = 0;
    for (size_t i = 0; i < inicioFila.size(); ++i) {
        if (borradas[i])
            continue;
        if (i == fila)
            nuevaFila = n;
        inicioFila[n] = inicioFila[i];
        borradas[n] = false;
        ++n;
    }
    inicioFila.resize(n);
    borradas.resize(n);
    inicioFila.shrink_to_fit();
    return nuevaFila;
}

void Tabla::Datos::Reservar(size_t filas)
{
    inicioFila.reserve(filas);
    borradas.reserve(filas);
}

void Tabla::Datos::AnadirFilaLeida(const FilaTabla& fila)
{
    if (!fila.borrada)
        ++vivas;
    for (size_t i = 0; i < campos.size() && i < fila.celdas.size(); ++i) {
        if (campos[i].tipo == TipoCampo::Autoincremento) {
            if (auto* v = std::get_if<int64_t>(&fila.celdas[i]))
                siguienteAutoincremento = std::max(siguienteAutoincremento, *v + 1);
        }
    }
    GuardarFila(fila);
}

// ---------------------------------------------------------------------------
// Ayudas sobre el interior.
namespace {

size_t PosicionCampo(const Tabla::Datos& d, std::string_view campo)
{
    // Casi siempre llega un literal con el nombre tal como está en la
    // disposición: se prueba primero el campo que dio la última vez esa
    // dirección, comprobando el nombre.
    auto& reciente = d.camposRecientes[(reinterpret_cast<uintptr_t>(campo.data()) >> 3) % d.camposRecientes.size()];
    if (reciente.first == campo.data() && reciente.second < d.campos.size() &&
        MismoTexto(d.campos[reciente.second].nombre, campo))
        return reciente.second;
    for (size_t i = 0; i < d.campos.size(); ++i)
        if (d.campos[i].nombre == campo) {
            reciente = {campo.data(), i};
            return i;
        }
    auto it = d.posicionCampo.find(MayusculasAscii(TrimBoth(campo)));
    if (it == d.posicionCampo.end())
        Falla(d, "no tiene el campo " + TextoParaMensaje(campo) + ".");
    return it->second;
}

std::string TextoDeCelda(const DefCampo& def, const ValorCelda& v)
{
    if (std::holds_alternative<std::monostate>(v))
        return {};
    if (auto* s = std::get_if<std::string>(&v))
        return *s;
    if (auto* e = std::get_if<int64_t>(&v))
        return std::to_string(*e);
    if (auto* r = std::get_if<double>(&v))
        return def.tipo == TipoCampo::MarcaTiempo ? TextoDeMarcaTiempo(*r) : TextoDeReal(*r);
    return std::get<bool>(v) ? "T" : "F";
}

// Celda que se lee: la de la fila en edición si está puesta; si no, la
// guardada de la actual (o ninguna: sin valor). Devuelve el puntero a la
// celda guardada, o nulo si el valor está en `valor`.
const char* CeldaLeida(const Tabla::Datos& d, size_t campo, const ValorCelda*& valor)
{
    static const ValorCelda vacio;
    valor = nullptr;
    if (d.modo == Modo::Alta || (d.modo == Modo::Edicion && d.puestas[campo])) {
        valor = &d.edicion.celdas[campo];
        return nullptr;
    }
    if (d.actual == Tabla::Datos::kSinFila) {
        valor = &vacio;
        return nullptr;
    }
    return CeldaEnFila(d, d.actual, campo);
}

ValorCelda Celda(const Tabla::Datos& d, size_t campo)
{
    const ValorCelda* valor = nullptr;
    const char* p = CeldaLeida(d, campo, valor);
    if (valor)
        return *valor;
    ValorCelda v;
    Descodificar(p, v, d.diccionarios[campo]);
    return v;
}

ValorCelda& CeldaEnEdicion(Tabla::Datos& d, std::string_view campo, size_t& pos)
{
    pos = PosicionCampo(d, campo);
    if (d.modo == Modo::Consulta)
        Falla(d, "no hay ninguna fila en alta ni en edici\xC3\xB3n para poner el campo " + d.campos[pos].nombre + ".");
    if (d.modo == Modo::Edicion)
        d.puestas[pos] = true;
    return d.edicion.celdas[pos];
}

// ---------------------------------------------------------------------------
// Índices. La clave de una fila es la forma de texto de sus campos (la de
// LeerTexto); dos claves son iguales si lo son parte a parte.

// Parte de la clave de la celda que empieza en p.
std::string_view ParteClave(const Tabla::Datos& d, size_t campo, const char* p, std::string& auxiliar)
{
    const DefCampo& def = d.campos[campo];
    std::string_view t;
    if (VistaTexto(p, t, d.diccionarios[campo]))
        return t;
    ValorCelda v;
    Descodificar(p, v, d.diccionarios[campo]);
    auxiliar = TextoDeCelda(def, v);
    return auxiliar;
}

uint64_t MezclarParte(uint64_t h, std::string_view parte)
{
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    h = (h ^ parte.size()) * k;
    size_t i = 0;
    for (; i + 8 <= parte.size(); i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, parte.data() + i, 8);
        h = (h ^ w) * k;
        h ^= h >> 32;
    }
    uint64_t w = 0;
    std::memcpy(&w, parte.data() + i, parte.size() - i);
    h = (h ^ w) * k;
    return h ^ (h >> 29);
}

uint32_t Resumen(uint64_t h) { return static_cast<uint32_t>(h ^ (h >> 32)); }

uint32_t ResumenDePartes(const std::string_view* partes, size_t n)
{
    uint64_t h = 0;
    for (size_t k = 0; k < n; ++k)
        h = MezclarParte(h, partes[k]);
    return Resumen(h);
}

// Clave de una fila guardada, leída una sola vez: sus partes y su resumen.
struct ClaveFila {
    std::vector<std::string_view> partes;
    std::vector<std::string> auxiliares;   // partes que no son texto guardado
    uint32_t resumen = 0;

    void Leer(const Tabla::Datos& d, const IndiceTabla& ind, size_t fila)
    {
        const char* const* celdas = CeldasDe(d, fila);
        partes.resize(ind.campos.size());
        auxiliares.resize(ind.campos.size());
        for (size_t k = 0; k < ind.campos.size(); ++k)
            partes[k] = ParteClave(d, ind.campos[k], celdas[ind.campos[k]], auxiliares[k]);
        resumen = ResumenDePartes(partes.data(), partes.size());
    }
};

bool FilaConValores(const Tabla::Datos& d, const IndiceTabla& ind, size_t fila, const std::string_view* valores)
{
    thread_local std::string auxiliar;
    const char* const* celdas = CeldasDe(d, fila);
    for (size_t k = 0; k < ind.campos.size(); ++k)
        if (!MismoTexto(ParteClave(d, ind.campos[k], celdas[ind.campos[k]], auxiliar), valores[k]))
            return false;
    return true;
}

size_t Mascara(const IndiceTabla& ind) { return ind.huecos.size() - 1; }

void Agrandar(IndiceTabla& ind)
{
    std::vector<IndiceTabla::Hueco> viejos(std::max<size_t>(16, ind.huecos.size() * 2));
    viejos.swap(ind.huecos);
    const size_t m = Mascara(ind);
    for (const auto& h : viejos) {
        if (h.primera == 0)
            continue;
        size_t i = h.resumen & m;
        while (ind.huecos[i].primera != 0)
            i = (i + 1) & m;
        ind.huecos[i] = h;
    }
}

// Hueco del grupo de la fila (que está en el índice), o el tamaño si no.
size_t HuecoDeFila(const Tabla::Datos& d, const IndiceTabla& ind, size_t fila, const ClaveFila& clave)
{
    if (ind.huecos.empty())
        return 0;
    const size_t m = Mascara(ind);
    for (size_t i = clave.resumen & m;; i = (i + 1) & m) {
        const auto& h = ind.huecos[i];
        if (h.primera == 0)
            return ind.huecos.size();
        if (h.resumen == clave.resumen && (h.primera - 1 == fila || FilaConValores(d, ind, h.primera - 1, clave.partes.data())))
            return i;
    }
}

void PonerEnIndice(const Tabla::Datos& d, IndiceTabla& ind, size_t fila)
{
    if (ind.siguiente.size() <= fila) {
        // Crecen poco a poco: son dos números por fila.
        const size_t n = std::max(fila + 1, d.NumFilasGuardadas());
        if (ind.siguiente.capacity() < n) {
            ind.siguiente.reserve(n + n / 4);
            ind.anterior.reserve(n + n / 4);
        }
        ind.siguiente.resize(n, 0);
        ind.anterior.resize(n, 0);
    }
    if ((ind.grupos + 1) * 10 > ind.huecos.size() * 7)
        Agrandar(ind);
    const auto f = static_cast<uint32_t>(fila + 1);
    thread_local ClaveFila clave;
    clave.Leer(d, ind, fila);
    const uint32_t resumen = clave.resumen;
    const size_t m = Mascara(ind);
    size_t i = resumen & m;
    for (;; i = (i + 1) & m) {
        const auto& h = ind.huecos[i];
        if (h.primera == 0 || (h.resumen == resumen && FilaConValores(d, ind, h.primera - 1, clave.partes.data())))
            break;
    }
    auto& h = ind.huecos[i];
    if (h.primera == 0) {
        h = {resumen, f};
        ind.siguiente[fila] = 0;
        ind.anterior[fila] = f;
        ++ind.grupos;
        return;
    }
    const uint32_t primera = h.primera;
    const uint32_t ultima = ind.anterior[primera - 1];
    if (f > ultima) {
        // Casi siempre: la fila va al final del grupo.
        ind.siguiente[ultima - 1] = f;
        ind.anterior[fila] = ultima;
        ind.siguiente[fila] = 0;
        ind.anterior[primera - 1] = f;
        return;
    }
    if (f < primera) {
        ind.siguiente[fila] = primera;
        ind.anterior[fila] = ultima;
        ind.anterior[primera - 1] = f;
        h.primera = f;
        return;
    }
    // En medio del grupo: se busca el sitio desde los dos extremos a la
    // vez, y se para en cuanto lo encuentra uno.
    uint32_t antes = primera;      // avanza mientras la siguiente sea menor
    uint32_t despues = ultima;     // retrocede mientras la anterior sea mayor
    while (true) {
        const uint32_t s = ind.siguiente[antes - 1];
        if (s > f) {
            despues = s;
            break;
        }
        antes = s;
        const uint32_t a = ind.anterior[despues - 1];
        if (a < f) {
            antes = a;
            break;
        }
        despues = a;
    }
    ind.siguiente[antes - 1] = f;
    ind.anterior[fila] = antes;
    ind.siguiente[fila] = despues;
    ind.anterior[despues - 1] = f;
}

// Vacía el hueco i sin romper las secuencias de prueba de los demás.
void VaciarHueco(IndiceTabla& ind, size_t i)
{
    const size_t m = Mascara(ind);
    size_t j = i;
    while (true) {
        j = (j + 1) & m;
        if (ind.huecos[j].primera == 0)
            break;
        const size_t k = ind.huecos[j].resumen & m;
        const bool seQueda = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (seQueda)
            continue;
        ind.huecos[i] = ind.huecos[j];
        i = j;
    }
    ind.huecos[i] = {};
    --ind.grupos;
}

void QuitarDeIndice(const Tabla::Datos& d, IndiceTabla& ind, size_t fila)
{
    thread_local ClaveFila clave;
    clave.Leer(d, ind, fila);
    const size_t i = HuecoDeFila(d, ind, fila, clave);
    if (i >= ind.huecos.size())
        return;
    auto& h = ind.huecos[i];
    const auto f = static_cast<uint32_t>(fila + 1);
    const uint32_t primera = h.primera;
    const uint32_t ultima = ind.anterior[primera - 1];
    const uint32_t siguiente = ind.siguiente[fila];
    if (f == primera) {
        if (siguiente == 0) {
            VaciarHueco(ind, i);
        } else {
            ind.anterior[siguiente - 1] = ultima;
            h.primera = siguiente;
        }
    } else {
        const uint32_t anterior = ind.anterior[fila];
        ind.siguiente[anterior - 1] = siguiente;
        if (siguiente != 0)
            ind.anterior[siguiente - 1] = anterior;
        else
            ind.anterior[primera - 1] = anterior;   // era la última
    }
    ind.siguiente[fila] = 0;
    ind.anterior[fila] = 0;
}

// Primera fila (en orden de tabla) con esos valores, o kSinFila.
size_t BuscarEnIndice(const Tabla::Datos& d, const IndiceTabla& ind, const std::string_view* valores)
{
    if (ind.huecos.empty())
        return Tabla::Datos::kSinFila;
    const uint32_t resumen = ResumenDePartes(valores, ind.campos.size());
    const size_t m = Mascara(ind);
    for (size_t i = resumen & m;; i = (i + 1) & m) {
        const auto& h = ind.huecos[i];
        if (h.primera == 0)
            return Tabla::Datos::kSinFila;
        if (h.resumen == resumen && FilaConValores(d, ind, h.primera - 1, valores))
            return h.primera - 1;
    }
}

void QuitarDeIndices(Tabla::Datos& d, size_t fila)
{
    for (auto& [nombre, ind] : d.indices)
        QuitarDeIndice(d, ind, fila);
}

void PonerEnIndices(Tabla::Datos& d, size_t fila)
{
    for (auto& [nombre, ind] : d.indices)
        PonerEnIndice(d, ind, fila);
}

IndiceTabla& IndicePara(Tabla::Datos& d, const std::vector<size_t>& campos)
{
    std::string nombre;
    for (size_t c : campos)
        nombre += std::to_string(c) + ';';
    auto it = d.indices.find(nombre);
    if (it != d.indices.end())
        return it->second;
    if (d.indices.size() >= Tabla::Datos::kIndicesSinSoltar) {
        const uint64_t viejo = std::max<uint64_t>(1024, d.NumFilasGuardadas() / 2);
        for (auto j = d.indices.begin(); j != d.indices.end();) {
            if (d.operaciones - j->second.usado < viejo) {
                ++j;
                continue;
            }
            std::erase_if(d.busquedas, [&](const auto& b) { return b.second == &j->second; });
            j = d.indices.erase(j);
        }
    }
    IndiceTabla ind;
    ind.campos = campos;
    ind.siguiente.assign(d.NumFilasGuardadas(), 0);
    ind.anterior.assign(d.NumFilasGuardadas(), 0);
    for (size_t i = 0; i < d.NumFilasGuardadas(); ++i)
        if (!d.Borrada(i))
            PonerEnIndice(d, ind, i);
    return d.indices.emplace(nombre, std::move(ind)).first->second;
}

// La fila de edición se vacía celda a celda y no se suelta: dar de alta o
// editar miles de filas no pide memoria en cada una.
void FilaNueva(Tabla::Datos& d)
{
    d.edicion.celdas.resize(d.campos.size());
    for (auto& c : d.edicion.celdas)
        if (!std::holds_alternative<std::monostate>(c))
            c = std::monostate{};
    d.edicion.borrada = false;
}

void TerminarEdicion(Tabla::Datos& d)
{
    for (auto& c : d.edicion.celdas)
        if (!std::holds_alternative<std::monostate>(c))
            c = std::monostate{};
    d.puestas.clear();
    d.modo = Modo::Consulta;
}

// Guarda la fila en edición: sólo cambian los bytes de las celdas puestas.
// Si ninguna cambia de largo, se escriben en su sitio; si la fila no crece,
// también; si crece, va al final, y la vieja queda como desperdicio hasta
// que haya tanto que merezca rehacer.
void GuardarEdicion(Tabla::Datos& d)
{
    const size_t fila = d.actual;
    thread_local std::vector<const char*> celdas;
    thread_local std::vector<size_t> inicioNueva;
    thread_local std::string nuevas;
    {
        const char* const* recordadas = CeldasDe(d, fila);
        celdas.assign(recordadas, recordadas + d.campos.size());
    }
    const char* inicio = d.Fila(fila);
    const char* fin = Saltar(celdas.back());
    const auto largoViejo = [&](size_t c) {
        return static_cast<size_t>((c + 1 < celdas.size() ? celdas[c + 1] : fin) - celdas[c]);
    };

    // Las celdas puestas, codificadas; cada una se compara con la vieja por
    // sus bytes (la codificación de un valor es siempre la misma).
    nuevas.clear();
    inicioNueva.assign(d.campos.size() + 1, 0);
    bool mismoLargo = true;
    for (size_t c = 0; c < d.campos.size(); ++c) {
        inicioNueva[c] = nuevas.size();
        if (!d.puestas[c])
            continue;
        Codificar(nuevas, d.edicion.celdas[c], d.diccionarios[c]);
        mismoLargo = mismoLargo && nuevas.size() - inicioNueva[c] == largoViejo(c);
    }
    inicioNueva[d.campos.size()] = nuevas.size();
    const auto cambia = [&](size_t c) {
        if (!d.puestas[c])
            return false;
        const size_t largo = inicioNueva[c + 1] - inicioNueva[c];
        return largoViejo(c) != largo || std::memcmp(celdas[c], nuevas.data() + inicioNueva[c], largo) != 0;
    };

    // Los índices cuya clave cambia se quitan antes de tocar la fila.
    thread_local std::vector<IndiceTabla*> cambian;
    cambian.clear();
    for (auto& [nombre, ind] : d.indices)
        if (std::any_of(ind.campos.begin(), ind.campos.end(), cambia))
            cambian.push_back(&ind);
    for (IndiceTabla* ind : cambian)
        QuitarDeIndice(d, *ind, fila);

    d.OlvidarCeldas();
    if (mismoLargo) {
        for (size_t c = 0; c < d.campos.size(); ++c)
            if (d.puestas[c])
                std::memcpy(const_cast<char*>(celdas[c]), nuevas.data() + inicioNueva[c],
                            inicioNueva[c + 1] - inicioNueva[c]);
    } else {
        std::string& b = d.auxiliar;
        b.clear();
        for (size_t c = 0; c < d.campos.size(); ++c) {
            if (d.puestas[c])
                b.append(nuevas, inicioNueva[c], inicioNueva[c + 1] - inicioNueva[c]);
            else
                b.append(celdas[c], largoViejo(c));
        }
        const auto largoFila = static_cast<size_t>(fin - inicio);
        if (b.size() <= largoFila) {
            // Lo que sobra tras la fila queda sin usar hasta que se rehaga.
            std::memcpy(const_cast<char*>(inicio), b.data(), b.size());
            d.desperdicio += largoFila - b.size();
        } else {
            d.inicioFila[fila] = d.GuardarCodificada(b);
            d.desperdicio += largoFila;
        }
    }
    for (IndiceTabla* ind : cambian)
        PonerEnIndice(d, *ind, fila);
    // Se rehace pronto: la memoria de una tabla grande no pasa de un tercio
    // más de lo que ocupan sus filas.
    if (d.desperdicio > 65536 && d.desperdicio > d.ocupado / 4)
        d.Rehacer(false, Tabla::Datos::kSinFila);
}

void GrabarPendiente(Tabla::Datos& d)
{
    if (d.modo == Modo::Consulta)
        return;
    ++d.operaciones;
    if (d.modo == Modo::Alta) {
        for (size_t i = 0; i < d.campos.size(); ++i)
            if (d.campos[i].tipo == TipoCampo::Autoincremento &&
                std::holds_alternative<std::monostate>(d.edicion.celdas[i]))
                d.edicion.celdas[i] = d.siguienteAutoincremento++;
        d.GuardarFila(d.edicion);
        d.actual = d.NumFilasGuardadas() - 1;
        ++d.vivas;
        PonerEnIndices(d, d.actual);
    } else if (!d.campos.empty()) {
        GuardarEdicion(d);
    }
    TerminarEdicion(d);
    d.modificada = true;
}

size_t SiguienteViva(const Tabla::Datos& d, size_t desde)
{
    for (size_t i = desde; i < d.NumFilasGuardadas(); ++i)
        if (!d.Borrada(i))
            return i;
    return Tabla::Datos::kSinFila;
}

std::string ErrorConversion(const DefCampo& def, const std::string& valor, const char* esperado)
{
    return "\xC2\xAB" + TextoParaMensaje(valor) + "\xC2\xBB no es " + esperado + " para el campo " + def.nombre + ".";
}

int64_t EnteroEnRango(const Tabla::Datos& d, const DefCampo& def, double valor)
{
    if (!std::isfinite(valor) || valor < static_cast<double>(kEnteroMin) || valor > static_cast<double>(kEnteroMax))
        Falla(d, "el valor " + TextoDeReal(valor) + " no cabe en el campo entero " + def.nombre + ".");
    return static_cast<int64_t>(std::llround(valor));
}

int64_t EnteroEnRango(const Tabla::Datos& d, const DefCampo& def, int64_t valor)
{
    if (valor < kEnteroMin || valor > kEnteroMax)
        Falla(d, "el valor " + std::to_string(valor) + " no cabe en el campo entero " + def.nombre + ".");
    return valor;
}

// Un número no se corta nunca: "12345" en N(3) no puede quedar en "123".
std::string NumeroQueCabe(const Tabla::Datos& d, const DefCampo& def, std::string_view texto)
{
    if (def.ancho > 0 && texto.size() > static_cast<size_t>(def.ancho))
        Falla(d, "el n\xC3\xBAmero " + TextoParaMensaje(texto) + " no cabe en el campo " + def.nombre + " (" +
                     std::string(1, static_cast<char>(def.tipo)) + " de " + std::to_string(def.ancho) +
                     " caracteres).");
    return std::string(texto);
}

std::string Cortado(const DefCampo& def, std::string_view texto)
{
    if (def.ancho > 0 && texto.size() > static_cast<size_t>(def.ancho))
        texto = texto.substr(0, static_cast<size_t>(def.ancho));
    return TrimRight(texto);
}

} // namespace

// ---------------------------------------------------------------------------

Tabla::Tabla(std::string nombre, Disposicion campos) : d_(std::make_unique<Datos>())
{
    d_->nombre = std::move(nombre);
    d_->campos = std::move(campos);
    d_->PrepararCampos();
}

Tabla::~Tabla() = default;
Tabla::Tabla(Tabla&&) noexcept = default;
Tabla& Tabla::operator=(Tabla&&) noexcept = default;

const std::string& Tabla::Nombre() const { return d_->nombre; }
const Disposicion& Tabla::Campos() const { return d_->campos; }

bool Tabla::TieneCampo(std::string_view campo) const
{
    return d_->posicionCampo.count(MayusculasAscii(TrimBoth(campo))) != 0;
}

size_t Tabla::NumFilas() const { return d_->vivas; }

void Tabla::Primero()
{
    GrabarPendiente(*d_);
    d_->actual = SiguienteViva(*d_, 0);
}

void Tabla::Siguiente()
{
    GrabarPendiente(*d_);
    ++d_->operaciones;
    if (d_->actual != Datos::kSinFila)
        d_->actual = SiguienteViva(*d_, d_->actual + 1);
}

bool Tabla::Fin() const
{
    return d_->modo == Modo::Consulta && d_->actual == Datos::kSinFila;
}

int Tabla::NumRegistro() const
{
    if (d_->modo == Modo::Alta)
        return static_cast<int>(d_->NumFilasGuardadas() + 1);
    if (d_->actual == Datos::kSinFila)
        return 0;
    return static_cast<int>(d_->actual + 1);
}

void Tabla::Anadir()
{
    GrabarPendiente(*d_);
    FilaNueva(*d_);
    d_->modo = Modo::Alta;
}

void Tabla::Editar()
{
    if (d_->modo != Modo::Consulta)
        return;
    if (d_->actual == Datos::kSinFila)
        Falla(*d_, "no hay fila actual que editar.");
    // Nada se copia: sólo lo que se ponga se guarda aparte.
    FilaNueva(*d_);
    d_->puestas.assign(d_->campos.size(), false);
    d_->modo = Modo::Edicion;
}

void Tabla::Grabar() { GrabarPendiente(*d_); }

void Tabla::Borrar()
{
    auto& d = *d_;
    if (d.modo == Modo::Alta) {
        // Un alta sin grabar se descarta: nunca llegó a ser fila.
        TerminarEdicion(d);
        d.actual = Datos::kSinFila;
        return;
    }
    if (d.modo == Modo::Edicion)
        TerminarEdicion(d);
    if (d.actual == Datos::kSinFila)
        Falla(d, "no hay fila actual que borrar.");
    ++d.operaciones;
    QuitarDeIndices(d, d.actual);
    d.MarcarBorrada(d.actual);
    --d.vivas;
    d.modificada = true;
    d.actual = SiguienteViva(d, d.actual + 1);
}

void Tabla::Empaquetar()
{
    auto& d = *d_;
    GrabarPendiente(d);
    if (d.vivas == d.NumFilasGuardadas())
        return;
    // Los números de fila cambian: los índices se rehacen cuando se usen.
    // Se sueltan antes de mover las filas.
    d.indices.clear();
    d.busquedas.clear();
    d.actual = d.QuitarBorradas(d.actual);
    d.modificada = true;
}

namespace {

// Índice de una lista de campos de Localizar ("CLAVE;CPROF"), resuelta una
// sola vez por tabla.
const IndiceTabla& IndiceDeBusqueda(Tabla::Datos& d, std::string_view campos)
{
    for (const auto& [texto, ind] : d.busquedas)
        if (texto == campos) {
            ind->usado = d.operaciones;
            return *ind;
        }
    std::vector<size_t> posiciones;
    size_t inicio = 0;
    while (true) {
        size_t fin = campos.find(';', inicio);
        posiciones.push_back(PosicionCampo(d, campos.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio)));
        if (fin == std::string_view::npos)
            break;
        inicio = fin + 1;
    }
    IndiceTabla* ind = &IndicePara(d, posiciones);
    ind->usado = d.operaciones;
    d.busquedas.emplace_back(std::string(campos), ind);
    return *ind;
}

bool LocalizarValores(Tabla::Datos& d, std::string_view campos, const std::string_view* valores, size_t n)
{
    GrabarPendiente(d);
    ++d.operaciones;
    const IndiceTabla& ind = IndiceDeBusqueda(d, campos);
    if (ind.campos.size() != n)
        Falla(d, "la b\xC3\xBAsqueda por " + std::string(campos) + " necesita " + std::to_string(ind.campos.size()) +
                     (n == 1 ? std::string(" valores y se dio 1.")
                             : " valores y se dieron " + std::to_string(n) + "."));
    const size_t fila = BuscarEnIndice(d, ind, valores);
    if (fila == Tabla::Datos::kSinFila)
        return false;   // la fila actual no cambia
    d.actual = fila;
    return true;
}

} // namespace

bool Tabla::Localizar(std::string_view campos, const std::vector<std::string>& valores)
{
    std::vector<std::string_view> vistas(valores.begin(), valores.end());
    return LocalizarValores(*d_, campos, vistas.data(), vistas.size());
}

bool Tabla::Localizar(std::string_view campos, std::initializer_list<std::string_view> valores)
{
    return LocalizarValores(*d_, campos, valores.begin(), valores.size());
}

bool Tabla::Localizar(std::string_view campo, const std::string& valor)
{
    const std::string_view v = valor;
    return LocalizarValores(*d_, campo, &v, 1);
}

// ---------------------------------------------------------------------------
// Lectura.

std::string Tabla::LeerTexto(std::string_view campo) const
{
    const size_t p = PosicionCampo(*d_, campo);
    const ValorCelda* valor = nullptr;
    const char* celda = CeldaLeida(*d_, p, valor);
    if (valor)
        return TextoDeCelda(d_->campos[p], *valor);
    std::string auxiliar;
    return std::string(ParteClave(*d_, p, celda, auxiliar));
}

std::optional<int64_t> Tabla::LeerEntero(std::string_view campo) const
{
    const auto& d = *d_;
    size_t p = PosicionCampo(d, campo);
    const DefCampo& def = d.campos[p];
    const ValorCelda& v = Celda(d, p);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* e = std::get_if<int64_t>(&v))
        return *e;
    if (auto* r = std::get_if<double>(&v)) {
        if (!std::isfinite(*r) || std::fabs(*r) > 9.2e18)
            Falla(d, "el valor " + TextoDeReal(*r) + " del campo " + def.nombre + " no cabe en un entero.");
        return std::llround(*r);
    }
    if (std::holds_alternative<bool>(v))
        Falla(d, "el campo l\xC3\xB3gico " + def.nombre + " no se puede leer como entero.");
    const std::string texto = TrimBoth(std::get<std::string>(v));
    if (texto.empty())
        return std::nullopt;
    if (auto e = EnteroDeTexto(texto))
        return e;
    // Los campos numéricos en texto pueden llevar decimales: se redondea.
    if (EsNumeroEnTexto(def.tipo))
        if (auto r = RealDeTexto(texto); r && std::isfinite(*r) && std::fabs(*r) < 9.2e18)
            return std::llround(*r);
    Falla(d, ErrorConversion(def, texto, "un valor entero v\xC3\xA1lido"));
}

std::optional<double> Tabla::LeerFlotante(std::string_view campo) const
{
    const auto& d = *d_;
    size_t p = PosicionCampo(d, campo);
    const DefCampo& def = d.campos[p];
    const ValorCelda& v = Celda(d, p);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* e = std::get_if<int64_t>(&v))
        return static_cast<double>(*e);
    if (auto* r = std::get_if<double>(&v)) {
        if (def.tipo == TipoCampo::MarcaTiempo)
            Falla(d, "el campo de fecha y hora " + def.nombre + " no se puede leer como n\xC3\xBAmero.");
        return *r;
    }
    if (std::holds_alternative<bool>(v))
        Falla(d, "el campo l\xC3\xB3gico " + def.nombre + " no se puede leer como n\xC3\xBAmero.");
    const std::string texto = TrimBoth(std::get<std::string>(v));
    if (texto.empty())
        return std::nullopt;
    if (auto r = RealDeTexto(texto))
        return r;
    Falla(d, ErrorConversion(def, texto, "un n\xC3\xBAmero v\xC3\xA1lido"));
}

std::optional<bool> Tabla::LeerLogico(std::string_view campo) const
{
    const auto& d = *d_;
    size_t p = PosicionCampo(d, campo);
    const DefCampo& def = d.campos[p];
    const ValorCelda& v = Celda(d, p);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* b = std::get_if<bool>(&v))
        return *b;
    if (auto* s = std::get_if<std::string>(&v)) {
        const std::string texto = TrimBoth(*s);
        if (texto.empty())
            return std::nullopt;
        if (auto b = LogicoDeTexto(texto))
            return b;
        Falla(d, ErrorConversion(def, texto, "un valor l\xC3\xB3gico v\xC3\xA1lido"));
    }
    Falla(d, "el campo " + def.nombre + " no se puede leer como l\xC3\xB3gico.");
}

// ---------------------------------------------------------------------------
// Escritura en la fila en edición.

void Tabla::PonerTexto(std::string_view campo, std::string_view valor)
{
    auto& d = *d_;
    size_t p = 0;
    ValorCelda& celda = CeldaEnEdicion(d, campo, p);
    const DefCampo& def = d.campos[p];
    switch (ClaseDe(def.tipo)) {
    case Clase::Texto: {
        std::string_view v = valor;
        // En los números en texto sobran los blancos de los dos lados.
        if (EsNumeroEnTexto(def.tipo)) {
            celda = NumeroQueCabe(d, def, TrimBoth(valor));
            return;
        }
        celda = Cortado(def, v);
        return;
    }
    case Clase::Entero: {
        const std::string t = TrimBoth(valor);
        if (t.empty()) {
            celda = std::monostate{};
            return;
        }
        auto e = EnteroDeTexto(t);
        if (!e)
            Falla(d, ErrorConversion(def, t, "un valor entero v\xC3\xA1lido"));
        celda = EnteroEnRango(d, def, *e);
        return;
    }
    case Clase::Real: {
        const std::string t = TrimBoth(valor);
        if (t.empty()) {
            celda = std::monostate{};
            return;
        }
        auto r = def.tipo == TipoCampo::MarcaTiempo ? MarcaTiempoDeTexto(t) : RealDeTexto(t);
        if (!r)
            Falla(d, ErrorConversion(def, t,
                                     def.tipo == TipoCampo::MarcaTiempo ? "una fecha y hora v\xC3\xA1lida"
                                                                        : "un n\xC3\xBAmero v\xC3\xA1lido"));
        celda = *r;
        return;
    }
    case Clase::Logico: {
        const std::string t = TrimBoth(valor);
        if (t.empty() || t == "?") {
            celda = std::monostate{};
            return;
        }
        auto b = LogicoDeTexto(t);
        if (!b)
            Falla(d, ErrorConversion(def, t, "un valor l\xC3\xB3gico v\xC3\xA1lido"));
        celda = *b;
        return;
    }
    }
}

void Tabla::PonerEntero(std::string_view campo, int64_t valor)
{
    auto& d = *d_;
    size_t p = 0;
    ValorCelda& celda = CeldaEnEdicion(d, campo, p);
    const DefCampo& def = d.campos[p];
    switch (ClaseDe(def.tipo)) {
    case Clase::Texto:
        celda = EsNumeroEnTexto(def.tipo) ? NumeroQueCabe(d, def, std::to_string(valor))
                                          : Cortado(def, std::to_string(valor));
        return;
    case Clase::Entero:
        celda = EnteroEnRango(d, def, valor);
        return;
    case Clase::Real:
        if (def.tipo == TipoCampo::MarcaTiempo)
            Falla(d, "el campo de fecha y hora " + def.nombre + " no admite un entero.");
        celda = static_cast<double>(valor);
        return;
    case Clase::Logico:
        Falla(d, "el campo l\xC3\xB3gico " + def.nombre + " no admite un entero.");
    }
}

void Tabla::PonerFlotante(std::string_view campo, double valor)
{
    auto& d = *d_;
    size_t p = 0;
    ValorCelda& celda = CeldaEnEdicion(d, campo, p);
    const DefCampo& def = d.campos[p];
    switch (ClaseDe(def.tipo)) {
    case Clase::Texto:
        if (EsNumeroEnTexto(def.tipo) && def.decimales > 0) {
            char buf[400];
            std::snprintf(buf, sizeof buf, "%.*f", def.decimales, valor);
            celda = NumeroQueCabe(d, def, buf);
        } else if (EsNumeroEnTexto(def.tipo)) {
            celda = NumeroQueCabe(d, def, TextoDeReal(valor));
        } else {
            celda = Cortado(def, TextoDeReal(valor));
        }
        return;
    case Clase::Entero:
        celda = EnteroEnRango(d, def, valor);
        return;
    case Clase::Real:
        if (def.tipo == TipoCampo::MarcaTiempo)
            Falla(d, "el campo de fecha y hora " + def.nombre + " no admite un n\xC3\xBAmero.");
        celda = valor;
        return;
    case Clase::Logico:
        Falla(d, "el campo l\xC3\xB3gico " + def.nombre + " no admite un n\xC3\xBAmero.");
    }
}

void Tabla::PonerLogico(std::string_view campo, bool valor)
{
    auto& d = *d_;
    size_t p = 0;
    ValorCelda& celda = CeldaEnEdicion(d, campo, p);
    const DefCampo& def = d.campos[p];
    switch (ClaseDe(def.tipo)) {
    case Clase::Texto:
        celda = Cortado(def, valor ? "T" : "F");
        return;
    case Clase::Logico:
        celda = valor;
        return;
    default:
        Falla(d, "el campo " + def.nombre + " no admite un valor l\xC3\xB3gico.");
    }
}

bool Tabla::Modificada() const { return d_->modificada; }

Tabla::Datos& Tabla::Interno() { return *d_; }
const Tabla::Datos& Tabla::Interno() const { return *d_; }

} // namespace molvaren
