/*
 * Keeps a table in memory as the raw record bytes of every stored row, deleted ones included, in a
 * Registros, plus a current row index and one edit buffer. The Poner methods write only to that
 * buffer; GrabarPendiente copies it into the rows on Grabar and before any move, search, new add
 * or pack. Search indices are built per field list on first use and kept in step by adds, edits
 * and deletes. Empaquetar and Vaciar discard them because row numbers change.
 */
#include "common/tablas/Tabla.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "common/tablas/IndiceTabla.h"
#include "common/tablas/Registros.h"
#include "common/tablas/ValorTexto.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace {
// It has the same value as Registros::kNinguno, so what SiguienteVivo and Empaquetar return can be
// stored in actual as is.
constexpr size_t kSinFila = Registros::kNinguno;
} // namespace

struct Tabla::Datos {
    Datos(std::string n, Disposicion c, std::vector<char> tipos)
        : nombre(std::move(n)), campos(std::move(c)), tiposNativos(std::move(tipos)), formato(campos),
          filas(formato.Largo())
    {
        // A type list of the wrong length, empty included, is replaced by the letter of each
        // field's TipoCampo.
        if (tiposNativos.size() != campos.size()) {
            tiposNativos.clear();
            for (const auto& def : campos)
                tiposNativos.push_back(static_cast<char>(def.tipo));
        }
    }

    std::string nombre;
    Disposicion campos;
    std::vector<char> tiposNativos;
    // formato is built from campos, and filas from formato's length, so these members must stay
    // declared in this order.
    FormatoRegistro formato;
    Registros filas;   // también las borradas
    size_t vivas = 0;
    size_t actual = kSinFila;

    enum class Modo { Consulta, Alta, Edicion };
    Modo modo = Modo::Consulta;
    std::string edicion;   // el registro en alta o edición

    bool modificada = false;
    int64_t siguienteAutoincremento = 1;
    // Por lista de campos de Localizar tal como llega ("CLAVE;CPROF"); se
    // hacen en la primera búsqueda y se tiran al empaquetar.
    std::map<std::string, IndiceTabla, std::less<>> indices;

    [[noreturn]] void Falla(const std::string& texto) const { throw ErrorMolvaren("Tabla " + nombre + ": " + texto); }

    size_t Posicion(std::string_view campo) const
    {
        const auto p = formato.Posicion(campo);
        if (!p)
            Falla("no tiene el campo " + TextoParaMensaje(campo) + ".");
        return *p;
    }

    // El registro que se lee: el de la edición, el de la fila actual o, sin
    // fila actual, uno sin valores.
    VistaRegistro Leido() const
    {
        const char* registro = modo != Modo::Consulta ? edicion.data()
                               : actual == kSinFila   ? formato.Blanco().data()
                                                      : filas[actual];
        return VistaRegistro(formato, registro, nombre);
    }

    char* EnEdicion(size_t campo)
    {
        if (modo == Modo::Consulta)
            Falla("no hay ninguna fila en alta ni en edición para poner el campo " + campos[campo].nombre + ".");
        return edicion.data();
    }

    void PonerEnIndices(size_t fila)
    {
        for (auto& [lista, ind] : indices)
            ind.Poner(filas[fila], static_cast<uint32_t>(fila));
    }

    // The cache key is the list exactly as given, so "CLAVE;CPROF" and "CPROF;CLAVE" build two
    // separate indices. A new index is filled from every live row, so the first search with a list
    // costs a pass over the table.
    IndiceTabla& IndiceDe(std::string_view lista)
    {
        if (auto it = indices.find(lista); it != indices.end())
            return it->second;
        std::vector<size_t> posiciones;
        for (size_t inicio = 0;;) {
            const size_t fin = lista.find(';', inicio);
            // When fin is npos, the substring length is npos, which takes the rest of the list:
            // "A;B" yields A, then B.
            posiciones.push_back(Posicion(lista.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio)));
            if (fin == std::string_view::npos)
                break;
            inicio = fin + 1;
        }
        IndiceTabla& ind = indices.emplace(std::string(lista), IndiceTabla(formato, std::move(posiciones))).first->second;
        ind.Reservar(vivas);
        for (size_t i = 0; i < filas.Num(); ++i)
            if (!filas.Borrado(i))
                ind.Poner(filas[i], static_cast<uint32_t>(i));
        return ind;
    }

    // Guarda la fila en alta o en edición.
    void GrabarPendiente()
    {
        // Only autoincrement fields left without a value are numbered: with
        // siguienteAutoincremento at 5, the field gets 5 and the counter becomes 6. A value
        // already put is kept and does not move the counter.
        if (modo == Modo::Alta) {
            for (size_t i = 0; i < formato.NumCampos(); ++i)
                if (campos[i].tipo == TipoCampo::Autoincremento && formato[i].SinValor(edicion.data()))
                    formato[i].Poner(edicion.data(), siguienteAutoincremento++);
            std::memcpy(filas.Anadir(), edicion.data(), edicion.size());
            // The committed add becomes the current row and enters every existing index at its new
            // position.
            actual = filas.Num() - 1;
            ++vivas;
            PonerEnIndices(actual);
        } else if (modo == Modo::Edicion) {
            GrabarEdicion();
        } else {
            return;
        }
        modo = Modo::Consulta;
        modificada = true;
    }

    // La fila editada se reescribe en su sitio; sale y vuelve a entrar en
    // los índices cuya clave cambia.
    void GrabarEdicion()
    {
        char* registro = filas[actual];
        const auto fila = static_cast<uint32_t>(actual);
        for (auto& [lista, ind] : indices)
            if (ind.CambiaClave(registro, edicion.data())) {
                // Removal must read the old key from registro, so it happens before the memcpy
                // below overwrites the row.
                ind.Quitar(registro, fila);
                ind.Poner(edicion.data(), fila);
            }
        std::memcpy(registro, edicion.data(), edicion.size());
    }

    // desde: la primera fila que puede darse por encontrada.
    bool Localizar(std::string_view lista, const std::string_view* valores, size_t n, size_t desde = 0)
    {
        // A pending add or edit is committed first, so the search sees it and the index built
        // below includes it.
        GrabarPendiente();
        const IndiceTabla& ind = IndiceDe(lista);
        if (ind.NumCampos() != n)
            Falla("la búsqueda por " + std::string(lista) + " necesita " + std::to_string(ind.NumCampos()) +
                  (n == 1 ? std::string(" valores y se dio 1.") : " valores y se dieron " + std::to_string(n) + "."));
        const auto fila = ind.Buscar(valores, filas, static_cast<uint32_t>(desde));
        if (!fila)
            return false;   // la fila actual no cambia
        actual = *fila;
        return true;
    }
};

Tabla::Tabla(std::string nombre, Disposicion campos, std::vector<char> tiposNativos)
    : d_(std::make_unique<Datos>(std::move(nombre), std::move(campos), std::move(tiposNativos)))
{
}

Tabla::~Tabla() = default;
Tabla::Tabla(Tabla&&) noexcept = default;
Tabla& Tabla::operator=(Tabla&&) noexcept = default;

const std::string& Tabla::Nombre() const { return d_->nombre; }
const Disposicion& Tabla::Campos() const { return d_->campos; }

bool Tabla::TieneCampo(std::string_view campo) const { return d_->formato.Posicion(campo).has_value(); }

size_t Tabla::NumFilas() const { return d_->vivas; }

void Tabla::Primero()
{
    d_->GrabarPendiente();
    // Committing first means a pending add is already a stored row when the walk restarts from row
    // 0.
    d_->actual = d_->filas.SiguienteVivo(0);
}

void Tabla::Siguiente()
{
    d_->GrabarPendiente();
    // At the end, the cursor stays at the end rather than wrapping to the first row.
    if (d_->actual != kSinFila)
        d_->actual = d_->filas.SiguienteVivo(d_->actual + 1);
}

// While an add or edit is pending there is always a row to read, so Fin is false even with no
// stored current row.
bool Tabla::Fin() const { return d_->modo == Datos::Modo::Consulta && d_->actual == kSinFila; }

int Tabla::NumRegistro() const
{
    // An add not yet committed reports the number it will get: with 3 stored rows, deleted ones
    // included, it reports 4.
    if (d_->modo == Datos::Modo::Alta)
        return static_cast<int>(d_->filas.Num() + 1);
    if (d_->actual == kSinFila)
        return 0;
    return static_cast<int>(d_->actual + 1);
}

void Tabla::Anadir()
{
    // The previous pending row is committed before the blank buffer replaces it; actual stays
    // where it was until Grabar.
    d_->GrabarPendiente();
    d_->edicion = d_->formato.Blanco();
    d_->modo = Datos::Modo::Alta;
}

void Tabla::Editar()
{
    auto& d = *d_;
    // Calling Editar during an add or edit keeps the pending buffer and its changes.
    if (d.modo != Datos::Modo::Consulta)
        return;
    if (d.actual == kSinFila)
        d.Falla("no hay fila actual que editar.");
    d.edicion.assign(d.filas[d.actual], d.filas.Largo());
    d.modo = Datos::Modo::Edicion;
}

void Tabla::Grabar() { d_->GrabarPendiente(); }

void Tabla::Borrar()
{
    auto& d = *d_;
    const bool alta = d.modo == Datos::Modo::Alta;
    // Lo que estaba en alta o en edición sin grabar se descarta; un alta
    // nunca llegó a ser fila.
    d.modo = Datos::Modo::Consulta;
    if (alta) {
        d.actual = kSinFila;
        return;
    }
    if (d.actual == kSinFila)
        d.Falla("no hay fila actual que borrar.");
    // The row leaves each index before it is marked, while it is still a live row.
    for (auto& [lista, ind] : d.indices)
        ind.Quitar(d.filas[d.actual], static_cast<uint32_t>(d.actual));
    d.filas.Borrar(d.actual);
    --d.vivas;
    d.modificada = true;
    // The next live row after it becomes current, or there is none if it was the last.
    d.actual = d.filas.SiguienteVivo(d.actual + 1);
}

void Tabla::Empaquetar()
{
    auto& d = *d_;
    d.GrabarPendiente();
    // With nothing deleted, the rows keep their numbers, so the indices and actual stay valid and
    // the table is not marked modified.
    if (d.vivas == d.filas.Num())
        return;
    // Los números de fila cambian: los índices se rehacen cuando se usen.
    d.indices.clear();
    // For example, rows 0 to 4 with 1 and 3 deleted and actual at 4 leave three rows with actual
    // at 2; with no current row, none stays current.
    d.actual = d.filas.Empaquetar(d.actual);
    d.modificada = true;
}

bool Tabla::Localizar(std::string_view campos, const std::vector<std::string>& valores)
{
    std::vector<std::string_view> vistas(valores.begin(), valores.end());
    return d_->Localizar(campos, vistas.data(), vistas.size());
}

bool Tabla::Localizar(std::string_view campos, std::initializer_list<std::string_view> valores)
{
    return d_->Localizar(campos, valores.begin(), valores.size());
}

bool Tabla::LocalizarDespues(std::string_view campos, std::initializer_list<std::string_view> valores)
{
    auto& d = *d_;
    // Una fila en alta aún no es fila: se graba antes, y va al final.
    d.GrabarPendiente();
    // With no current row, the search starts past the last stored row.
    const size_t desde = d.actual == kSinFila ? d.filas.Num() : d.actual + 1;
    return d.Localizar(campos, valores.begin(), valores.size(), desde);
}

bool Tabla::Localizar(std::string_view campo, const std::string& valor)
{
    const std::string_view v = valor;
    return d_->Localizar(campo, &v, 1);
}

// Every read goes through Leido, so during an add or edit it sees the buffer, puts included, and
// not the stored row.
Tabla::Columna Tabla::ColumnaDe(std::string_view campo) const { return d_->Leido().ColumnaDe(campo); }

std::string Tabla::LeerTexto(std::string_view campo) const { return d_->Leido().LeerTexto(campo); }
std::string Tabla::LeerTexto(Columna campo) const { return d_->Leido().LeerTexto(campo); }
std::optional<int64_t> Tabla::LeerEntero(std::string_view campo) const { return d_->Leido().LeerEntero(campo); }
std::optional<int64_t> Tabla::LeerEntero(Columna campo) const { return d_->Leido().LeerEntero(campo); }
std::optional<double> Tabla::LeerFlotante(std::string_view campo) const { return d_->Leido().LeerFlotante(campo); }
std::optional<double> Tabla::LeerFlotante(Columna campo) const { return d_->Leido().LeerFlotante(campo); }
std::optional<bool> Tabla::LeerLogico(std::string_view campo) const { return d_->Leido().LeerLogico(campo); }

void Tabla::PonerTexto(std::string_view campo, std::string_view valor)
{
    // The field name is resolved before the mode is checked, so an unknown field is reported even
    // outside an edit.
    const size_t p = d_->Posicion(campo);
    d_->formato[p].PonerTexto(d_->EnEdicion(p), valor, d_->nombre);
}

void Tabla::PonerEntero(std::string_view campo, int64_t valor)
{
    const size_t p = d_->Posicion(campo);
    d_->formato[p].PonerEntero(d_->EnEdicion(p), valor, d_->nombre);
}

void Tabla::PonerFlotante(std::string_view campo, double valor)
{
    const size_t p = d_->Posicion(campo);
    d_->formato[p].PonerFlotante(d_->EnEdicion(p), valor, d_->nombre);
}

void Tabla::PonerLogico(std::string_view campo, bool valor)
{
    const size_t p = d_->Posicion(campo);
    d_->formato[p].PonerLogico(d_->EnEdicion(p), valor, d_->nombre);
}

bool Tabla::Modificada() const { return d_->modificada; }
void Tabla::DarPorGuardada() { d_->modificada = false; }

void Tabla::AnadirRegistro(const char* registro)
{
    auto& d = *d_;
    // The new row's index is taken before Anadir increments the count.
    const size_t fila = d.filas.Num();
    std::memcpy(d.filas.Anadir(), registro, d.formato.Largo());
    // Los autoincrementos que vengan no se repiten en las altas.
    for (size_t i = 0; i < d.formato.NumCampos(); ++i)
        if (d.campos[i].tipo == TipoCampo::Autoincremento) {
            // Every stored autoincrement value, even in a deleted row, pushes the counter past it:
            // reading 41 makes the next add at least 42.
            const ValorCelda v = d.formato[i].Valor(registro);
            if (const auto* e = std::get_if<int64_t>(&v))
                SubirAutoincremento(*e + 1);
        }
    // Only a live row counts in vivas and enters the indices; a deleted one just occupies its slot
    // until Empaquetar.
    if (!d.filas.Borrado(fila)) {
        ++d.vivas;
        d.PonerEnIndices(fila);
    }
    d.modificada = true;
}

void Tabla::Vaciar()
{
    auto& d = *d_;
    d.modo = Datos::Modo::Consulta;
    d.indices.clear();
    // An already modified table stays modified; an empty table does not become modified by being
    // emptied.
    d.modificada = d.modificada || d.filas.Num() > 0;
    d.filas.Vaciar();
    d.vivas = 0;
    d.actual = kSinFila;
}

size_t Tabla::NumFilasGuardadas() const { return d_->filas.Num(); }
const char* Tabla::Registro(size_t fila) const { return d_->filas[fila]; }
const FormatoRegistro& Tabla::Formato() const { return d_->formato; }
const std::vector<char>& Tabla::TiposNativos() const { return d_->tiposNativos; }
int64_t Tabla::SiguienteAutoincremento() const { return d_->siguienteAutoincremento; }

void Tabla::SubirAutoincremento(int64_t siguiente)
{
    // std::max keeps the counter from going down, so a value lower than the current one is
    // ignored.
    d_->siguienteAutoincremento = std::max(d_->siguienteAutoincremento, siguiente);
}

} // namespace molvaren
