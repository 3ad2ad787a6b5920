#pragma once
// Lo que hace Horavex con Molvaren en Windows: una ventana suya que lo
// recibe, el arranque con la dirección y esa ventana en hexadecimal, la
// espera sin dejar de atender mensajes y la lectura de la bandera que
// Molvaren deja en Horavex.ini junto a su programa.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace molvaren::anfitrion {

// Ventana de primer nivel con el área cliente pedida, ya visible.
HWND CrearVentanaAnfitriona(int anchoCliente, int altoCliente, const wchar_t* titulo);

// La ventana en hexadecimal sin prefijo, en mayúsculas.
std::wstring VentanaEnHexadecimal(HWND ventana);

struct ProcesoIncrustado {
    HANDLE proceso = nullptr;
    DWORD id = 0;
    DWORD hilo = 0;
};

// "<programa>" <direccion> <ventana en hex>, con CreateProcessW. Sin valor
// si no arranca (GetLastError dice por qué).
std::optional<ProcesoIncrustado> ArrancarIncrustado(const std::wstring& programa, const std::wstring& direccion,
                                                    HWND anfitriona);

// Espera a que el proceso termine atendiendo los mensajes de este hilo: la
// ventana hija es de otro proceso y Windows le manda mensajes a la nuestra
// que se quedarían sin respuesta. cadaVuelta se llama entre espera y espera
// (cada 50 ms como poco). Falso si vence el plazo.
bool EsperarAtendiendo(HANDLE proceso, DWORD milisegundos, const std::function<void()>& cadaVuelta = {});

// Atiende lo que haya en la cola de este hilo durante un rato.
void AtenderDurante(DWORD milisegundos);

// Transformado de [Transformadores] en <carpeta>\Horavex.ini, leído como lo
// lee Horavex; siFalta si el fichero o la clave no están.
int LeerBandera(const std::wstring& carpeta, int siFalta);

// Carpeta de una ruta, sin la barra final.
std::wstring CarpetaDe(const std::wstring& ruta);

// Ruta de este mismo programa.
std::wstring ProgramaPropio();

} // namespace molvaren::anfitrion
