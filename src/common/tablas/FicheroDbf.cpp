#include "common/tablas/FicheroDbf.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/ficheros/OperacionesFichero.h"
#include "common/tablas/Nivel7.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// Lectura tolerante.

enum class Familia { Nivel7, Fox, Clasica };

// Cómo se guarda cada campo en el fichero leído.
enum class Codigo {
    Texto,        // C, V, M...: sin blancos ni ceros al final
    NumeroTexto,  // N, F, D: sin blancos a los lados
    Crudo,        // tipo desconocido: los bytes tal cual
    Logico,
    EnteroNivel7,
    EnteroLE,
    RealNivel7,
    RealLE,
    MonedaLE,
    MarcaNivel7,
    MarcaFox,
};

// Si un campo guarda sus bytes en el fichero como la tabla en memoria.
bool ComoEnMemoria(Codigo c)
{
    return c != Codigo::EnteroLE && c != Codigo::RealLE && c != Codigo::MonedaLE && c != Codigo::MarcaFox;
}

struct CampoLeido {
    DefCampo def;
    char nativo = 0;
    Codigo codigo = Codigo::Texto;
    size_t desplazamiento = 0;
    size_t ancho = 0;
    bool sistema = false;      // columna oculta de Visual FoxPro (_NULLFLAGS)
    int bitNulo = -1;          // posición en _NULLFLAGS
    int bitLongitud = -1;      // campos V: la longitud real va en el último byte
    int64_t siguienteAuto = 0;
};

class Lector {
public:
    Lector(const fs::path& fichero, const std::vector<unsigned char>& b) : f_(fichero), b_(b) {}

    [[noreturn]] void NoEsTabla(const std::string& motivo) const
    {
        throw ErrorMolvaren(TipoError::NoEsTabla,
                            "El fichero " + RutaUtf8(f_) + " no es una tabla dBase válida (" + motivo + ").", f_);
    }
    [[noreturn]] void Cortado(const std::string& motivo) const
    {
        throw ErrorMolvaren(TipoError::Truncado,
                            "El fichero " + RutaUtf8(f_) + " está cortado (" + motivo + "): la tabla está incompleta.",
                            f_);
    }

    uint32_t Le16(size_t p) const { return b_[p] | (b_[p + 1] << 8); }
    uint32_t Le32(size_t p) const
    {
        return static_cast<uint32_t>(b_[p]) | (static_cast<uint32_t>(b_[p + 1]) << 8) |
               (static_cast<uint32_t>(b_[p + 2]) << 16) | (static_cast<uint32_t>(b_[p + 3]) << 24);
    }

    const fs::path& f_;
    const std::vector<unsigned char>& b_;
};

uint64_t Le(const unsigned char* p, int n)
{
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

FicheroAbierto AbrirTabla(const fs::path& fichero)
{
    try {
        return AbrirParaLeer(fichero);
    } catch (const ErrorFichero& e) {
        throw Envolver(e, "No se puede abrir el fichero " + RutaUtf8(fichero) + ": " + e.Causa() + ".");
    }
}

[[noreturn]] void NoSePuedeLeer(const fs::path& fichero)
{
    throw ErrorMolvaren("No se puede leer el fichero " + RutaUtf8(fichero) + ".");
}

uint64_t TamanoTabla(FicheroAbierto& f)
{
    try {
        return TamanoFichero(f);
    } catch (const ErrorFichero&) {
        NoSePuedeLeer(f.Ruta());
    }
}

// Exactamente `largo` bytes desde `desde`; falso si el fichero ya no los
// tiene o no se dejan leer.
bool LeerJusto(FicheroAbierto& f, uint64_t desde, void* datos, size_t largo)
{
    try {
        return LeerEn(f, desde, datos, largo) == largo;
    } catch (const ErrorFichero&) {
        return false;
    }
}

// Tipo del programa y forma de leer cada letra de tipo.
void ClasificarCampo(const Lector& l, Familia fam, CampoLeido& c)
{
    const auto anchoFijo = [&](size_t n) {
        if (c.ancho != n)
            l.NoEsTabla("el campo " + c.def.nombre + " de tipo " + std::string(1, c.nativo) + " mide " +
                        std::to_string(c.ancho) + " bytes en lugar de " + std::to_string(n));
    };
    const bool fox = fam == Familia::Fox;
    const auto tipo = [&](TipoCampo t, Codigo cod) {
        c.def.tipo = t;
        c.codigo = cod;
    };
    switch (c.nativo) {
    case 'C':
    case 'V':
        tipo(TipoCampo::Caracter, Codigo::Texto);
        break;
    case 'N':
        tipo(TipoCampo::Numerico, Codigo::NumeroTexto);
        break;
    case 'F':
        tipo(TipoCampo::FlotanteF, Codigo::NumeroTexto);
        break;
    case 'D':
        tipo(TipoCampo::Fecha, Codigo::NumeroTexto);
        break;
    case 'L':
        tipo(TipoCampo::Logico, Codigo::Logico);
        break;
    case 'I':
    case '+':
        anchoFijo(4);
        tipo(c.nativo == 'I' ? TipoCampo::Entero : TipoCampo::Autoincremento,
             fam == Familia::Nivel7 ? Codigo::EnteroNivel7 : Codigo::EnteroLE);
        break;
    case 'O':
        anchoFijo(8);
        tipo(TipoCampo::Flotante, fam == Familia::Nivel7 ? Codigo::RealNivel7 : Codigo::RealLE);
        break;
    case '@':
        anchoFijo(8);
        tipo(TipoCampo::MarcaTiempo, Codigo::MarcaNivel7);
        break;
    case 'B':
        if (fox && c.ancho == 8)
            tipo(TipoCampo::Flotante, Codigo::RealLE);
        else
            tipo(TipoCampo::Memo, Codigo::Crudo);
        break;
    case 'Y':
        anchoFijo(8);
        tipo(TipoCampo::Flotante, Codigo::MonedaLE);
        break;
    case 'T':
        anchoFijo(8);
        tipo(TipoCampo::MarcaTiempo, Codigo::MarcaFox);
        break;
    case 'M':
    case 'G':
    case 'P':
        tipo(TipoCampo::Memo, Codigo::Crudo);
        break;
    default:
        tipo(TipoCampo::Otro, Codigo::Crudo);
        break;
    }
    if (c.def.tipo == TipoCampo::Entero || c.def.tipo == TipoCampo::Autoincremento ||
        c.def.tipo == TipoCampo::Flotante || c.def.tipo == TipoCampo::MarcaTiempo)
        c.def.ancho = static_cast<int>(c.ancho);
}

template <typename T>
ValorCelda Celda(const std::optional<T>& v)
{
    if (v)
        return *v;
    return std::monostate{};
}

ValorCelda LeerCelda(const CampoLeido& c, const unsigned char* p, size_t ancho)
{
    const std::string_view bytes(reinterpret_cast<const char*>(p), ancho);
    switch (c.codigo) {
    case Codigo::Texto:
        return std::string(nivel7::TextoSinRelleno(bytes));
    case Codigo::NumeroTexto:
        return std::string(nivel7::NumeroSinRelleno(bytes));
    case Codigo::Crudo:
        return std::string(bytes);
    case Codigo::Logico:
        return Celda(nivel7::LeerLogico(p, ancho));
    case Codigo::EnteroNivel7:
        return Celda(nivel7::LeerEntero(p));
    case Codigo::EnteroLE:
        return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(Le(p, 4))));
    case Codigo::RealNivel7:
        return Celda(nivel7::LeerReal(p));
    case Codigo::RealLE:
        return std::bit_cast<double>(Le(p, 8));
    case Codigo::MonedaLE:
        return static_cast<double>(static_cast<int64_t>(Le(p, 8))) / 10000.0;
    case Codigo::MarcaNivel7:
        return Celda(nivel7::LeerMarca(p));
    case Codigo::MarcaFox: {
        if (nivel7::TodoCeros(p, 8))
            return std::monostate{};
        // Día juliano y milisegundos; el día 1 de BDE es el juliano 1721426.
        const auto juliano = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(Le(p, 4))));
        const auto ms = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(Le(p + 4, 4))));
        return static_cast<double>((juliano - 1721425) * 86400000LL + ms);
    }
    }
    return std::monostate{};
}

Familia FamiliaDe(const Lector& l, unsigned char v)
{
    if ((v & 0x07) == 0x04)
        return Familia::Nivel7;
    if (v == 0x30 || v == 0x31 || v == 0x32 || v == 0xF5 || v == 0xFB || (v & 0x07) == 0x05)
        return Familia::Fox;
    if ((v & 0x07) == 0x03)
        return Familia::Clasica;
    l.NoEsTabla("primer byte 0x" + std::string(1, "0123456789ABCDEF"[v >> 4]) + std::string(1, "0123456789ABCDEF"[v & 15]));
}

} // namespace

namespace {

// Lo que dice la cabecera de una tabla leída: campos, filas y dónde están.
struct CabeceraLeida {
    Familia familia = Familia::Nivel7;
    uint64_t nFilas = 0;
    size_t tamCabecera = 0;
    size_t tamFila = 0;
    std::vector<CampoLeido> leidos;
    int banderasNulo = -1;               // posición en leidos de _NULLFLAGS
    Disposicion campos;                  // sin las columnas de sistema
    std::vector<size_t> visibles;        // posición en leidos de cada campo
    // Cada fila del fichero es ya el registro de la tabla en memoria: de
    // nivel 7, cada campo con su ancho y su forma de guardarse.
    bool talCual = false;
};

// b: el fichero desde el principio, al menos hasta el final de la cabecera
// (o entero, si es más corto); tamFichero: su tamaño total.
CabeceraLeida LeerCabecera(const Lector& l, const std::vector<unsigned char>& b, uint64_t tamFichero)
{
    CabeceraLeida r;
    if (b.empty())
        l.NoEsTabla("el fichero está vacío");
    const Familia fam = FamiliaDe(l, b[0]);
    r.familia = fam;
    const size_t base = fam == Familia::Nivel7 ? 68 : 32;
    const size_t tamDesc = fam == Familia::Nivel7 ? 48 : 32;
    if (b.size() < base)
        l.Cortado("la cabecera no llega a " + std::to_string(base) + " bytes");
    const uint64_t nFilas = l.Le32(4);
    const size_t tamCabecera = l.Le16(8);
    const size_t tamFila = l.Le16(10);
    r.nFilas = nFilas;
    r.tamCabecera = tamCabecera;
    r.tamFila = tamFila;
    if (tamCabecera < base + 1)
        l.NoEsTabla("cabecera de " + std::to_string(tamCabecera) + " bytes");
    if (tamFila < 2)
        l.NoEsTabla("filas de " + std::to_string(tamFila) + " bytes");
    if (tamCabecera > b.size())
        l.Cortado("la cabecera dice " + std::to_string(tamCabecera) + " bytes y el fichero tiene " +
                  std::to_string(b.size()));

    // Descriptores de campo hasta el 0x0D.
    std::vector<CampoLeido>& leidos = r.leidos;
    size_t pos = base;
    size_t desplazamiento = 1;
    while (true) {
        if (pos >= tamCabecera)
            l.NoEsTabla("falta el final de la lista de campos");
        if (b[pos] == 0x0D)
            break;
        if (pos + tamDesc > tamCabecera)
            l.NoEsTabla("descriptor de campo incompleto");
        const unsigned char* p = &b[pos];
        CampoLeido c;
        const size_t maxNombre = fam == Familia::Nivel7 ? 32 : 11;
        size_t n = 0;
        while (n < maxNombre && p[n] != 0)
            ++n;
        c.def.nombre = std::string(reinterpret_cast<const char*>(p), n);
        c.def.nombre = TrimRight(c.def.nombre);
        if (c.def.nombre.empty())
            l.NoEsTabla("campo sin nombre");
        if (fam == Familia::Nivel7) {
            c.nativo = static_cast<char>(p[32]);
            c.ancho = p[33];
            c.def.decimales = p[34];
            c.siguienteAuto = static_cast<int64_t>(l.Le32(pos + 42));
        } else {
            c.nativo = static_cast<char>(p[11]);
            c.ancho = p[16];
            c.def.decimales = p[17];
            if (c.nativo == 'C') {
                // Textos de más de 255 caracteres (Clipper, FoxPro): el byte
                // de decimales es la parte alta del ancho.
                c.ancho += static_cast<size_t>(c.def.decimales) << 8;
                c.def.decimales = 0;
            }
            if (fam == Familia::Fox) {
                const unsigned char banderas = p[18];
                c.sistema = (banderas & 0x01) != 0;
                if (c.nativo == 'V' || c.nativo == 'Q')
                    c.bitLongitud = 0;   // se numeran después
                if ((banderas & 0x02) != 0 && !c.sistema)
                    c.bitNulo = 0;
            }
        }
        if (c.ancho == 0)
            l.NoEsTabla("el campo " + c.def.nombre + " mide 0 bytes");
        c.def.ancho = static_cast<int>(c.ancho);
        for (const auto& otro : leidos)
            if (IgualesSinMayusculas(otro.def.nombre, c.def.nombre))
                l.NoEsTabla("el campo " + c.def.nombre + " está repetido");
        ClasificarCampo(l, fam, c);
        c.desplazamiento = desplazamiento;
        desplazamiento += c.ancho;
        if (desplazamiento > tamFila)
            l.NoEsTabla("los campos no caben en una fila de " + std::to_string(tamFila) + " bytes");
        leidos.push_back(std::move(c));
        pos += tamDesc;
    }
    if (leidos.empty())
        l.NoEsTabla("no tiene campos");
    // Los anchos de los campos, más el byte de borrado, son la fila entera:
    // si no suman lo mismo, la cabecera miente y cada campo se leería de
    // otro sitio.
    if (desplazamiento != tamFila)
        l.NoEsTabla("los campos suman " + std::to_string(desplazamiento) + " bytes y cada fila mide " +
                    std::to_string(tamFila));

    // Marcas de nulo de Visual FoxPro, en el orden de los campos.
    {
        int bit = 0;
        for (size_t i = 0; i < leidos.size(); ++i) {
            CampoLeido& c = leidos[i];
            if (c.sistema && MayusculasAscii(c.def.nombre) == "_NULLFLAGS")
                r.banderasNulo = static_cast<int>(i);
            if (c.bitLongitud >= 0)
                c.bitLongitud = bit++;
            if (c.bitNulo >= 0)
                c.bitNulo = bit++;
        }
    }

    const uint64_t cabenFilas = (tamFichero - tamCabecera) / tamFila;
    if (nFilas > cabenFilas)
        l.Cortado("la cabecera anuncia " + std::to_string(nFilas) + " filas y el fichero sólo tiene " +
                  std::to_string(cabenFilas));

    r.talCual = fam == Familia::Nivel7;
    for (size_t i = 0; i < leidos.size(); ++i) {
        const CampoLeido& c = leidos[i];
        r.talCual = r.talCual && !c.sistema && ComoEnMemoria(c.codigo) && c.ancho == nivel7::Ancho(c.def);
        if (c.sistema)
            continue;
        r.campos.push_back(c.def);
        r.visibles.push_back(i);
    }
    return r;
}

// El registro de la tabla en memoria de una fila del fichero (sus tamFila
// bytes): la fila misma si ya lo es; si no, sus valores pasados a
// `registro`, el mismo para todas las filas, sin pedir memoria para cada una.
const char* RegistroDe(const CabeceraLeida& cab, const FormatoRegistro& formato, const unsigned char* fila,
                       std::string& registro)
{
    if (cab.talCual)
        return reinterpret_cast<const char*>(fila);
    const CampoLeido* banderasNulo = cab.banderasNulo >= 0 ? &cab.leidos[static_cast<size_t>(cab.banderasNulo)] : nullptr;
    const auto bitPuesto = [&](int bit) {
        if (!banderasNulo || bit < 0 || static_cast<size_t>(bit / 8) >= banderasNulo->ancho)
            return false;
        return ((fila[banderasNulo->desplazamiento + static_cast<size_t>(bit / 8)] >> (bit % 8)) & 1) != 0;
    };
    registro = formato.Blanco();
    registro[0] = fila[0] == '*' ? '*' : ' ';
    for (size_t k = 0; k < cab.visibles.size(); ++k) {
        const CampoLeido* c = &cab.leidos[cab.visibles[k]];
        if (bitPuesto(c->bitNulo))
            continue;
        size_t ancho = c->ancho;
        if (bitPuesto(c->bitLongitud))
            ancho = std::min<size_t>(ancho, fila[c->desplazamiento + c->ancho - 1]);
        formato[k].Poner(registro.data(), LeerCelda(*c, fila + c->desplazamiento, ancho));
    }
    return registro.data();
}

// La cabecera, leída del fichero abierto: primero lo justo para saber cuánto
// mide y después ella entera, sin las filas.
CabeceraLeida LeerCabeceraDe(FicheroAbierto& in, uint64_t tamFichero, const fs::path& fichero)
{
    std::vector<unsigned char> b(static_cast<size_t>(std::min<uint64_t>(tamFichero, 68)));
    if (!LeerJusto(in, 0, b.data(), b.size()))
        NoSePuedeLeer(fichero);
    if (b.size() >= 12) {
        const size_t tamCabecera = b[8] | (b[9] << 8);
        const size_t quiero = static_cast<size_t>(std::min<uint64_t>(tamFichero, std::max<size_t>(tamCabecera, 68)));
        if (quiero > b.size()) {
            const size_t ya = b.size();
            b.resize(quiero);
            if (!LeerJusto(in, ya, b.data() + ya, quiero - ya))
                NoSePuedeLeer(fichero);
        }
    }
    Lector l(fichero, b);
    return LeerCabecera(l, b, tamFichero);
}

// Las filas se leen a bloques de unos 64 KB: ni una lectura por fila ni el
// fichero entero en memoria a la vez que la tabla.
uint64_t FilasPorBloque(const CabeceraLeida& cab)
{
    return std::max<uint64_t>(1, 65536 / cab.tamFila);
}

Tabla TablaVacia(const CabeceraLeida& cab, const std::string& nombreTabla)
{
    std::vector<char> tiposNativos;
    for (size_t v : cab.visibles)
        tiposNativos.push_back(cab.leidos[v].nativo);
    Tabla tabla(nombreTabla, cab.campos, std::move(tiposNativos));
    for (size_t v : cab.visibles)
        if (cab.leidos[v].def.tipo == TipoCampo::Autoincremento)
            tabla.SubirAutoincremento(cab.leidos[v].siguienteAuto);
    return tabla;
}

} // namespace

Tabla LeerDbf(const fs::path& fichero, const std::string& nombreTabla)
{
    FicheroAbierto in = AbrirTabla(fichero);
    const CabeceraLeida cab = LeerCabeceraDe(in, TamanoTabla(in), fichero);
    Tabla tabla = TablaVacia(cab, nombreTabla);
    std::vector<unsigned char> bloque;
    std::string registro;
    for (uint64_t i = 0; i < cab.nFilas; i += FilasPorBloque(cab)) {
        const uint64_t filas = std::min(FilasPorBloque(cab), cab.nFilas - i);
        bloque.resize(static_cast<size_t>(filas) * cab.tamFila);
        if (!LeerJusto(in, cab.tamCabecera + i * cab.tamFila, bloque.data(), bloque.size()))
            NoSePuedeLeer(fichero);
        for (size_t k = 0; k < filas; ++k)
            tabla.AnadirRegistro(RegistroDe(cab, tabla.Formato(), &bloque[k * cab.tamFila], registro));
    }
    tabla.DarPorGuardada();
    return tabla;
}

void ComprobarCabeceraDbf(const fs::path& fichero)
{
    FicheroAbierto in = AbrirTabla(fichero);
    (void)LeerCabeceraDe(in, TamanoTabla(in), fichero);
}

// ---------------------------------------------------------------------------
// Lectura fila a fila: la cabecera entera y las filas a bloques.

struct LectorDbf::Datos {
    Datos(const fs::path& f, const std::string& nombreTabla)
        : fichero(f), nombre(nombreTabla), in(AbrirTabla(f)), tamFichero(TamanoTabla(in)),
          cab(LeerCabeceraDe(in, tamFichero, f)), formato(cab.campos), fila(formato, formato.Blanco().data(), nombre)
    {
    }

    fs::path fichero;
    std::string nombre;
    FicheroAbierto in;
    uint64_t tamFichero = 0;
    CabeceraLeida cab;
    FormatoRegistro formato;
    VistaRegistro fila;
    std::vector<unsigned char> bloque;
    std::string registro;        // la fila actual, si hubo que pasarla
    uint64_t inicioBloque = 0;   // primera fila del bloque
    uint64_t filasBloque = 0;
    uint64_t actual = 0;         // fila actual (desde 0); nFilas al final

    // Trae el bloque que contiene la fila i (i < nFilas).
    void Cargar(uint64_t i)
    {
        if (i >= inicioBloque && i < inicioBloque + filasBloque)
            return;
        inicioBloque = i;
        filasBloque = std::min(FilasPorBloque(cab), cab.nFilas - i);
        bloque.resize(static_cast<size_t>(filasBloque) * cab.tamFila);
        if (!LeerJusto(in, cab.tamCabecera + i * cab.tamFila, bloque.data(), bloque.size()))
            throw ErrorMolvaren("El fichero " + RutaUtf8(fichero) +
                                " está cortado (ha cambiado mientras se leía): la tabla está incompleta.");
    }

    // Desde la fila i, la primera viva; `fila` la lee en el bloque (o, sin
    // ninguna, lee un registro sin valores).
    void Buscar(uint64_t i)
    {
        fila = VistaRegistro(formato, formato.Blanco().data(), nombre);
        for (; i < cab.nFilas; ++i) {
            Cargar(i);
            const unsigned char* bytes = &bloque[static_cast<size_t>(i - inicioBloque) * cab.tamFila];
            if (bytes[0] == '*')
                continue;
            fila = VistaRegistro(formato, RegistroDe(cab, formato, bytes, registro), nombre);
            break;
        }
        actual = i;
    }
};

LectorDbf::LectorDbf(const fs::path& fichero, const std::string& nombreTabla)
    : d_(std::make_unique<Datos>(fichero, nombreTabla))
{
    d_->Buscar(0);
}

LectorDbf::~LectorDbf() = default;

const Disposicion& LectorDbf::Campos() const { return d_->cab.campos; }

bool LectorDbf::TieneCampo(const std::string& campo) const { return d_->formato.Posicion(campo).has_value(); }

void LectorDbf::Primero() { d_->Buscar(0); }

void LectorDbf::Siguiente()
{
    if (!Fin())
        d_->Buscar(d_->actual + 1);
}

void LectorDbf::IrA(int64_t registro) { d_->Buscar(registro < 1 ? 0 : static_cast<uint64_t>(registro - 1)); }

bool LectorDbf::Fin() const { return d_->actual >= d_->cab.nFilas; }

int64_t LectorDbf::NumRegistro() const { return Fin() ? 0 : static_cast<int64_t>(d_->actual + 1); }

const VistaRegistro& LectorDbf::Fila() const { return d_->fila; }

} // namespace molvaren
