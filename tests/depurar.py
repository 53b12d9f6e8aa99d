# La orden de gdb «recorrer ENTRADA RUTINA... [-- ARGUMENTO...]»: ejecuta el
# programa con esos argumentos y esa entrada estándar, se para en cada
# llamada a cada RUTINA y la recorre línea a línea como lo haría quien la
# depura, mostrando en cada línea sus argumentos y sus variables; en su
# última línea acaba con finish, que muestra el resultado (salvo en main, que
# no vuelve a nadie del programa). En la primera línea de cada parada muestra
# también los argumentos y variables de main y del bucle de menú, si lo hay.
#
# Cada parada empieza con una línea «@parada RUTINA FICHERO:LÍNEA»; la de una
# rutina en que no se paró otra ya, sigue con «@pila RUTINA...», los
# nombres de los marcos de la pila desde ella hasta main. Cada marco de
# fuera empieza con «@marco RUTINA» y cada finish con «@fin RUTINA»; una
# rutina de la que se salió sin pasar por su última línea da «@salio
# RUTINA». El resto es lo que escribe gdb.

import shlex

import gdb


def escribir(orden):
    print(gdb.execute(orden, to_string=True), end="")


def profundidad(marco):
    n = 0
    while marco is not None:
        n += 1
        marco = marco.older()
    return n


def ultima_linea(marco):
    # La llave que cierra la rutina: la línea de su última instrucción.
    bloque = marco.block()
    while bloque.function is None:
        bloque = bloque.superblock
    return gdb.find_pc_line(bloque.end - 1).line


def vivo():
    return gdb.selected_inferior().pid != 0


def marcos_de_fuera():
    for nombre in ("main", "ejecutar_menu"):
        try:
            gdb.execute("frame function " + nombre, to_string=True)
        except gdb.error:
            continue
        print("@marco " + nombre)
        escribir("info args")
        escribir("info locals")
    gdb.execute("frame 0", to_string=True)


def pila(marco):
    nombres = []
    while marco is not None:
        nombres.append(marco.name() or "??")
        marco = marco.older()
    return nombres


def recorrer_parada(anidada=False):
    marco = gdb.selected_frame()
    nombre = marco.name()
    sal = marco.find_sal()
    print("@parada %s %s:%d" % (nombre, sal.symtab.filename, sal.line))
    if not anidada:
        print("@pila " + " ".join(pila(marco)))
    marcos_de_fuera()
    nivel = profundidad(marco)
    fin = ultima_linea(marco)
    while vivo():
        escribir("info args")
        escribir("info locals")
        if gdb.selected_frame().find_sal().line == fin:
            # main no tiene a quién volver dentro del programa.
            if marco.older() is not None:
                print("@fin " + nombre)
                escribir("finish")
            return
        escribir("next")
        if not vivo():
            return
        ahora = profundidad(gdb.selected_frame())
        if ahora > nivel:
            # Se paró en otra rutina que esta llama.
            recorrer_parada(anidada=True)
        elif ahora < nivel:
            print("@salio " + nombre)
            return


class Recorrer(gdb.Command):
    def __init__(self):
        super().__init__("recorrer", gdb.COMMAND_RUNNING)

    def invoke(self, argumento, desde_tty):
        entrada, *rutinas = gdb.string_to_argv(argumento)
        argumentos = []
        if "--" in rutinas:
            argumentos = rutinas[rutinas.index("--") + 1:]
            rutinas = rutinas[:rutinas.index("--")]
        for r in rutinas:
            gdb.Breakpoint(r)
        # run pasa la línea a un intérprete de órdenes.
        escribir("run %s < %s > /dev/null"
                 % (" ".join(map(shlex.quote, argumentos)), shlex.quote(entrada)))
        while vivo():
            recorrer_parada()
            if vivo():
                escribir("continue")


Recorrer()
