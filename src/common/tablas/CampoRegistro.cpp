/*
 * Reads and writes one field inside a raw record buffer, at a fixed offset and width taken from
 * nivel7::Ancho. Field types fall into four storage classes. Text-stored types are kept as
 * blank-padded bytes. Integers and reals are binary through nivel7 helpers, and logicals are a
 * single character. Valor decodes a field into a ValorCelda, with monostate meaning no value, and
 * Poner encodes one. The Leer* and Poner* methods convert between the caller's type and the
 * field's class, and throw ErrorMolvaren through Falla when a value does not convert or does not
 * fit.
 */
#include "common/tablas/CampoRegistro.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/tablas/Nivel7.h"
#include "common/tablas/ValorTexto.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace {

// Storage class of a field type; every switch below dispatches on it instead of on TipoCampo.
enum class Clase { Texto, Entero, Real, Logico };

// Autoincremento shares the integer encoding and MarcaTiempo the real one; every other type,
// including Numerico, FlotanteF, Fecha and memos, is handled as text.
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

// These text-stored types hold digits: they are written right-aligned, trimmed, and rejected
// rather than cut when too long.
bool EsNumeroEnTexto(TipoCampo t) { return t == TipoCampo::Numerico || t == TipoCampo::FlotanteF; }

// Los campos I de nivel 7 guardan 32 bits, y el valor mínimo es la marca de
// "sin valor": no se admite.
constexpr int64_t kEnteroMin = -2147483647;
// The accepted range is therefore -2147483647 to 2147483647, symmetric around zero.
constexpr int64_t kEnteroMax = 2147483647;

// Every conversion error is routed here, so each message starts with the table name, e.g. "Tabla
// PROFT: ...".
[[noreturn]] void Falla(const std::string& tabla, const std::string& texto)
{
    throw ErrorMolvaren("Tabla " + tabla + ": " + texto);
}

std::string ErrorConversion(const DefCampo& def, const std::string& valor, const char* esperado)
{
    return "«" + TextoParaMensaje(valor) + "» no es " + esperado + " para el campo " + def.nombre + ".";
}

const unsigned char* Bytes(const char* p) { return reinterpret_cast<const unsigned char*>(p); }
unsigned char* Bytes(char* p) { return reinterpret_cast<unsigned char*>(p); }

// Renders a non-text value for Texto: integers in decimal, reals through TextoDeMarcaTiempo or
// TextoDeReal depending on the type, and booleans as T or F; monostate gives an empty string.
std::string TextoDeValor(const DefCampo& def, const ValorCelda& v)
{
    if (auto* e = std::get_if<int64_t>(&v))
        return std::to_string(*e);
    if (auto* r = std::get_if<double>(&v))
        return def.tipo == TipoCampo::MarcaTiempo ? TextoDeMarcaTiempo(*r) : TextoDeReal(*r);
    if (auto* b = std::get_if<bool>(&v))
        return *b ? "T" : "F";
    return {};
}

int64_t EnteroEnRango(const std::string& tabla, const DefCampo& def, double valor)
{
    if (!std::isfinite(valor) || valor < static_cast<double>(kEnteroMin) || valor > static_cast<double>(kEnteroMax))
        Falla(tabla, "el valor " + TextoDeReal(valor) + " no cabe en el campo entero " + def.nombre + ".");
    return static_cast<int64_t>(std::llround(valor));
}

// Same range check for an integer that needs no rounding, e.g. 3000000000 fails.
int64_t EnteroEnRango(const std::string& tabla, const DefCampo& def, int64_t valor)
{
    if (valor < kEnteroMin || valor > kEnteroMax)
        Falla(tabla, "el valor " + std::to_string(valor) + " no cabe en el campo entero " + def.nombre + ".");
    return valor;
}

// Un número no se corta nunca: "12345" en N(3) no puede quedar en "123".
std::string_view NumeroQueCabe(const std::string& tabla, const DefCampo& def, std::string_view texto)
{
    // A width of 0 skips the check. Example: "12345" into a Numerico field of width 3 fails, and
    // the message gives the type character and the width.
    if (def.ancho > 0 && texto.size() > static_cast<size_t>(def.ancho))
        Falla(tabla, "el número " + TextoParaMensaje(texto) + " no cabe en el campo " + def.nombre + " (" +
                         std::string(1, static_cast<char>(def.tipo)) + " de " + std::to_string(def.ancho) +
                         " caracteres).");
    return texto;
}

} // namespace

// ancho_ is computed from the stored def_, not from the moved-from parameter.
CampoRegistro::CampoRegistro(DefCampo def, size_t desplazamiento)
    : def_(std::move(def)), desplazamiento_(desplazamiento), ancho_(nivel7::Ancho(def_))
{
}

void CampoRegistro::Vaciar(char* registro) const
{
    // Binary classes are cleared to zero bytes; text and logical fields are cleared to blanks, and
    // a blank is also what Poner writes for a logical with no value.
    const bool binario = ClaseDe(def_.tipo) == Clase::Entero || ClaseDe(def_.tipo) == Clase::Real;
    std::memset(registro + desplazamiento_, binario ? 0 : ' ', ancho_);
}

// A text-class field always decodes to a string, so it is never reported as empty here, even when
// blank.
bool CampoRegistro::SinValor(const char* registro) const { return std::holds_alternative<std::monostate>(Valor(registro)); }

ValorCelda CampoRegistro::Valor(const char* registro) const
{
    const unsigned char* p = Bytes(registro + desplazamiento_);
    std::optional<int64_t> entero;
    std::optional<double> real;
    std::optional<bool> logico;
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto: {
        std::string auxiliar;
        // The text is copied out of Texto's view, so the result does not depend on the buffer
        // afterwards.
        return std::string(Texto(registro, auxiliar));
    }
    case Clase::Entero:
        if ((entero = nivel7::LeerEntero(p)))
            return *entero;
        return std::monostate{};
    case Clase::Real:
        // Flotante and MarcaTiempo share the real class but use different nivel7 encodings; an
        // empty reader result maps to monostate.
        real = def_.tipo == TipoCampo::Flotante ? nivel7::LeerReal(p) : nivel7::LeerMarca(p);
        if (real)
            return *real;
        return std::monostate{};
    case Clase::Logico:
        if ((logico = nivel7::LeerLogico(p, ancho_)))
            return *logico;
        return std::monostate{};
    }
    return std::monostate{};
}

std::string_view CampoRegistro::Texto(const char* registro, std::string& auxiliar) const
{
    // Non-text classes are rendered into auxiliar and the view points into it, so the view is
    // valid only while auxiliar is unchanged.
    if (ClaseDe(def_.tipo) != Clase::Texto) {
        auxiliar = TextoDeValor(def_, Valor(registro));
        return auxiliar;
    }
    const std::string_view t(registro + desplazamiento_, ancho_);
    switch (def_.tipo) {
    case TipoCampo::Caracter:
        return nivel7::TextoSinRelleno(t);
    case TipoCampo::Numerico:
    case TipoCampo::FlotanteF:
    case TipoCampo::Fecha:
        // Numeric and date fields lose their padding through NumeroSinRelleno; Caracter fields go
        // through TextoSinRelleno.
        return nivel7::NumeroSinRelleno(t);
    default: {
        // Memos y tipos desconocidos: los bytes tal cual, sin los blancos
        // del final.
        std::string_view r = t;
        while (!r.empty() && r.back() == ' ')
            r.remove_suffix(1);
        return r;
    }
    }
}

// Blanks the whole field, then copies at most ancho_ bytes. Numbers are right-aligned, so "42" in
// width 5 becomes "   42". Other text is left-aligned and cut at the width.
void CampoRegistro::PonerBytes(char* registro, std::string_view texto) const
{
    char* p = registro + desplazamiento_;
    std::memset(p, ' ', ancho_);
    const size_t n = std::min(ancho_, texto.size());
    if (EsNumeroEnTexto(def_.tipo))
        std::memcpy(p + (ancho_ - n), texto.data(), n);
    else if (n > 0)
        std::memcpy(p, texto.data(), n);
}

// Writes a ValorCelda that must match the field's class; any other alternative writes the no-value
// form (blanks for text, the empty nivel7 encoding, or a blank logical).
void CampoRegistro::Poner(char* registro, const ValorCelda& valor) const
{
    char* p = registro + desplazamiento_;
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto: {
        const std::string* s = std::get_if<std::string>(&valor);
        PonerBytes(registro, s ? std::string_view(*s) : std::string_view());
        return;
    }
    case Clase::Entero: {
        const auto* e = std::get_if<int64_t>(&valor);
        nivel7::PonerEntero(Bytes(p), e ? std::optional<int64_t>(*e) : std::nullopt);
        return;
    }
    case Clase::Real: {
        const auto* r = std::get_if<double>(&valor);
        const std::optional<double> v = r ? std::optional<double>(*r) : std::nullopt;
        if (def_.tipo == TipoCampo::Flotante)
            nivel7::PonerReal(Bytes(p), v);
        else
            nivel7::PonerMarca(Bytes(p), v);
        return;
    }
    case Clase::Logico:
        if (auto* b = std::get_if<bool>(&valor))
            *p = *b ? 'T' : 'F';
        else
            *p = ' ';
        return;
    }
}

// ---------------------------------------------------------------------------
// Lectura con conversión.

std::optional<int64_t> CampoRegistro::LeerEntero(const char* registro, const std::string& tabla) const
{
    // monostate gives nullopt, integers pass through, and booleans fail. A real is rounded to
    // nearest only if it is finite and below 9.2e18 in magnitude, which keeps it inside int64.
    const ValorCelda v = Valor(registro);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* e = std::get_if<int64_t>(&v))
        return *e;
    if (auto* r = std::get_if<double>(&v)) {
        if (!std::isfinite(*r) || std::fabs(*r) > 9.2e18)
            Falla(tabla, "el valor " + TextoDeReal(*r) + " del campo " + def_.nombre + " no cabe en un entero.");
        return std::llround(*r);
    }
    if (std::holds_alternative<bool>(v))
        Falla(tabla, "el campo lógico " + def_.nombre + " no se puede leer como entero.");
    const std::string texto = TrimBoth(std::get<std::string>(v));
    // Trimmed blank text counts as no value, not as an error.
    if (texto.empty())
        return std::nullopt;
    if (auto e = EnteroDeTexto(texto))
        return e;
    // Los campos numéricos en texto pueden llevar decimales: se redondea.
    if (EsNumeroEnTexto(def_.tipo))
        if (auto r = RealDeTexto(texto); r && std::isfinite(*r) && std::fabs(*r) < 9.2e18)
            return std::llround(*r);
    Falla(tabla, ErrorConversion(def_, texto, "un valor entero válido"));
}

std::optional<double> CampoRegistro::LeerFlotante(const char* registro, const std::string& tabla) const
{
    const ValorCelda v = Valor(registro);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* e = std::get_if<int64_t>(&v))
        return static_cast<double>(*e);
    if (auto* r = std::get_if<double>(&v)) {
        // A timestamp field fails here instead of returning its stored real.
        if (def_.tipo == TipoCampo::MarcaTiempo)
            Falla(tabla, "el campo de fecha y hora " + def_.nombre + " no se puede leer como número.");
        return *r;
    }
    if (std::holds_alternative<bool>(v))
        Falla(tabla, "el campo lógico " + def_.nombre + " no se puede leer como número.");
    const std::string texto = TrimBoth(std::get<std::string>(v));
    if (texto.empty())
        return std::nullopt;
    // Text of any text-class field is accepted if RealDeTexto parses it.
    if (auto r = RealDeTexto(texto))
        return r;
    Falla(tabla, ErrorConversion(def_, texto, "un número válido"));
}

std::optional<bool> CampoRegistro::LeerLogico(const char* registro, const std::string& tabla) const
{
    const ValorCelda v = Valor(registro);
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    if (auto* b = std::get_if<bool>(&v))
        return *b;
    // Only logical fields, or text that LogicoDeTexto accepts, give a boolean; numeric and
    // timestamp fields fail at the end.
    if (auto* s = std::get_if<std::string>(&v)) {
        const std::string texto = TrimBoth(*s);
        if (texto.empty())
            return std::nullopt;
        if (auto b = LogicoDeTexto(texto))
            return b;
        Falla(tabla, ErrorConversion(def_, texto, "un valor lógico válido"));
    }
    Falla(tabla, "el campo " + def_.nombre + " no se puede leer como lógico.");
}

// ---------------------------------------------------------------------------
// Escritura con conversión.

void CampoRegistro::PonerTexto(char* registro, std::string_view valor, const std::string& tabla) const
{
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto:
        // En los números en texto sobran los blancos de los dos lados; el
        // resto se corta al ancho, y los blancos del final son relleno.
        PonerBytes(registro, EsNumeroEnTexto(def_.tipo) ? NumeroQueCabe(tabla, def_, TrimBoth(valor)) : valor);
        return;
    case Clase::Entero: {
        const std::string t = TrimBoth(valor);
        // In binary classes, blank input clears the field to no value rather than failing.
        if (t.empty()) {
            Poner(registro, std::monostate{});
            return;
        }
        auto e = EnteroDeTexto(t);
        if (!e)
            Falla(tabla, ErrorConversion(def_, t, "un valor entero válido"));
        // The parsed value is range-checked before encoding, so an integer outside 32 bits fails
        // even if it parses.
        Poner(registro, EnteroEnRango(tabla, def_, *e));
        return;
    }
    case Clase::Real: {
        const std::string t = TrimBoth(valor);
        if (t.empty()) {
            Poner(registro, std::monostate{});
            return;
        }
        const bool marca = def_.tipo == TipoCampo::MarcaTiempo;
        // Timestamps are parsed with MarcaTiempoDeTexto and plain reals with RealDeTexto; the
        // error message names the kind that was expected.
        auto r = marca ? MarcaTiempoDeTexto(t) : RealDeTexto(t);
        if (!r)
            Falla(tabla, ErrorConversion(def_, t,
                                         marca ? "una fecha y hora válida" : "un número válido"));
        Poner(registro, *r);
        return;
    }
    case Clase::Logico: {
        const std::string t = TrimBoth(valor);
        // "?" also means no value, which is written as the blank that Poner uses.
        if (t.empty() || t == "?") {
            Poner(registro, std::monostate{});
            return;
        }
        auto b = LogicoDeTexto(t);
        if (!b)
            Falla(tabla, ErrorConversion(def_, t, "un valor lógico válido"));
        Poner(registro, *b);
        return;
    }
    }
}

// Text classes receive the decimal form (numbers must still fit the width); timestamp and logical
// fields reject an integer.
void CampoRegistro::PonerEntero(char* registro, int64_t valor, const std::string& tabla) const
{
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto: {
        const std::string t = std::to_string(valor);
        PonerBytes(registro, EsNumeroEnTexto(def_.tipo) ? NumeroQueCabe(tabla, def_, t) : std::string_view(t));
        return;
    }
    case Clase::Entero:
        Poner(registro, EnteroEnRango(tabla, def_, valor));
        return;
    case Clase::Real:
        if (def_.tipo == TipoCampo::MarcaTiempo)
            Falla(tabla, "el campo de fecha y hora " + def_.nombre + " no admite un entero.");
        Poner(registro, static_cast<double>(valor));
        return;
    case Clase::Logico:
        Falla(tabla, "el campo lógico " + def_.nombre + " no admite un entero.");
    }
}

void CampoRegistro::PonerFlotante(char* registro, double valor, const std::string& tabla) const
{
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto:
        // With decimals set, the value is formatted with that many places, e.g. 3.14159 with 2
        // decimals becomes "3.14" and is then right-aligned; otherwise TextoDeReal's form is used.
        if (EsNumeroEnTexto(def_.tipo) && def_.decimales > 0) {
            char buf[400];
            std::snprintf(buf, sizeof buf, "%.*f", def_.decimales, valor);
            PonerBytes(registro, NumeroQueCabe(tabla, def_, buf));
        } else {
            const std::string t = TextoDeReal(valor);
            PonerBytes(registro, EsNumeroEnTexto(def_.tipo) ? NumeroQueCabe(tabla, def_, t) : std::string_view(t));
        }
        return;
    case Clase::Entero:
        // A real in an integer field fails if non-finite or outside 32 bits; otherwise it is
        // rounded to nearest.
        Poner(registro, EnteroEnRango(tabla, def_, valor));
        return;
    case Clase::Real:
        if (def_.tipo == TipoCampo::MarcaTiempo)
            Falla(tabla, "el campo de fecha y hora " + def_.nombre + " no admite un número.");
        Poner(registro, valor);
        return;
    case Clase::Logico:
        Falla(tabla, "el campo lógico " + def_.nombre + " no admite un número.");
    }
}

void CampoRegistro::PonerLogico(char* registro, bool valor, const std::string& tabla) const
{
    switch (ClaseDe(def_.tipo)) {
    case Clase::Texto:
        // A boolean in any text-class field is stored as the single character T or F.
        PonerBytes(registro, valor ? "T" : "F");
        return;
    case Clase::Logico:
        Poner(registro, valor);
        return;
    default:
        // Integer and real fields, timestamps included, reject a boolean.
        Falla(tabla, "el campo " + def_.nombre + " no admite un valor lógico.");
    }
}

} // namespace molvaren
