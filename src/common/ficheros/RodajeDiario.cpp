#include "common/ficheros/RodajeDiario.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "common/ficheros/CopiasDeSeguridad.h"

namespace molvaren {

namespace fs = std::filesystem;

namespace {

// ¿Admite la carpeta de `f` dos nombres para un fichero? Se prueba con el
// propio `f`, y el nombre de prueba se quita en seguida.
bool AdmiteSegundoNombre(const fs::path& f)
{
    const fs::path prueba = NombreJunto(f, "prueba");
    try {
        if (!SegundoNombre(f, prueba))
            return false;
    } catch (const ErrorFichero&) {
        return false;
    }
    BorrarFichero(prueba);
    return true;
}

// La tabla con otras mayúsculas sólo sobra si la sustituta está ya en su
// sitio y es otro fichero; un índice .MDX, siempre.
bool Sobra(const fs::path& borrado, const DiarioConfirmacion& d)
{
    const std::u8string b = borrado.filename().u8string();
    auto mayusculas = [](std::u8string s) {
        for (char8_t& c : s)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char8_t>(c - 'a' + 'A');
        return s;
    };
    if (mayusculas(b.substr(b.size() - 4)) != u8".DBF")
        return true;
    for (const auto& s : d.sustituciones) {
        std::error_code ec;
        if (mayusculas(s.destino.filename().u8string()) == mayusculas(b) && Existe(s.destino) &&
            !fs::equivalent(s.destino, borrado, ec) && !ec)
            return true;
    }
    return false;
}

} // namespace

RodajeDiario::RodajeDiario(DiarioConfirmacion& diario, fs::path carpeta) : d_(diario), carpeta_(std::move(carpeta)) {}

// Un fichero nuevo puesto con un segundo nombre: el destino y su temporal
// (con el nombre que sólo da la confirmación) son el mismo fichero.
bool RodajeDiario::Enlazado(const DiarioConfirmacion::Sustitucion& s) const
{
    if (s.temporal.empty() || !s.copia.empty() || !Existe(s.temporal) || !Existe(s.destino))
        return false;
    const auto a = IdentidadFichero(s.temporal);
    return a && a == IdentidadFichero(s.destino);
}

// Hecha una sustitución si ya no está su temporal, o si el destino es el
// mismo fichero que él (uno nuevo puesto con un segundo nombre); hecho un
// quitar si ya no está el destino.
bool RodajeDiario::Hecha(std::size_t i) const
{
    if (hechos_)
        return i < *hechos_;
    const auto& s = d_.sustituciones[i];
    return s.temporal.empty() ? !Existe(s.destino) : !Existe(s.temporal) || Enlazado(s);
}

// El conjunto de copias a medias sólo es nuestro si es una carpeta: un
// enlace con su nombre no se sigue, ni se borra, ni se hace conjunto.
bool RodajeDiario::ConjuntoNuestro() const
{
    std::error_code ec;
    return !d_.copiaTemporal.empty() && fs::symlink_status(d_.copiaTemporal, ec).type() == fs::file_type::directory;
}

// Lo que sobra. Un temporal que no está (nunca se llegó a crear, o su nombre
// no cabe) no es nada que quitar. Al abrir, uno de fuera de la carpeta que
// no se deja quitar tampoco detiene nada: se dice, y que lo borre el usuario
// si quiere.
void RodajeDiario::Quitar(const fs::path& f)
{
    try {
        BorrarFichero(f);
    } catch (const std::exception&) {
        if (NoEsta(f))
            return;
        if (Vivo() || f.parent_path() == carpeta_)
            throw;
        noQuitados_.push_back(f);
    }
}

// Al abrir, la carpeta del documento que no se deja volcar no detiene nada:
// lo renombrado ya está, sólo queda menos seguro ante un corte de luz.
void RodajeDiario::VolcarCarpetas(bool deFueraSinFallar)
{
    std::vector<fs::path> carpetas{carpeta_};
    for (const auto& s : d_.sustituciones)
        if (std::find(carpetas.begin(), carpetas.end(), s.destino.parent_path()) == carpetas.end())
            carpetas.push_back(s.destino.parent_path());
    VolcarCarpeta(carpeta_);
    for (std::size_t i = 1; i < carpetas.size(); ++i)
        try {
            VolcarCarpeta(carpetas[i]);
        } catch (const std::exception&) {
            if (!deFueraSinFallar)
                throw;
        }
}

void RodajeDiario::QuitarDiario()
{
    if (abierto_)
        abierto_->Cerrar();
    BorrarFichero(carpeta_ / NombreDiario);
    VolcarCarpeta(carpeta_);
}

bool RodajeDiario::Rodar()
{
    bool todas = d_.renombrando && !d_.deshaciendo;
    for (std::size_t i = 0; todas && i < d_.sustituciones.size(); ++i)
        todas = Hecha(i);
    if (todas)
        Terminar();
    else
        Deshacer();
    return todas;
}

void RodajeDiario::Terminar()
{
    // Todo está ya en su sitio: sólo queda asegurarlo y quitar lo que sobra.
    fase_ = Fase::Limpieza;
    paso_ = PasoLimpieza::AsegurarNombres;
    VolcarCarpetas(!Vivo());
    // El conjunto de copias, ya entero, toma su nombre.
    if (ConjuntoNuestro()) {
        paso_ = PasoLimpieza::NombrarCopia;
        const fs::path copias = d_.copiaTemporal.parent_path();
        const fs::path final = copias / d_.copiaNombre;
        if (Existe(final))
            QuitarConjuntoCopia(d_.copiaTemporal);   // ya lo tenía: se cortó después
        else
            Renombrar(d_.copiaTemporal, final);
        copiaNombrada_ = true;
        paso_ = PasoLimpieza::AsegurarCopia;
        VolcarCarpeta(copias);
    }
    paso_ = PasoLimpieza::QuitarAnteriores;
    for (const auto& s : d_.sustituciones) {
        if (!s.copia.empty())
            Quitar(s.copia);
        if (!s.temporal.empty())
            Quitar(s.temporal);   // el segundo nombre de uno nuevo
    }
    for (const fs::path& b : d_.borrados)
        if (Sobra(b, d_))
            BorrarFichero(b);
    VolcarCarpeta(carpeta_);
    paso_ = PasoLimpieza::QuitarDiario;
    QuitarDiario();
}

void RodajeDiario::Deshacer()
{
    // Con renombres hechos, primero se apunta la decisión: si esto también
    // se corta, la próxima vez se sigue deshaciendo aunque ya no quede
    // ningún temporal.
    fase_ = Fase::Marca;
    if (d_.renombrando && !d_.deshaciendo) {
        const std::string marca = DiarioConfirmacion::TextoDeshaciendo();
        FicheroAbierto propio;
        FicheroAbierto& f = abierto_ ? *abierto_ : (propio = AbrirParaAnadir(carpeta_ / NombreDiario));
        EscribirTodo(f, marca.data(), marca.size());
        VolcarFichero(f);
        d_.deshaciendo = true;
    }

    // Lo renombrado vuelve a lo de antes, del último al primero. Uno nuevo
    // sin anterior sólo se quita si es el que puso la confirmación: lo sabe
    // quien lo puso, o lo prueba su temporal (donde hay dos nombres, uno
    // nuevo siempre se pone así). Donde no los hay, al abrir sólo lo dice
    // su identidad, y ésa la puede copiar cualquiera en un diario: no se
    // borra, se aparta junto a él.
    fase_ = Fase::Renombres;
    for (std::size_t i = d_.sustituciones.size(); d_.renombrando && i-- > 0;) {
        if (!Hecha(i))
            continue;
        if (antesDeTocar_)
            antesDeTocar_(i);
        const auto& s = d_.sustituciones[i];
        if (!s.copia.empty()) {
            if (Existe(s.copia))
                Renombrar(s.copia, s.destino);
        } else if (Vivo() || Enlazado(s)) {
            BorrarFichero(s.destino);
        } else if (!s.identidad.empty() && IdentidadFichero(s.destino) == s.identidad &&
                   !AdmiteSegundoNombre(s.destino)) {
            const fs::path aparte = NombreJunto(s.destino, "deshecho");
            Renombrar(s.destino, aparte);
            apartados_.push_back({s.destino, aparte.filename()});
        }
    }
    VolcarCarpetas(!Vivo());

    // Lo que sobra, y el diario lo último.
    fase_ = Fase::Limpieza;
    for (std::size_t i = 0; i < d_.sustituciones.size(); ++i) {
        if (antesDeTocar_)
            antesDeTocar_(i);
        const auto& s = d_.sustituciones[i];
        if (!s.temporal.empty())
            Quitar(s.temporal);
        if (!s.copia.empty())
            Quitar(s.copia);
    }
    if (!d_.copiaTemporal.empty()) {
        if (ConjuntoNuestro())
            QuitarConjuntoCopia(d_.copiaTemporal);
        QuitarCarpetaCopiasVacia(carpeta_);
    }
    QuitarDiario();
}

} // namespace molvaren
