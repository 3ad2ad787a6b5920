#pragma once
// Lógica del diálogo de plantillas horarias, sin ventana: qué códigos ofrece,
// qué rótulos y líneas de sesión muestra y qué devuelve al cerrarse. La
// ventana TPlantillas sólo lo enseña; el programa de línea de órdenes y las
// pruebas lo usan directamente.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/programa/Interaccion.h"

namespace molvaren {

class ModeloPlantillas {
public:
    // documento: el ya cargado del mismo fichero, si lo hay (se evita leerlo
    // dos veces); si es nulo, se carga fichero al activar.
    ModeloPlantillas(ModoPlantillas modo, Idioma idioma, std::filesystem::path fichero,
                     std::filesystem::path carpetaTablas,
                     std::shared_ptr<const DocumentoItaca> documento = nullptr);
    explicit ModeloPlantillas(const PeticionPlantillas& p)
        : ModeloPlantillas(p.modo, p.idioma, p.fichero, p.carpetaTablas, p.documento)
    {
    }

    // FormActivate. Puede lanzar ErrorMolvaren (exportación, DIASHORAST que no se
    // puede abrir; documento ilegible): quien lo muestra informa y sigue con
    // el diálogo vacío.
    void Activar();

    // Cambio de texto del combo de plantillas o del de idioma
    // (ComboBoxPlantillaChange).
    void CambiarPlantilla(const std::string& texto);
    void CambiarIdioma(Idioma idioma);

    ModoPlantillas Modo() const;
    const std::vector<std::string>& Codigos() const;      // elementos del combo
    const std::string& TextoPlantilla() const;             // texto del combo
    Idioma IdiomaTextos() const;
    const std::string& RotuloNombre() const;               // LabelNombre
    const std::string& RotuloTurno() const;                // LabelTurno
    const std::vector<std::string>& Lineas() const;        // ListBox1, ordenada

    // Exportación: MARCOXML de la primera fila de DIASHORAST al activar, la
    // plantilla de la última rejilla creada (vacío si no había filas). Si
    // el documento la tiene, es la que el diálogo ofrece elegida.
    const std::string& CodigoRejilla() const;

    // Resultados al cerrar (Continuar o cierre de la ventana, iguales).
    ResultadoPlantillas Resultado() const;

    // Línea de sesión: orden (un blanco delante si tiene un carácter, tres
    // como mucho), " de ", desde, " a ", hasta.
    static std::string LineaSesion(const std::string& orden, const std::string& desde, const std::string& hasta);

private:
    struct Datos;
    std::shared_ptr<Datos> d_;
};

} // namespace molvaren
