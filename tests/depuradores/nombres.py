# La orden de gdb «nombres RUTINA...»: para cada rutina del fichero cargado
# (un objeto o un programa), sin ejecutarlo, escribe
#
#   @rutina RUTINA FICHERO LÍNEA
#   @productor EL_COMPILADOR_Y_SUS_OPCIONES
#   @nombre NOMBRE   (una línea por parámetro o variable local, también de
#                     sus bloques anidados)
#
# o «@falta RUTINA» si no la encuentra.

import gdb


def bloques_de(funcion):
    # Los bloques anidados no se enumeran: se encuentran desde cada
    # dirección de la rutina, hacia fuera.
    vistos = []
    for pc in range(funcion.start, funcion.end):
        b = gdb.block_for_pc(pc)
        while b is not None and b not in vistos:
            vistos.append(b)
            if b == funcion:
                break
            b = b.superblock
    return vistos


class Nombres(gdb.Command):
    def __init__(self):
        super().__init__("nombres", gdb.COMMAND_DATA)

    def invoke(self, argumento, desde_tty):
        for rutina in gdb.string_to_argv(argumento):
            s = gdb.lookup_global_symbol(rutina) or gdb.lookup_static_symbol(rutina)
            if s is None or not s.is_function:
                print("@falta " + rutina)
                continue
            funcion = gdb.block_for_pc(int(s.value().address))
            while funcion.function is None:
                funcion = funcion.superblock
            print("@rutina %s %s %d" % (rutina, s.symtab.filename, s.line))
            print("@productor " + (s.symtab.producer or ""))
            nombres = set()
            for b in bloques_de(funcion):
                for v in b:
                    if v.is_argument or v.is_variable:
                        nombres.add(v.name)
            for n in sorted(nombres):
                print("@nombre " + n)


Nombres()
