// Sustituto del anfitrión para las pruebas y la demostración (no es parte
// del programa): lee las tablas de trabajo y escribe un SOLUC.DBF como lo
// haría el producto de horarios, colocando los periodos de cada asignación
// de ASIGT en huecos libres de la rejilla DIASHORAST.
//
//   molvaren-anfitrion-simulado --carpeta DIR [--numeros I|O|N|F] [--inventar]
//
// --numeros: tipo de los campos DIA y HORA de SOLUC (I entero y O real de
//   nivel 7, N y F numéricos en texto como en los niveles antiguos).
// --inventar: si ASIGT falta o no tiene filas, se inventan asignaciones de
//   clase (materias, profesores y aulas de las tablas, hasta llenar la semana
//   de cada grupo) y una hora de cada tarea de ASIGNOMT, y se dejan en ASIGT.
//
// Cada periodo va al primer hueco de lunes a viernes libre para su grupo y
// su profesor; si no queda ninguno, la fila se escribe sin colocar (DIA y
// HORA 0), como hace el anfitrión con lo que no cabe. Las filas de tarea
// llevan ASIG igual a TAREA (la tarea); las de clase, TAREA "*479".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "common/texto/ErrorMolvaren.h"

using namespace molvaren;

namespace {

struct Asignacion {
    std::string asig, tarea, grupo, prof, aula;
    int periodos = 0;
};

struct Hueco {
    int dia;
    std::string hora;   // tal como está en DIASHORAST
};

std::vector<Hueco> Rejilla(Tabla& dias)
{
    std::vector<std::string> horas;
    std::set<std::string> vistas;
    for (dias.Primero(); !dias.Fin(); dias.Siguiente())
        if (dias.LeerTexto("DIA") == "1" && vistas.insert(dias.LeerTexto("HORA")).second)
            horas.push_back(dias.LeerTexto("HORA"));
    std::vector<Hueco> huecos;
    for (int d = 1; d <= 5; ++d)
        for (const auto& h : horas)
            huecos.push_back({d, h});
    return huecos;
}

std::vector<Asignacion> DeAsigt(Tabla& asigt)
{
    std::vector<Asignacion> v;
    for (asigt.Primero(); !asigt.Fin(); asigt.Siguiente()) {
        Asignacion a;
        a.asig = asigt.LeerTexto("CASIG");
        a.tarea = asigt.LeerTexto("CTAREA");
        a.grupo = asigt.LeerTexto("CGRUP");
        a.prof = asigt.LeerTexto("CPROF");
        a.aula = asigt.LeerTexto("CAULA");
        a.periodos = static_cast<int>(std::ceil(asigt.LeerFlotante("HORAS").value_or(0)));
        v.push_back(a);
    }
    return v;
}

std::vector<std::string> ColumnaSi(Tabla& t, const std::string& campo, const std::string& logico, bool valor)
{
    std::vector<std::string> v;
    for (t.Primero(); !t.Fin(); t.Siguiente())
        if (logico.empty() || t.LeerLogico(logico).value_or(false) == valor)
            v.push_back(t.LeerTexto(campo));
    return v;
}

// Cada grupo con sus propios profesores mientras alcancen, para que la
// semana de todos quepa sin choques.
std::vector<Asignacion> Inventar(BaseTablas& tablas, size_t huecosSemana)
{
    const auto grupos = ColumnaSi(tablas.Abrir("GRUPOST"), "ABREV", "", false);
    const auto materias = ColumnaSi(tablas.Abrir("ASIGNOMT"), "COD", "ESTAREA", false);
    const auto tareas = ColumnaSi(tablas.Abrir("ASIGNOMT"), "COD", "ESTAREA", true);
    const auto profes = ColumnaSi(tablas.Abrir("PROFT"), "ABREV", "", false);
    const auto aulas = ColumnaSi(tablas.Abrir("AULAT"), "ABREV", "", false);
    std::vector<Asignacion> v;
    if (materias.empty() || profes.empty())
        return v;
    const size_t porGrupo = std::max<size_t>(1, grupos.empty() ? 1 : profes.size() / grupos.size());
    for (size_t g = 0; g < grupos.size(); ++g) {
        size_t puestos = 0;
        for (size_t j = 0; puestos < huecosSemana; ++j) {
            Asignacion a;
            a.asig = materias[(g + j) % materias.size()];
            a.tarea = "*479";
            a.grupo = grupos[g];
            a.prof = profes[(g * porGrupo + j % porGrupo) % profes.size()];
            a.aula = aulas.empty() ? std::string() : aulas[g % aulas.size()];
            a.periodos = static_cast<int>(std::min<size_t>(2, huecosSemana - puestos));
            puestos += static_cast<size_t>(a.periodos);
            v.push_back(a);
        }
    }
    for (size_t t = 0; t < tareas.size(); ++t) {
        Asignacion a;
        a.asig = a.tarea = tareas[t];
        a.prof = profes[t % profes.size()];
        a.periodos = 1;
        v.push_back(a);
    }
    return v;
}

std::string Numero(char tipo, int valor)
{
    char texto[32];
    if (tipo == 'F')
        std::snprintf(texto, sizeof texto, "%8.2f", static_cast<double>(valor));
    else
        std::snprintf(texto, sizeof texto, "%3d", valor);
    return texto;
}

void PonerNumero(Tabla& t, const char* campo, char tipo, int valor)
{
    if (tipo == 'I')
        t.PonerEntero(campo, valor);
    else if (tipo == 'O')
        t.PonerFlotante(campo, valor);
    else
        t.PonerTexto(campo, Numero(tipo, valor));
}

int Uso()
{
    std::cerr << "Uso: molvaren-anfitrion-simulado --carpeta DIR [--numeros I|O|N|F] [--inventar]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string carpeta;
    char numeros = 'I';
    bool inventar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--carpeta" && i + 1 < argc)
            carpeta = argv[++i];
        else if (a == "--numeros" && i + 1 < argc && std::string("IONF").find(argv[i + 1][0]) != std::string::npos)
            numeros = argv[++i][0];
        else if (a == "--inventar")
            inventar = true;
        else
            return Uso();
    }
    if (carpeta.empty())
        return Uso();

    try {
        BaseTablas tablas(carpeta);
        const std::vector<Hueco> huecos = Rejilla(tablas.Abrir("DIASHORAST"));
        std::vector<Asignacion> asignaciones;
        if (tablas.Existe("ASIGT"))
            asignaciones = DeAsigt(tablas.Abrir("ASIGT"));
        if (asignaciones.empty() && inventar) {
            // Lo inventado queda en ASIGT, para que las tablas digan lo mismo
            // que la solución.
            asignaciones = Inventar(tablas, huecos.size());
            Tabla& asigt = tablas.Recrear("ASIGT");
            for (const Asignacion& a : asignaciones) {
                asigt.Anadir();
                asigt.PonerTexto("CASIG", a.asig);
                asigt.PonerTexto("CPROF", a.prof);
                asigt.PonerTexto("CGRUP", a.grupo);
                asigt.PonerTexto("CAULA", a.aula);
                asigt.PonerFlotante("HORAS", a.periodos);
                asigt.PonerTexto("SESIONES", std::string(static_cast<size_t>(a.periodos), '1'));
                asigt.PonerTexto("CTAREA", a.tarea);
                asigt.Grabar();
            }
            tablas.Confirmar();
        }

        const auto tipoNumero = [numeros]() -> DefCampo {
            switch (numeros) {
            case 'O': return {"", TipoCampo::Flotante, 8, 0};
            case 'N': return {"", TipoCampo::Numerico, 3, 0};
            case 'F': return {"", TipoCampo::FlotanteF, 8, 2};
            default: return {"", TipoCampo::Entero, 4, 0};
            }
        }();
        DefCampo dia = tipoNumero, hora = tipoNumero;
        dia.nombre = "DIA";
        hora.nombre = "HORA";
        Tabla soluc("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0},
                              {"TAREA", TipoCampo::Caracter, 10, 0},
                              dia,
                              hora,
                              {"MARCO", TipoCampo::Caracter, 1, 0},
                              {"CODGRUPO", TipoCampo::Caracter, 10, 0},
                              {"PROF", TipoCampo::Caracter, 10, 0},
                              {"AULA", TipoCampo::Caracter, 10, 0},
                              {"FIJA", TipoCampo::Logico, 1, 0}});

        // Huecos ocupados de cada grupo y de cada profesor.
        std::map<std::string, std::vector<bool>> ocupadoGrupo, ocupadoProf;
        const auto libre = [&](std::map<std::string, std::vector<bool>>& m, const std::string& c, size_t h) {
            if (c.empty())
                return true;
            auto& v = m[c];
            if (v.empty())
                v.assign(huecos.size(), false);
            return !v[h];
        };
        size_t colocadas = 0, sinColocar = 0;
        for (const Asignacion& a : asignaciones) {
            for (int p = 0; p < a.periodos; ++p) {
                size_t h = 0;
                while (h < huecos.size() && !(libre(ocupadoGrupo, a.grupo, h) && libre(ocupadoProf, a.prof, h)))
                    ++h;
                soluc.Anadir();
                soluc.PonerTexto("ASIG", a.asig);
                soluc.PonerTexto("TAREA", a.tarea);
                soluc.PonerTexto("MARCO", "0");
                soluc.PonerTexto("CODGRUPO", a.grupo);
                soluc.PonerTexto("PROF", a.prof);
                soluc.PonerTexto("AULA", a.aula);
                soluc.PonerLogico("FIJA", false);
                if (h < huecos.size()) {
                    if (!a.grupo.empty())
                        ocupadoGrupo[a.grupo][h] = true;
                    if (!a.prof.empty())
                        ocupadoProf[a.prof][h] = true;
                    PonerNumero(soluc, "DIA", numeros, huecos[h].dia);
                    PonerNumero(soluc, "HORA", numeros, std::stoi(huecos[h].hora));
                    ++colocadas;
                } else {
                    PonerNumero(soluc, "DIA", numeros, 0);
                    PonerNumero(soluc, "HORA", numeros, 0);
                    ++sinColocar;
                }
                soluc.Grabar();
            }
        }
        EscribirDbf(soluc, std::filesystem::path(carpeta) / "SOLUC.DBF");
        std::cout << "SOLUC.DBF: " << colocadas << " periodos colocados, " << sinColocar << " sin colocar, de "
                  << asignaciones.size() << " asignaciones\n";
    } catch (const ErrorMolvaren& e) {
        std::cerr << "molvaren-anfitrion-simulado: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
