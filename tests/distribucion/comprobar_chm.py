#!/usr/bin/env python3
"""Comprueba ITACA.chm tal como lo lee otro lector (extract_chmLib, de
chmlib): las páginas del proyecto, sus imágenes y enlaces, la tabla de
contenido, el índice, el tema inicial y los temas de F1 por número de
contexto. Escribe un FALLO por línea y sale con 1 si hay alguno.

    comprobar_chm.py CARPETA_EXTRAIDA PROYECTO.hhp CONTEXTO=PAGINA...
"""
import html.parser
import os
import re
import struct
import sys

fallos = []


def falla(texto):
    fallos.append(texto)
    print("FALLO:", texto)


class Enlaces(html.parser.HTMLParser):
    """Enlaces, imágenes y hojas de estilo de una página, y los valores de
    los param Local de un mapa (.hhc, .hhk)."""

    def __init__(self):
        super().__init__()
        self.rutas = []

    def handle_starttag(self, etiqueta, atributos):
        a = dict(atributos)
        if etiqueta == "a" and a.get("href"):
            self.rutas.append(("enlace", a["href"]))
        elif etiqueta == "img":
            self.rutas.append(("imagen", a.get("src", "")))
        elif etiqueta == "link" and a.get("href"):
            self.rutas.append(("estilo", a["href"]))
        elif etiqueta == "param" and (a.get("name") or "").lower() == "local":
            self.rutas.append(("tema", a.get("value", "")))


def leer_proyecto(hhp):
    secciones, actual = {}, None
    with open(hhp, encoding="latin-1") as f:
        for linea in f:
            linea = linea.strip()
            if not linea or linea.startswith(";"):
                continue
            if linea.startswith("[") and linea.endswith("]"):
                actual = secciones.setdefault(linea[1:-1].upper(), [])
            elif actual is not None:
                actual.append(linea)
    return secciones


def cadenas(datos, posicion):
    fin = datos.index(b"\0", posicion)
    return datos[posicion:fin].decode("utf-8", "replace")


def tamano_png(ruta):
    with open(ruta, "rb") as f:
        cabecera = f.read(24)
    if cabecera[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", cabecera[16:24])


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    raiz, hhp = sys.argv[1], sys.argv[2]
    esperados = dict(a.split("=", 1) for a in sys.argv[3:])
    proyecto = leer_proyecto(hhp)
    opciones = dict(l.split("=", 1) for l in proyecto.get("OPTIONS", []))

    def existe(ruta):
        return os.path.isfile(os.path.join(raiz, ruta.lstrip("/")))

    paginas = proyecto.get("FILES", [])
    if not paginas:
        falla("el proyecto no lista páginas")
    for p in paginas:
        if not existe(p):
            falla(f"falta la página {p}")

    # Imágenes, estilos y enlaces de cada página: dentro del .chm.
    imagenes = set()
    for p in paginas:
        if not existe(p):
            continue
        # Windows-1252, como el fichero: la Ayuda HTML lee así los títulos.
        with open(os.path.join(raiz, p), "rb") as f:
            datos = f.read()
        if b"charset=windows-1252" not in datos:
            falla(f"{p} no declara el juego de caracteres windows-1252")
        if not datos.isascii():
            try:
                datos.decode("utf-8")
                falla(f"{p} está en UTF-8: la Ayuda HTML leería mal su título")
            except UnicodeDecodeError:
                pass
        lector = Enlaces()
        lector.feed(datos.decode("cp1252"))
        for tipo, ruta in lector.rutas:
            if ruta.startswith(("http:", "https:", "mailto:", "#")):
                continue
            ruta = ruta.split("#")[0]
            if not existe(ruta):
                falla(f"{p}: {tipo} {ruta} no está en el fichero")
            elif tipo == "imagen":
                imagenes.add(ruta)
    if not imagenes:
        falla("ninguna página tiene imágenes")
    for i in sorted(imagenes):
        medida = tamano_png(os.path.join(raiz, i))
        if medida is None:
            falla(f"{i} no es una imagen PNG")
        elif medida[0] < 100 or medida[1] < 50:
            falla(f"{i} mide {medida[0]}x{medida[1]}: no es la fotografía de una ventana")

    # Tabla de contenido e índice: que estén y que cada entrada lleve a una página.
    for clave, nombre in (("Contents file", "tabla de contenido"), ("Index file", "índice")):
        fichero = opciones.get(clave, "")
        if not fichero or not existe(fichero):
            falla(f"falta la {nombre} {fichero}")
            continue
        lector = Enlaces()
        with open(os.path.join(raiz, fichero), encoding="cp1252") as f:
            lector.feed(f.read())
        temas = [r for t, r in lector.rutas if t == "tema"]
        if len(temas) < 5:
            falla(f"la {nombre} sólo tiene {len(temas)} entradas")
        for r in temas:
            if not existe(r):
                falla(f"la {nombre} lleva a {r}, que no está en el fichero")

    # #SYSTEM: tema inicial, tabla de contenido e índice del visor.
    with open(os.path.join(raiz, "#SYSTEM"), "rb") as f:
        sistema = f.read()
    entradas, pos = {}, 4
    while pos + 4 <= len(sistema):
        codigo, largo = struct.unpack_from("<HH", sistema, pos)
        entradas[codigo] = sistema[pos + 4:pos + 4 + largo].split(b"\0")[0].decode("latin-1")
        pos += 4 + largo
    for codigo, clave in ((2, "Default topic"), (0, "Contents file"), (1, "Index file")):
        if entradas.get(codigo, "").lstrip("/") != opciones.get(clave, "?"):
            falla(f"#SYSTEM: {clave} es «{entradas.get(codigo)}», no «{opciones.get(clave)}»")

    # #IVB y #STRINGS: número de contexto → tema, con su ruta dentro del .chm.
    try:
        with open(os.path.join(raiz, "#IVB"), "rb") as f:
            ivb = f.read()
        with open(os.path.join(raiz, "#STRINGS"), "rb") as f:
            textos = f.read()
    except OSError:
        falla("el fichero no tiene mapa de contextos (#IVB, #STRINGS)")
        ivb, textos = b"\0\0\0\0", b""
    # Los títulos de la búsqueda, la tabla de contenido y el índice, tal como
    # los enseña el visor: Windows-1252, sin entidades HTML sin traducir.
    for texto in textos.split(b"\0"):
        legible = texto.decode("cp1252", "replace")
        if re.search(r"&[A-Za-z]+;|Ã", legible):
            falla(f"#STRINGS: «{legible}» saldría mal en el visor")
    largo = struct.unpack_from("<I", ivb, 0)[0]
    contextos = {}
    for pos in range(4, 4 + largo, 8):
        numero, desplazamiento = struct.unpack_from("<II", ivb, pos)
        contextos[numero] = cadenas(textos, desplazamiento)
    for numero, pagina in esperados.items():
        tema = contextos.get(int(numero))
        if tema is None:
            falla(f"el contexto {numero} no está en el mapa")
        elif tema.replace("\\", "/") != pagina:
            falla(f"el contexto {numero} lleva a «{tema}», no a «{pagina}»")
        elif not existe(tema):
            falla(f"el contexto {numero} lleva a {tema}, que no está en el fichero")

    if not fallos:
        print(f"ITACA.chm correcto: {len(paginas)} páginas, {len(imagenes)} imágenes, "
              f"contextos {', '.join(f'{n}→{p}' for n, p in sorted(contextos.items()))}")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
