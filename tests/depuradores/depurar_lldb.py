# La orden «recorrer» de tests/depuradores/recorrido.py, para lldb: lo que el recorrido
# pregunta, con la API de Python de lldb. Si el programa no se pudo lanzar o
# no terminó con 0, la orden falla, y lldb -b termina con 1.

import os
import sys

import lldb

# Sin bytecode junto a las fuentes: las pruebas no escriben en el proyecto.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recorrido  # noqa: E402

CARACTERES = (lldb.eBasicTypeChar, lldb.eBasicTypeSignedChar, lldb.eBasicTypeUnsignedChar)


def valor(v):
    if not v.IsValid() or v.GetError().Fail():
        return recorrido.SIN_VALOR
    tipo = v.GetType().GetCanonicalType()
    if tipo.IsArrayType():
        if tipo.GetArrayElementType().GetCanonicalType().GetBasicType() in CARACTERES:
            b = bytes(v.GetChildAtIndex(i).GetValueAsUnsigned() & 0xFF for i in range(v.GetNumChildren()))
            return recorrido.Texto(b.split(b"\0")[0])
        return [valor(v.GetChildAtIndex(i)) for i in range(v.GetNumChildren())]
    if tipo.IsPointerType() or tipo.IsFunctionType():
        return recorrido.Puntero(v.GetValueAsUnsigned())
    if tipo.GetTypeClass() in (lldb.eTypeClassStruct, lldb.eTypeClassClass):
        return {v.GetChildAtIndex(i).GetName(): valor(v.GetChildAtIndex(i)) for i in range(v.GetNumChildren())}
    basico = tipo.GetBasicType()
    if basico in CARACTERES:
        return recorrido.Caracter(v.GetValueAsSigned())
    if basico == lldb.eBasicTypeFloat:
        return recorrido.Real(v.GetData().GetFloat(lldb.SBError(), 0))
    if basico == lldb.eBasicTypeDouble:
        return v.GetData().GetDouble(lldb.SBError(), 0)
    return v.GetValueAsSigned()


class Lldb:
    def __init__(self, depurador):
        self.depurador = depurador
        self.destino = depurador.GetSelectedTarget()
        self.proceso = None

    def hilo(self):
        return self.proceso.GetSelectedThread()

    def marco(self, i):
        return self.hilo().GetFrameAtIndex(i)

    def poner(self, rutina):
        puesto = self.destino.BreakpointCreateByName(rutina)
        sitios = []
        for i in range(puesto.GetNumLocations()):
            entrada = puesto.GetLocationAtIndex(i).GetAddress().GetLineEntry()
            sitios.append((str(entrada.GetFileSpec()), entrada.GetLine()))
        return sitios

    def lanzar(self, argumentos, entrada):
        lanzamiento = lldb.SBLaunchInfo(argumentos)
        lanzamiento.AddOpenFileAction(0, entrada, True, False)
        lanzamiento.AddOpenFileAction(1, "/dev/null", False, True)
        error = lldb.SBError()
        self.proceso = self.destino.Launch(lanzamiento, error)
        if not error.Success():
            raise RuntimeError("no se pudo lanzar el programa: %s" % error)

    def vivo(self):
        return self.proceso.GetState() == lldb.eStateStopped

    def rutina(self, i):
        # Sin los parámetros ni el «::» con que lldb nombra las rutinas de C++.
        completo = self.marco(i).GetFunctionName() or "??"
        return completo.split("(")[0].removeprefix("::")

    def sitio(self):
        entrada = self.marco(0).GetLineEntry()
        return str(entrada.GetFileSpec()), entrada.GetLine()

    def profundidad(self):
        return self.hilo().GetNumFrames()

    def pila(self):
        # Hasta main: lo de la biblioteca de C que la llama no es del programa.
        nombres = []
        for i in range(self.profundidad()):
            nombres.append(self.rutina(i))
            if nombres[-1] == "main":
                break
        return nombres

    def lineas_de_la_rutina(self):
        marco = self.marco(0)
        funcion = marco.GetFunction()
        desde = funcion.GetStartAddress().GetFileAddress()
        hasta = funcion.GetEndAddress().GetFileAddress()
        unidad = marco.GetCompileUnit()
        lineas = []
        for i in range(unidad.GetNumLineEntries()):
            entrada = unidad.GetLineEntryAtIndex(i)
            if desde <= entrada.GetStartAddress().GetFileAddress() < hasta:
                lineas.append((entrada.GetFileSpec().GetFilename(), entrada.GetLine()))
        return lineas

    def datos(self, i):
        marco = self.marco(i)
        return [(v.GetName(), valor(v))
                for argumentos, locales in ((True, False), (False, True))
                for v in marco.GetVariables(argumentos, locales, False, True)]

    def fuente(self, fichero, numero):
        # Donde la busca lldb (target.source-map, la carpeta de compilación
        # de los registros).
        flujo = lldb.SBStream()
        self.depurador.GetSourceManager().DisplaySourceLinesWithLineNumbers(
            self.marco(0).GetLineEntry().GetFileSpec(), numero, 0, 0, "", flujo)
        texto = flujo.GetData()
        if not texto or not texto.strip():
            return None
        # «54   \ttexto»: sin el número que pone lldb delante.
        return texto.rstrip("\n").split("\t", 1)[-1] if "\t" in texto else texto.strip()

    def salir(self):
        self.hilo().StepOut()
        devuelto = self.hilo().GetStopReturnValue()
        return valor(devuelto) if devuelto.IsValid() else None

    def siguiente(self):
        self.hilo().StepOver()

    def continuar(self):
        self.proceso.Continue()

    def estado(self):
        if self.proceso.GetState() != lldb.eStateExited:
            return -1
        return self.proceso.GetExitStatus()


def recorrer(depurador, argumento, resultado, diccionario):
    depurador.SetAsync(False)
    d = Lldb(depurador)
    try:
        recorrido.recorrer(d, argumento)
    except RuntimeError as e:
        resultado.SetError(str(e))
        return
    if d.estado() != 0:
        # lldb -b termina entonces con 1, como gdb -batch tras una orden fallida.
        resultado.SetError("el proceso terminó con %d" % d.estado())


def __lldb_init_module(depurador, diccionario):
    depurador.HandleCommand("command script add -f %s.recorrer recorrer" % __name__)
