#!/usr/bin/env python3
"""Los textos del programa se escriben tal cual, en UTF-8: «información»,
no "informaci\\xC3\\xB3n". Un escape \\x de texto se lee mal y se puede comer
la letra que le sigue si es una cifra hexadecimal. Este guion rechaza los
escapes \\x que juntos forman UTF-8 en un literal que no es ancho; los bytes
sueltos de Windows-1252 (datos de tablas y de pruebas) siguen valiendo."""
import pathlib
import re
import sys

LITERAL = re.compile(r'(?<![A-Za-z0-9_])(u8|L|u|U)?"((?:[^"\\\n]|\\.)*)"')
ESCAPES = re.compile(r'(?:\\x[0-9A-Fa-f]{2})+')


def texto_escondido(escapes: str) -> bool:
    datos = bytes(int(escapes[i + 2:i + 4], 16) for i in range(0, len(escapes), 4))
    for inicio in range(len(datos)):
        for largo in (2, 3, 4):
            trozo = datos[inicio:inicio + largo]
            if len(trozo) == largo and trozo[0] >= 0xC2:
                try:
                    if len(trozo.decode("utf-8")) == 1:
                        return True
                except UnicodeDecodeError:
                    pass
    return False


def main(raiz: pathlib.Path) -> int:
    fallos = []
    for carpeta in ("src", "tests", "tools", "bench"):
        for fichero in sorted((raiz / carpeta).rglob("*")):
            if fichero.suffix not in (".cpp", ".h", ".c"):
                continue
            for numero, linea in enumerate(fichero.read_text(encoding="utf-8").splitlines(), 1):
                for literal in LITERAL.finditer(linea):
                    if literal.group(1) in ("L", "u", "U"):
                        continue
                    for escapes in ESCAPES.finditer(literal.group(2)):
                        if texto_escondido(escapes.group(0)):
                            fallos.append(f"{fichero.relative_to(raiz)}:{numero}: {escapes.group(0)}")
    for fallo in fallos:
        print(fallo)
    if fallos:
        print(f"{len(fallos)} textos escritos con escapes \\x: escríbalos tal cual, en UTF-8.")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
