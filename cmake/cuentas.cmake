# Las opciones de compilación, como destinos que enlaza cada cosa según lo
# que es, y la forma de declarar los programas.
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

# cuentas_fuentes_de_los_programas()
#
# Las fuentes que nombran los registros de depuración de los programas y de
# los objetos, sacadas de sus propios destinos: las de cada unidad, sus
# cabeceras, y las de lo que enlaza (el bucle de menú, comun), con sus
# cabeceras. Las deja, relativas a la carpeta del proyecto, en
# build/fuentes, y con CUENTAS_FUENTES las instala allí, cada una en su
# carpeta. Si CUENTAS_FUENTES está bajo el prefijo (/usr/src/cuentas en
# /usr), se instalan bajo el prefijo de la instalación: otro --prefix o
# DESTDIR no escriben en la carpeta de un paquete ya instalado.
function(cuentas_fuentes_de_los_programas)
  get_property(programas GLOBAL PROPERTY CUENTAS_PROGRAMAS)
  set(destinos)
  foreach(programa IN LISTS programas)
    get_target_property(unidades ${programa} CUENTAS_UNIDADES)
    foreach(unidad IN LISTS unidades)
      list(APPEND destinos ${programa}_${unidad})
      get_target_property(enlaza ${programa}_${unidad} LINK_LIBRARIES)
      list(APPEND destinos ${enlaza})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES destinos)

  set(fuentes)
  foreach(destino IN LISTS destinos)
    get_target_property(carpeta ${destino} SOURCE_DIR)
    get_target_property(suyas ${destino} SOURCES)
    get_target_property(cabeceras ${destino} HEADER_SET)
    foreach(fuente IN LISTS suyas cabeceras)
      if(NOT fuente)
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY ${carpeta})
      cmake_path(RELATIVE_PATH fuente BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      list(APPEND fuentes ${fuente})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES fuentes)
  list(SORT fuentes)
  list(JOIN fuentes "\n" lista)
  file(CONFIGURE OUTPUT fuentes CONTENT "${lista}\n")

  if(CUENTAS_FUENTES)
    cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX ${CUENTAS_FUENTES} NORMALIZE bajo_el_prefijo)
    set(destino ${CUENTAS_FUENTES})
    if(bajo_el_prefijo)
      cmake_path(RELATIVE_PATH destino BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
    endif()
    foreach(fuente IN LISTS fuentes)
      cmake_path(GET fuente PARENT_PATH carpeta)
      install(FILES ${fuente} DESTINATION ${destino}/${carpeta})
    endforeach()
  endif()
endfunction()

# cuentas_pagina_de_conjunto()
#
# cuentas(7), la página que presenta los programas, una entrada por cada uno
# de la lista, con lo que dice la sección NOMBRE de su página, y la fecha de
# la más nueva. La VÉASE TAMBIÉN de la página de cada programa la nombra a
# ella: un programa nuevo no cambia las páginas de los demás. Su VÉASE
# TAMBIÉN nombra el README instalado, CUENTAS_README: un paquete que
# comprime su documentación (los de Debian, README.md.gz) da ese nombre.
set(CUENTAS_README ${CMAKE_INSTALL_FULL_DOCDIR}/README.md CACHE STRING
  "El README instalado, como lo nombra cuentas(7)")
function(cuentas_pagina_de_conjunto)
  get_property(programas GLOBAL PROPERTY CUENTAS_PROGRAMAS)
  set(ENTRADAS "")
  set(FECHA "")
  foreach(programa IN LISTS programas)
    get_target_property(carpeta ${programa} SOURCE_DIR)
    file(READ ${carpeta}/${programa}.1 pagina)
    string(REGEX MATCH "^\\.TH [^ ]+ 1 ([0-9-]+)" cabecera "${pagina}")
    if(CMAKE_MATCH_1 STRGREATER FECHA)
      set(FECHA ${CMAKE_MATCH_1})
    endif()
    string(REGEX MATCH "\n\\.SH NOMBRE\n([^.\n][^\n]*(\n[^.\n][^\n]*)*)" nombre "${pagina}")
    string(REPLACE "\n" " " nombre "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^[^ ]+ \\\\- " "" nombre "${nombre}")
    if(NOT nombre)
      message(FATAL_ERROR "${programa}/${programa}.1: sin sección NOMBRE")
    endif()
    string(APPEND ENTRADAS ".TP\n.BR ${programa} (1)\n${nombre}\n")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/cuentas.7.in ${PROJECT_BINARY_DIR}/cuentas.7 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/cuentas.7 DESTINATION ${CMAKE_INSTALL_MANDIR}/man7)
endfunction()

# cuentas_programa(NOMBRE UNIDADES unidad... [ENLAZA biblioteca...]
#     [OBJETIVO veces])
#
# Compila cada unidad sola, con registros de depuración, en NOMBRE/unidad.o
# y enlaza el programa con esos mismos objetos; las cabeceras de su carpeta
# son de sus unidades. Instala el programa y su página de manual, NOMBRE.1.
#
# Lo añade a la lista de los programas, la propiedad global
# CUENTAS_PROGRAMAS, que recorren las pruebas, los fuzzers y las medidas.
# Su carpeta trae su ejecución de ejemplo: ejemplo.entrada (la entrada
# estándar), ejemplo.argumentos (uno por línea) y ejemplo.salida, la única
# obligada. OBJETIVO es lo que puede costar su ejecución de ejemplo en veces
# un programa de C vacío (bench/run), y va a la lista objetivos de la
# compilación, «NOMBRE VECES» por línea.
function(cuentas_programa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OBJETIVO" "UNIDADES;ENLAZA")
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ejemplo.salida)
    message(FATAL_ERROR "${nombre}: falta su ejecución de ejemplo (ejemplo.salida)")
  endif()
  set_property(GLOBAL APPEND PROPERTY CUENTAS_PROGRAMAS ${nombre})
  if(DEFINED arg_OBJETIVO)
    set_property(GLOBAL APPEND PROPERTY CUENTAS_OBJETIVOS "${nombre} ${arg_OBJETIVO}")
  endif()
  file(GLOB cabeceras RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h)
  set(objetos)
  foreach(unidad IN LISTS arg_UNIDADES)
    set(biblioteca ${nombre}_${unidad})
    add_library(${biblioteca} OBJECT ${unidad}.cpp)
    target_sources(${biblioteca} PUBLIC FILE_SET HEADERS FILES ${cabeceras})
    target_link_libraries(${biblioteca} PRIVATE cuentas_unidad)
    target_include_directories(${biblioteca} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${biblioteca} PUBLIC ${arg_ENLAZA})
    set(objeto ${CMAKE_CURRENT_BINARY_DIR}/${unidad}.o)
    add_custom_command(OUTPUT ${objeto}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${biblioteca}> ${objeto}
      DEPENDS ${biblioteca} $<TARGET_OBJECTS:${biblioteca}>
      VERBATIM)
    list(APPEND objetos ${objeto})
  endforeach()
  add_executable(${nombre} ${objetos})
  set_target_properties(${nombre} PROPERTIES LINKER_LANGUAGE CXX
    CUENTAS_UNIDADES "${arg_UNIDADES}")
  target_link_libraries(${nombre} PRIVATE ${arg_ENLAZA} cuentas_ejecutable)
  install(TARGETS ${nombre} RUNTIME)
  install(FILES ${nombre}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# cuentas_cabeceras(cabecera...)
#
# Cabeceras para quien enlaza los objetos, que las incluye como
# <cuentas/cabecera>: se instalan en include/cuentas/, y en la compilación
# se copian a include/cuentas/, para incluirlas igual desde ella.
function(cuentas_cabeceras)
  foreach(cabecera IN LISTS ARGN)
    configure_file(${cabecera} ${PROJECT_BINARY_DIR}/include/cuentas/${cabecera} COPYONLY)
  endforeach()
  install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/cuentas)
endfunction()

# cuentas_objeto(PROGRAMA UNIDAD CABECERAS cabecera... PKGCONFIG plantilla)
#
# Instala la unidad compilada sola, PROGRAMA/UNIDAD.o, tal cual, en
# lib/cuentas/PROGRAMA/, sus cabeceras, y el fichero de pkg-config que sale
# de la plantilla.
function(cuentas_objeto programa unidad)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PKGCONFIG" "CABECERAS")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${unidad}.o
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cuentas/${programa})
  cuentas_cabeceras(${arg_CABECERAS})
  cuentas_pkgconfig(${arg_PKGCONFIG})
endfunction()

# cuentas_pkgconfig(plantilla)
#
# Instala en lib/pkgconfig el fichero de pkg-config que sale de la
# plantilla (NOMBRE.pc.in). Su prefijo se escribe al instalar, con el de la
# instalación (--prefix), así que pkg-config da rutas sin rodeos; cada
# blanco va escapado, como lo lee pkg-config, y las rutas que da con un
# blanco en el prefijo son una sola palabra para la shell que las evalúa
# (eval, make).
function(cuentas_pkgconfig plantilla_fuente)
  string(REGEX REPLACE "\\.in$" "" modulo ${plantilla_fuente})
  set(plantilla ${CMAKE_CURRENT_BINARY_DIR}/${modulo}.in)
  set(PREFIJO @PREFIJO@)
  set(LIBM "")
  if(CUENTAS_LIBM)
    set(LIBM " -l${CUENTAS_LIBM}")
  endif()
  configure_file(${plantilla_fuente} ${plantilla} @ONLY)
  install(CODE "
    string(REPLACE \" \" \"\\\\ \" PREFIJO \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${plantilla}\" \"${CMAKE_CURRENT_BINARY_DIR}/${modulo}\" @ONLY)")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${modulo} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# cuentas_unidades_de(DESTINO PROGRAMA)
#
# Enlaza en DESTINO (unas pruebas, un fuzzer) todas las unidades de PROGRAMA
# desde sus propios objetos, con main renombrado a main_del_programa para que
# DESTINO ponga el suyo.
function(cuentas_unidades_de destino programa)
  get_target_property(unidades ${programa} CUENTAS_UNIDADES)
  foreach(unidad IN LISTS unidades)
    set(biblioteca ${programa}_${unidad})
    set(objeto ${CMAKE_CURRENT_BINARY_DIR}/${destino}_${unidad}.o)
    add_custom_command(OUTPUT ${objeto}
      COMMAND ${CMAKE_OBJCOPY} --redefine-sym main=main_del_programa
        $<TARGET_OBJECTS:${biblioteca}> ${objeto}
      DEPENDS ${biblioteca} $<TARGET_OBJECTS:${biblioteca}>
      VERBATIM)
    target_sources(${destino} PRIVATE ${objeto})
  endforeach()
  target_include_directories(${destino} PRIVATE $<TARGET_PROPERTY:${programa},SOURCE_DIR>)
  target_link_libraries(${destino} PRIVATE $<TARGET_PROPERTY:${programa},LINK_LIBRARIES>)
endfunction()
