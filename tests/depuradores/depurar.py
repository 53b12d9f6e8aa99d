# La orden «recorrer» de tests/depuradores/recorrido.py, para gdb: lo que el recorrido
# pregunta, con la API de Python de gdb.

import os
import shlex
import struct
import sys

import gdb

# Sin bytecode junto a las fuentes: las pruebas no escriben en el proyecto.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recorrido  # noqa: E402


def orden(texto):
    return gdb.execute(texto, to_string=True)


def valor(v):
    if v.is_optimized_out:
        return recorrido.SIN_VALOR
    tipo = v.type.strip_typedefs()
    codigo = tipo.code
    if codigo == gdb.TYPE_CODE_ARRAY:
        inicio, fin = tipo.range()
        elemento = tipo.target().strip_typedefs()
        if elemento.code == gdb.TYPE_CODE_INT and elemento.sizeof == 1:
            b = bytes(int(v[i]) & 0xFF for i in range(inicio, fin + 1))
            return recorrido.Texto(b.split(b"\0")[0])
        return [valor(v[i]) for i in range(inicio, fin + 1)]
    if codigo == gdb.TYPE_CODE_PTR:
        return recorrido.Puntero(int(v))
    if codigo == gdb.TYPE_CODE_STRUCT:
        return {c.name: valor(v[c]) for c in tipo.fields()}
    if codigo == gdb.TYPE_CODE_FLT:
        if tipo.sizeof == 4:
            return recorrido.Real(struct.unpack("f", struct.pack("f", float(v)))[0])
        return float(v)
    if codigo == gdb.TYPE_CODE_INT and tipo.sizeof == 1:
        return recorrido.Caracter(int(v))
    return int(v)


class Gdb:
    def marco(self, i):
        m = gdb.newest_frame()
        for _ in range(i):
            m = m.older()
        return m

    def poner(self, rutina):
        puesto = gdb.Breakpoint(rutina)
        return [(sitio.source[0], sitio.source[1]) for sitio in puesto.locations if sitio.source]

    def lanzar(self, argumentos, entrada):
        # run pasa la línea a un intérprete de órdenes.
        orden("run %s < %s > /dev/null" % (" ".join(map(shlex.quote, argumentos)), shlex.quote(entrada)))

    def vivo(self):
        return gdb.selected_inferior().pid != 0

    def rutina(self, i):
        return self.marco(i).name() or "??"

    def sitio(self):
        sal = gdb.newest_frame().find_sal()
        return sal.symtab.filename, sal.line

    def profundidad(self):
        n, m = 0, gdb.newest_frame()
        while m is not None:
            n, m = n + 1, m.older()
        return n

    def pila(self):
        return [self.rutina(i) for i in range(self.profundidad())]

    def lineas_de_la_rutina(self):
        marco = gdb.newest_frame()
        bloque = marco.block()
        while bloque.function is None:
            bloque = bloque.superblock
        symtab = marco.find_sal().symtab
        return [(symtab.filename, e.line) for e in symtab.linetable()
                if bloque.start <= e.pc < bloque.end]

    def datos(self, i):
        marco = self.marco(i)
        argumentos, locales = [], []
        bloque = marco.block()
        while bloque is not None:
            # Los de los bloques de dentro primero, como info locals.
            for s in bloque:
                if s.is_argument:
                    argumentos.append((s.name, valor(s.value(marco))))
                elif s.is_variable:
                    locales.append((s.name, valor(s.value(marco))))
            if bloque.function is not None:
                break
            bloque = bloque.superblock
        return argumentos + locales

    def fuente(self, fichero, numero):
        # Donde la busca gdb (directory, set substitute-path, la carpeta de
        # compilación de los registros).
        try:
            with open(gdb.newest_frame().find_sal().symtab.fullname(), encoding="utf-8") as f:
                return f.read().split("\n")[numero - 1]
        except (OSError, IndexError):
            return None

    def salir(self):
        # finish pone lo que devuelve, si devuelve algo, en la historia de
        # valores.
        antes = gdb.history_count()
        orden("finish")
        return valor(gdb.history(0)) if gdb.history_count() > antes else None

    def siguiente(self):
        orden("next")

    def continuar(self):
        orden("continue")

    def estado(self):
        codigo = gdb.parse_and_eval("$_exitcode")
        return -1 if codigo.type.code == gdb.TYPE_CODE_VOID else int(codigo)


class Recorrer(gdb.Command):
    def __init__(self):
        super().__init__("recorrer", gdb.COMMAND_RUNNING)

    def invoke(self, argumento, desde_tty):
        recorrido.recorrer(Gdb(), argumento)


Recorrer()
