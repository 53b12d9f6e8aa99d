# El recorrido de las sesiones de depuración de las pruebas, el mismo con gdb
# (depurar.py) y con lldb (depurar_lldb.py), que dan aquí solo
# lo que pregunta a su depurador.
#
# La orden «recorrer ENTRADA RUTINA... [-- ARGUMENTO...]» ejecuta el programa
# con esos argumentos y esa entrada estándar, se para en cada llamada a cada
# RUTINA y la recorre línea a línea como lo haría quien la depura, con sus
# argumentos y variables en cada línea; en su última línea sale de ella y
# escribe lo que devuelve (salvo en main, que no vuelve a nadie del
# programa). En la primera línea de cada parada escribe también los
# argumentos y variables de main y del bucle de menú, si lo hay.
#
# Lo que escribe son marcas, una por línea, que leen las pruebas
# (sesiones.cpp):
#
#   @puesto RUTINA FICHERO:LÍNEA   un punto de parada en RUTINA
#   @parada RUTINA FICHERO:LÍNEA   el principio de una parada
#   @pila RUTINA...                los marcos desde ella hasta main (en
#                                  una parada que no es dentro de otra)
#   @marco RUTINA                  los datos que siguen son de ese marco de
#                                  fuera (main, ejecutar_menu)
#   @linea LÍNEA TEXTO             la línea de la fuente en que está
#   @sin_fuente FICHERO:LÍNEA      la fuente de esa línea no se encuentra
#   @dato NOMBRE = VALOR           un argumento o una variable
#   @vuelve RUTINA [VALOR]         sale por su última línea, y lo que devuelve
#   @salio RUTINA                  salió sin pasar por su última línea
#   @termino ESTADO                el programa terminó, con ese estado
#
# Los valores se escriben igual con los dos depuradores: los enteros en
# decimal, los Reales con las cifras justas para volver al mismo float
# (3.7416575), los vectores y las matrices entre llaves ({1, 2, 3}), los
# textos de C entre comillas hasta su nulo, los punteros en hexadecimal y
# lo que el depurador no puede dar como «<sin valor>».

import os
import shlex
import struct


class Real(float):
    """Un float de los programas, en precisión simple."""


class Texto(bytes):
    """Un vector de char de C, hasta su nulo."""


class Puntero(int):
    pass


class Caracter(int):
    pass


SIN_VALOR = object()


def real(x):
    # El más corto que vuelve al mismo float, sin exponente mientras la
    # parte entera quepa (10, no 1e+01).
    for cifras in range(1, 10):
        texto = "%.*g" % (cifras, x)
        if struct.unpack("f", struct.pack("f", float(texto)))[0] == x:
            if "e+" in texto and abs(x) < 1e16:
                texto = "%.*g" % (max(cifras, len("%d" % abs(x))), x)
            return texto
    return repr(x)


def texto_c(b):
    escapes = {10: "\\n", 9: "\\t", 34: '\\"', 92: "\\\\"}
    return '"' + "".join(escapes.get(c, chr(c) if 32 <= c < 127 else "\\%03o" % c) for c in b) + '"'


def formato(v):
    if v is SIN_VALOR:
        return "<sin valor>"
    if isinstance(v, Real):
        return real(v)
    if isinstance(v, Texto):
        return texto_c(v)
    if isinstance(v, Puntero):
        return "0x%x" % v
    if isinstance(v, Caracter):
        return "%d %s" % (v, texto_c([v & 0xFF]).replace('"', "'"))
    if isinstance(v, list):
        return "{" + ", ".join(formato(x) for x in v) + "}"
    if isinstance(v, dict):
        return "{" + ", ".join("%s = %s" % (k, formato(x)) for k, x in v.items()) + "}"
    return str(v)


def partir(argumento):
    """ENTRADA RUTINA... [-- ARGUMENTO...]: la entrada, las rutinas y los argumentos."""
    entrada, *rutinas = shlex.split(argumento)
    argumentos = []
    if "--" in rutinas:
        argumentos = rutinas[rutinas.index("--") + 1:]
        rutinas = rutinas[:rutinas.index("--")]
    return entrada, rutinas, argumentos


def ultima_linea(lineas, fichero):
    # La llave que cierra la rutina es la mayor de sus líneas en su fichero:
    # la de su última instrucción no vale, porque clang pone al final el
    # salto de vuelta de un bucle, con la línea del bucle. El fichero, por su
    # nombre: con target.source-map, lldb da al marco la ruta cambiada y a
    # las líneas de la unidad la de sus registros.
    nombre = os.path.basename(fichero)
    return max([linea for f, linea in lineas if os.path.basename(f) == nombre] or [0])


def datos(d, marco):
    for nombre, valor in d.datos(marco):
        print("@dato %s = %s" % (nombre, formato(valor)))


def linea(d):
    fichero, numero = d.sitio()
    texto = d.fuente(fichero, numero)
    if texto is None:
        print("@sin_fuente %s:%d" % (fichero, numero))
    else:
        print("@linea %d %s" % (numero, texto))


def recorrer_parada(d, anidada=False):
    rutina = d.rutina(0)
    fichero, numero = d.sitio()
    print("@parada %s %s:%d" % (rutina, fichero, numero))
    if not anidada:
        print("@pila " + " ".join(d.pila()))
    for i in range(1, d.profundidad()):
        if d.rutina(i) in ("main", "ejecutar_menu"):
            print("@marco " + d.rutina(i))
            datos(d, i)
    nivel = d.profundidad()
    fin = ultima_linea(d.lineas_de_la_rutina(), fichero)
    while d.vivo():
        linea(d)
        datos(d, 0)
        if d.sitio()[1] == fin:
            if rutina != "main":
                devuelto = d.salir()
                print("@vuelve " + rutina + ("" if devuelto is None else " " + formato(devuelto)))
            return
        d.siguiente()
        if not d.vivo():
            return
        ahora = d.profundidad()
        if ahora > nivel:
            # Se paró en otra rutina que esta llama.
            recorrer_parada(d, anidada=True)
        elif ahora < nivel:
            print("@salio " + rutina)
            return


def recorrer(d, argumento):
    """La orden entera, con el depurador d."""
    entrada, rutinas, argumentos = partir(argumento)
    for r in rutinas:
        for fichero, numero in d.poner(r):
            print("@puesto %s %s:%d" % (r, fichero, numero))
    d.lanzar(argumentos, entrada)
    while d.vivo():
        recorrer_parada(d)
        if d.vivo():
            d.continuar()
    print("@termino %d" % d.estado())
