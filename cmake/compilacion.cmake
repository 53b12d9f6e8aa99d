# Las opciones de compilación, como destinos que enlaza cada cosa según lo
# que es, y lo que se prueba del compilador y de la máquina para elegirlas.
# La forma de declarar un programa está en cmake/programa.cmake, y lo que se
# instala para enlazar los objetos, en cmake/entregas.cmake.
#
#   cuentas_codigo      todo lo que se compila aquí: avisos, Reales,
#                       protector de pila, PIE y rutas reproducibles;
#   cuentas_unidad      las unidades de los programas y el bucle de menú: sin
#                       optimizar, con registros y sin _FORTIFY_SOURCE;
#   cuentas_ejecutable  lo que lleva cada ejecutable al enlazarse;
#   cuentas_optimizado  lo demás (las pruebas, los fuzzers): optimizado (-Og),
#                       con _FORTIFY_SOURCE salvo en Debug.
#
# Un ejecutable enlaza cuentas_ejecutable además de cuentas_unidad o de
# cuentas_optimizado; una biblioteca de objetos, solo uno de los dos.
#
# Las opciones de quien construye (CFLAGS, CXXFLAGS, CPPFLAGS y LDFLAGS, las
# de dpkg-buildflags en un paquete de Debian, con su -O2 y su
# -D_FORTIFY_SOURCE=2) llegan a CMAKE_<LENGUAJE>_FLAGS, que van antes que las
# de estos destinos en cada orden: el -O0 y el -U_FORTIFY_SOURCE de una unidad
# mandan sobre ellas.

# El emulador de una compilación cruzada: los presets lo nombran como lo
# instala el qemu-user-static de Debian 12 (qemu-aarch64-static); desde
# Debian 13 esos mismos ejecutables estáticos son los de qemu-user, sin
# -static en el nombre. Se usa el que haya.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulador)
  if(emulador MATCHES "^(qemu-[^/]*)-static$")
    find_program(CUENTAS_QEMU NAMES ${emulador} ${CMAKE_MATCH_1} NO_CACHE)
    if(CUENTAS_QEMU)
      cmake_path(GET CUENTAS_QEMU FILENAME emulador)
      list(REMOVE_AT CMAKE_CROSSCOMPILING_EMULATOR 0)
      list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR ${emulador})
      set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE STRING
        "El emulador de lo compilado" FORCE)
    endif()
  endif()
endif()

add_library(cuentas_codigo INTERFACE)
add_library(cuentas_unidad INTERFACE)
add_library(cuentas_ejecutable INTERFACE)
add_library(cuentas_optimizado INTERFACE)
target_link_libraries(cuentas_unidad INTERFACE cuentas_codigo)
target_link_libraries(cuentas_optimizado INTERFACE cuentas_codigo)

target_compile_options(cuentas_codigo INTERFACE -Wall -Wextra -Wpedantic)

# Cada operación de Real se redondea a precisión simple por separado: sin
# contracciones a FMA, y sin resultados intermedios más anchos.
# -fno-math-errno deja la raíz cuadrada en una sola instrucción, sin la
# llamada a la biblioteca matemática que pondría errno (nadie lo lee), y no
# cambia ningún resultado.
target_compile_options(cuentas_codigo INTERFACE -ffp-contract=off -fno-math-errno)

# Donde la máquina calcula los Reales más anchos (FLT_EVAL_METHOD distinto de
# 0: la x87 de i386, porque Debian no da SSE2 por sentado, y la 68881 de
# m68k), cada producto se queda en un registro de 80 bits, sin redondear y
# sin el rango de un Real, hasta que se guarda como float. Con -ffloat-store
# GCC guarda en memoria el resultado de cada operación, también los
# intermedios de una expresión, y así lo redondea (de 64 bits a 24 eso da lo
# mismo que un solo redondeo, y lo que se sale del rango da infinito); pero
# desde GCC 13 el C++ de ISO sigue -fexcess-precision=standard, con el que
# -ffloat-store no redondea los intermedios, y hace falta además
# -fexcess-precision=fast. clang no tiene nada parecido.
#
# Qué opciones hacen falta lo dice lo que hace el compilador: se prueban en
# orden, sin optimizar (las unidades) y optimizando, con dos cuentas que solo
# salen exactas si cada operación se redondea (un producto redondeado que se
# anula, y un intermedio que se sale del rango), y se toman las primeras con
# que salen las dos. Si ninguna basta, la configuración falla: los programas
# no darían los mismos resultados que en las demás máquinas.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("
#if __FLT_EVAL_METHOD__ == 0
#error
#endif
int main() {}" CUENTAS_REALES_ANCHOS)
unset(CMAKE_REQUIRED_QUIET)
if(CUENTAS_REALES_ANCHOS)
  set(prueba_de_redondeo "
volatile float a = 4097, b = 16785408, grande = 1e30f, pequeno = 1e-30f;
int main()
{
	// 4097·4097 = 2^24 + 8193 solo es un Real redondeado a 16785408.
	float anulado = a * a - b * 1;
	// 1e30·1e30 ya no es un Real: infinito, aunque el último factor lo
	// devolvería al rango.
	float volumen = grande * grande * pequeno;
	return anulado == 0 && __builtin_isinf(volumen) ? 0 : 1;
}
")
  set(candidatas "" "-ffloat-store" "-ffloat-store -fexcess-precision=fast")
  set(CUENTAS_REDONDEO NOTFOUND)
  set(comprobado ON)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(comprobado OFF)
  endif()
  set(n 0)
  foreach(candidata IN LISTS candidatas)
    separate_arguments(opciones UNIX_COMMAND "${candidata}")
    set(vale ON)
    foreach(nivel IN ITEMS -O0 -O2)
      string(MAKE_C_IDENTIFIER "CUENTAS_REDONDEA_${n}${nivel}" resultado)
      if(comprobado)
        try_run(${resultado}_EJECUCION ${resultado}_COMPILACION
          SOURCE_FROM_VAR redondeo.cpp prueba_de_redondeo
          COMPILE_DEFINITIONS ${nivel} -Werror -ffp-contract=off ${opciones})
        if(NOT ${resultado}_COMPILACION OR NOT "${${resultado}_EJECUCION}" STREQUAL "0")
          set(vale OFF)
        endif()
      else()
        # Sin emulador no se puede ejecutar: se toman las últimas, las que
        # más redondean, que el compilador acepte sin avisar.
        try_compile(${resultado}_COMPILACION
          SOURCE_FROM_VAR redondeo.cpp prueba_de_redondeo
          COMPILE_DEFINITIONS ${nivel} -Werror -ffp-contract=off ${opciones})
        if(NOT ${resultado}_COMPILACION OR candidata STREQUAL "")
          set(vale OFF)
        endif()
      endif()
    endforeach()
    math(EXPR n "${n} + 1")
    if(vale)
      set(CUENTAS_REDONDEO "${candidata}")
      if(comprobado)
        break()
      endif()
    endif()
  endforeach()
  # Lo que se encontró, y la unidad que lo hace donde se sabe cuál es.
  set(ancho "la máquina calcula los resultados intermedios más anchos que un float")
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86_64|AMD64)$")
    string(APPEND ancho " (la x87)")
  endif()
  if(CUENTAS_REDONDEO STREQUAL "NOTFOUND")
    message(FATAL_ERROR "Reales: ${ancho}, y "
      "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} no redondea cada operación a "
      "precisión simple con ninguna de las opciones que se conocen (-ffloat-store, "
      "-fexcess-precision=fast): los programas no darían los mismos resultados que en las "
      "demás máquinas. GCC lo hace.")
  endif()
  separate_arguments(opciones UNIX_COMMAND "${CUENTAS_REDONDEO}")
  target_compile_options(cuentas_codigo INTERFACE ${opciones})
  if(comprobado)
    message(STATUS "Reales: ${ancho}; se compila con "
      "«${CUENTAS_REDONDEO}», con las que ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
      "redondea cada operación a precisión simple (probado al configurar)")
  else()
    message(STATUS "Reales: ${ancho}; se compila con "
      "«${CUENTAS_REDONDEO}», que ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} acepta; "
      "sin emulador no se pudo probar que redondee cada operación")
  endif()
else()
  message(STATUS "Reales: la máquina redondea cada operación a precisión simple")
endif()

# La raíz cuadrada de modulo (vectores) es una instrucción donde la máquina
# la tiene; donde no (armel, sin coma flotante en hardware), una llamada a
# sqrt, de libm, la parte matemática de la biblioteca de C: quien enlaza
# auxliares.o la necesita entonces, y el fichero de pkg-config la da.
include(CheckCSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-O0 -fno-math-errno")
set(CMAKE_REQUIRED_QUIET ON)
check_c_source_compiles("
int main(int argc, char **argv)
{
	(void)argv;
	return (int)__builtin_sqrt((double)argc);
}" CUENTAS_RAIZ_EN_UNA_INSTRUCCION)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(CUENTAS_RAIZ_EN_UNA_INSTRUCCION)
  set(CUENTAS_LIBM "")
else()
  message(STATUS "Raíz cuadrada: la máquina no la tiene en una instrucción; "
    "auxliares.o llama a sqrt de libm")
  set(CUENTAS_LIBM m)
endif()

# Endurecimiento como el de los paquetes de Debian: ejecutables
# independientes de la posición, RELRO completo con enlace inmediato,
# protector de pila y pila no ejecutable, y las comprobaciones de formato.
# Lo que la biblioteca de C comprueba con _FORTIFY_SOURCE solo lo lleva lo
# optimizado (véase más abajo).
#
# Todo lo que se compila aquí va a parar a ejecutables, así que todo lleva
# -fPIE (y no el -fPIC que CMake daría a las unidades y a las bibliotecas de
# objetos): el enlazador resuelve más al construir y menos al cargar. Cada
# ejecutable se enlaza con -fPIE -pie (como lo busca blhc), dicho aquí y no
# con la propiedad POSITION_INDEPENDENT_CODE, que volvería a poner -fPIE en
# la compilación de sus fuentes.
#
# El protector de pila, donde el compilador lo tiene para la máquina: GCC
# no lo tiene en alpha, y lo dice con un aviso (un error con -Werror), así
# que se prueba con -Werror, como lo deja dpkg-buildflags donde no está.
include(CheckCXXCompilerFlag)
set(CMAKE_REQUIRED_FLAGS -Werror)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_compiler_flag(-fstack-protector-strong CUENTAS_PROTECTOR_DE_PILA)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(NOT CUENTAS_PROTECTOR_DE_PILA)
  message(STATUS "Protector de pila: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} no lo tiene "
    "para ${CMAKE_SYSTEM_PROCESSOR}; se compila sin él")
endif()
target_compile_options(cuentas_codigo INTERFACE -fPIE
  $<$<BOOL:${CUENTAS_PROTECTOR_DE_PILA}>:-fstack-protector-strong>
  -Wformat -Werror=format-security)
target_link_options(cuentas_ejecutable INTERFACE -fPIE -pie
  LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)

# Lo poco que los programas toman de libgcc (la división de 64 bits en las
# máquinas de 32) va dentro de cada uno, como en un programa de C: no cargan
# más biblioteca compartida que la de C.
target_link_options(cuentas_ejecutable INTERFACE -static-libgcc)

# Y ninguna biblioteca que no usen: el GCC de Debian enlaza con
# --as-needed, pero clang no, y cargaría en cada arranque la biblioteca de
# C++ y libm, que ningún programa usa.
target_link_options(cuentas_ejecutable INTERFACE LINKER:--as-needed)

# Las unidades de los programas (y el bucle de menú) se compilan sin
# optimizar y con registros de depuración en todas las compilaciones, también
# en la de publicación: quien las depura con gdb ve cada rutina con su código,
# sus líneas y todos sus argumentos y variables, y los objetos entregados son
# para eso. Lo que cuesta es poco, porque lo que paga cada ejecución es el
# arranque del proceso y la E/S de la biblioteca de C (bench/run lo mide).
#
# Por eso las unidades no llevan _FORTIFY_SOURCE: sin optimizar, la
# biblioteca de C no lo aplica (features.h deja __USE_FORTIFY_LEVEL en 0 sin
# __OPTIMIZE__), y pedirlo diría algo que no es. -U_FORTIFY_SOURCE lo quita
# aunque venga de quien construye (el -D_FORTIFY_SOURCE=2 de
# dpkg-buildflags), porque va detrás.
target_compile_options(cuentas_unidad INTERFACE -O0 -g -U_FORTIFY_SOURCE)

# Lo optimizado lleva las comprobaciones de _FORTIFY_SOURCE=2, salvo en Debug
# o si se apagan (los sanitizadores hacen las suyas y no conviven con ellas).
option(CUENTAS_FORTIFICAR "Compilar con _FORTIFY_SOURCE=2 lo optimizado, salvo en Debug" ON)
set(fortificado $<AND:$<BOOL:${CUENTAS_FORTIFICAR}>,$<NOT:$<CONFIG:Debug>>>)
target_compile_options(cuentas_optimizado INTERFACE "$<${fortificado}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

# Las pruebas y los fuzzers se optimizan con -Og, que basta a
# _FORTIFY_SOURCE: su trabajo es lanzar procesos y comparar textos, que no
# ganan nada con -O2, y -O2 cuesta más al compilarlos. En sus registros van
# las líneas y nada más (-g1), lo que basta para la pila de un fallo: nadie
# depura los tipos de las plantillas de GoogleTest, que son la mayor parte
# de lo que se compila. Los dos van detrás del -O2 y el -g de quien
# construye.
target_compile_options(cuentas_optimizado INTERFACE "$<$<NOT:$<CONFIG:Debug>>:-Og>" -g1)

# Dónde dicen los registros de depuración que están las fuentes. En una
# compilación de quien trabaja en el proyecto, donde están: cada fuente con
# su ruta absoluta, y gdb y lldb las encuentran se ejecuten donde se
# ejecuten, también con lo instalado con un prefijo.
#
# CUENTAS_FUENTES es una carpeta absoluta donde se instalan además las
# fuentes de los programas y de los objetos, tal como están en el proyecto,
# y donde dicen entonces los registros que están: cada fuente desde la
# carpeta del proyecto (minmax/main.cpp) y, como carpeta de compilación,
# CUENTAS_FUENTES. Los paquetes de Debian las ponen en /usr/src/cuentas, y
# gdb las encuentra allí, se ejecute donde se ejecute; como nada nombra la
# carpeta en que se compiló, dos compilaciones en dos carpetas dan los
# mismos bytes (.ci/reproducible).
set(CUENTAS_FUENTES "" CACHE PATH "Carpeta absoluta donde se instalan las fuentes que nombran los registros de depuración")
if(CUENTAS_FUENTES)
  set(CUENTAS_FUENTES_NOMBRADAS ${CUENTAS_FUENTES})
  target_compile_options(cuentas_codigo INTERFACE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=${CUENTAS_FUENTES})
else()
  set(CUENTAS_FUENTES_NOMBRADAS ${PROJECT_SOURCE_DIR})
endif()
# Los registros de las unidades (los de los programas y los objetos
# entregados), en DWARF 4 también con clang: con CUENTAS_FUENTES, en DWARF
# 5 clang nombra el fichero de cada unidad desde la carpeta de compilación
# (./minmax/main.cpp), y gdb lo busca así; en DWARF 4 lo nombra desde la del
# proyecto (minmax/main.cpp), como GCC, y gdb lo encuentra como el de GCC.
# Lo demás (las pruebas, los fuzzers) no lleva más registros que sus
# líneas, que nadie busca por su fuente.
target_compile_options(cuentas_unidad INTERFACE $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-gdwarf-4>
  $<$<COMPILE_LANG_AND_ID:C,Clang>:-gdwarf-4>)
