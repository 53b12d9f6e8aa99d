# La orden «recorrer ENTRADA RUTINA... [-- ARGUMENTO...]» de tests/depurar.py,
# para lldb: ejecuta el programa del destino con esos argumentos y esa
# entrada estándar, se para en cada llamada a cada RUTINA y la recorre línea
# a línea (thread step-over), con la línea de su fuente y sus argumentos y
# variables en cada paso, y acaba con thread step-out y el valor que
# devuelve. Escribe las mismas marcas que depurar.py, y los valores como
# gdb (lista = {4, -2, 7}), para que las mismas pruebas lean las dos
# sesiones; con las palabras de gdb, también lo que esas pruebas leen de
# gdb: dónde se puso cada punto de parada, el valor devuelto, una fuente
# que no se encuentra y el final del programa.

import shlex
import struct

import lldb


def real(x):
    # El más corto que vuelve al mismo float, como lo escribe gdb: sin
    # exponente mientras la parte entera quepa (10, no 1e+01).
    for cifras in range(1, 10):
        texto = "%.*g" % (cifras, x)
        if struct.unpack("f", struct.pack("f", float(texto)))[0] == x:
            if "e+" in texto and abs(x) < 1e16:
                texto = "%.*g" % (max(cifras, len("%d" % abs(x))), x)
            return texto
    return repr(x)


CARACTERES = (lldb.eBasicTypeChar, lldb.eBasicTypeSignedChar, lldb.eBasicTypeUnsignedChar)


def texto_c_de(bytes_):
    escapes = {10: "\\n", 9: "\\t", 34: '\\"', 92: "\\\\"}
    return '"' + "".join(escapes.get(b, chr(b) if 32 <= b < 127 else "\\%03o" % b)
                         for b in bytes_) + '"'


def texto_c(v):
    bytes_ = []
    for i in range(v.GetNumChildren()):
        b = v.GetChildAtIndex(i).GetValueAsUnsigned() & 0xFF
        if b == 0:
            break
        bytes_.append(b)
    return texto_c_de(bytes_)


def valor(v):
    tipo = v.GetType().GetCanonicalType()
    if tipo.IsArrayType():
        if tipo.GetArrayElementType().GetCanonicalType().GetBasicType() in CARACTERES:
            return texto_c(v)
        return "{" + ", ".join(valor(v.GetChildAtIndex(i))
                               for i in range(v.GetNumChildren())) + "}"
    if tipo.IsPointerType() or tipo.IsFunctionType():
        return "0x%x" % v.GetValueAsUnsigned()
    if tipo.GetTypeClass() in (lldb.eTypeClassStruct, lldb.eTypeClassClass):
        return "{" + ", ".join("%s = %s" % (v.GetChildAtIndex(i).GetName(), valor(v.GetChildAtIndex(i)))
                               for i in range(v.GetNumChildren())) + "}"
    basico = tipo.GetBasicType()
    if basico in CARACTERES:
        c = v.GetValueAsUnsigned() & 0xFF
        return "%d %s" % (v.GetValueAsSigned(), texto_c_de([c]).replace('"', "'"))
    if basico == lldb.eBasicTypeFloat:
        return real(v.GetData().GetFloat(lldb.SBError(), 0))
    if basico == lldb.eBasicTypeDouble:
        return repr(float(v.GetValue()))
    return v.GetValue() or "?"


def nombre(marco):
    # Sin los parámetros ni el «::» con que lldb nombra las rutinas de C++.
    completo = marco.GetFunctionName() or "??"
    return completo.split("(")[0].removeprefix("::")


def datos(marco):
    for argumentos, locales in ((True, False), (False, True)):
        for v in marco.GetVariables(argumentos, locales, False, True):
            print("%s = %s" % (v.GetName(), valor(v)))


def linea(depurador, marco):
    entrada = marco.GetLineEntry()
    flujo = lldb.SBStream()
    depurador.GetSourceManager().DisplaySourceLinesWithLineNumbers(
        entrada.GetFileSpec(), entrada.GetLine(), 0, 0, "", flujo)
    texto = flujo.GetData().strip("\n")
    if texto:
        print(texto)
    else:
        print("%d\t%s: No such file or directory." % (entrada.GetLine(), entrada.GetFileSpec()))


def ultima_linea(marco):
    # La llave que cierra la rutina: la mayor de sus líneas (clang pone al
    # final el salto de vuelta de un bucle, con la línea del bucle).
    funcion = marco.GetFunction()
    desde = funcion.GetStartAddress().GetFileAddress()
    hasta = funcion.GetEndAddress().GetFileAddress()
    # Por su nombre: con target.source-map, el marco da la ruta cambiada y
    # la unidad la de sus registros.
    fichero = marco.GetLineEntry().GetFileSpec().GetFilename()
    unidad = marco.GetCompileUnit()
    lineas = [0]
    for i in range(unidad.GetNumLineEntries()):
        entrada = unidad.GetLineEntryAtIndex(i)
        if (desde <= entrada.GetStartAddress().GetFileAddress() < hasta
                and entrada.GetFileSpec().GetFilename() == fichero):
            lineas.append(entrada.GetLine())
    return max(lineas)


def marcos_de_fuera(hilo):
    for i in range(1, hilo.GetNumFrames()):
        marco = hilo.GetFrameAtIndex(i)
        if nombre(marco) in ("main", "ejecutar_menu"):
            print("@marco " + nombre(marco))
            datos(marco)


def pila(hilo):
    # Hasta main: lo de la biblioteca de C que la llama no es del programa.
    nombres = []
    for i in range(hilo.GetNumFrames()):
        nombres.append(nombre(hilo.GetFrameAtIndex(i)))
        if nombres[-1] == "main":
            break
    return nombres


def vivo(proceso):
    return proceso.GetState() == lldb.eStateStopped


def recorrer_parada(depurador, proceso, anidada=False):
    hilo = proceso.GetSelectedThread()
    marco = hilo.GetFrameAtIndex(0)
    rutina = nombre(marco)
    entrada = marco.GetLineEntry()
    print("@parada %s %s:%d" % (rutina, entrada.GetFileSpec(), entrada.GetLine()))
    if not anidada:
        print("@pila " + " ".join(pila(hilo)))
    marcos_de_fuera(hilo)
    nivel = hilo.GetNumFrames()
    fin = ultima_linea(marco)
    linea(depurador, marco)
    while vivo(proceso):
        datos(hilo.GetFrameAtIndex(0))
        if hilo.GetFrameAtIndex(0).GetLineEntry().GetLine() == fin:
            # main no tiene a quién volver dentro del programa.
            if rutina != "main":
                print("@fin " + rutina)
                hilo.StepOut()
                devuelto = hilo.GetStopReturnValue()
                if devuelto.IsValid():
                    print("Value returned is $1 = " + valor(devuelto))
            return
        hilo.StepOver()
        if not vivo(proceso):
            return
        ahora = hilo.GetNumFrames()
        if ahora > nivel:
            # Se paró en otra rutina que esta llama.
            recorrer_parada(depurador, proceso, anidada=True)
        elif ahora < nivel:
            print("@salio " + rutina)
            return
        else:
            linea(depurador, hilo.GetFrameAtIndex(0))


def recorrer(depurador, argumento, resultado, diccionario):
    entrada, *rutinas = shlex.split(argumento)
    argumentos = []
    if "--" in rutinas:
        argumentos = rutinas[rutinas.index("--") + 1:]
        rutinas = rutinas[:rutinas.index("--")]
    depurador.SetAsync(False)
    destino = depurador.GetSelectedTarget()
    for r in rutinas:
        puesto = destino.BreakpointCreateByName(r)
        for i in range(puesto.GetNumLocations()):
            direccion = puesto.GetLocationAtIndex(i).GetAddress()
            sitio = direccion.GetLineEntry()
            print("Breakpoint %d at 0x%x: file %s, line %d." % (
                puesto.GetID(), direccion.GetFileAddress(), sitio.GetFileSpec(), sitio.GetLine()))
    lanzamiento = lldb.SBLaunchInfo(argumentos)
    lanzamiento.AddOpenFileAction(0, entrada, True, False)
    lanzamiento.AddOpenFileAction(1, "/dev/null", False, True)
    error = lldb.SBError()
    proceso = destino.Launch(lanzamiento, error)
    if not error.Success():
        # lldb -b termina entonces con 1, como gdb -batch tras una orden fallida.
        resultado.SetError("no se pudo lanzar el programa: %s" % error)
        return
    while vivo(proceso):
        recorrer_parada(depurador, proceso)
        if vivo(proceso):
            proceso.Continue()
    if proceso.GetState() == lldb.eStateExited and proceso.GetExitStatus() == 0:
        print("[Inferior 1 (process %d) exited normally]" % proceso.GetProcessID())
    else:
        resultado.SetError("el proceso terminó con %d" % proceso.GetExitStatus())


def __lldb_init_module(depurador, diccionario):
    depurador.HandleCommand("command script add -f %s.recorrer recorrer" % __name__)
