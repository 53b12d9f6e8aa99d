# Opciones comunes a todos los programas y la forma de declararlos.

# Cada operación de Real se redondea a precisión simple por separado: sin
# contracciones a FMA. -fno-math-errno deja la raíz cuadrada en una sola
# instrucción, sin la llamada a la biblioteca matemática que pondría errno
# (nadie lo lee), y no cambia ningún resultado.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-math-errno)

# Los programas no examinan a propósito lo que devuelven sus lecturas, y
# con _FORTIFY_SOURCE scanf avisa de ello.
add_compile_options(-Wno-unused-result)

# Endurecimiento como el de los paquetes de Debian: ejecutables
# independientes de la posición, RELRO completo con enlace inmediato,
# protector de pila, comprobaciones de _FORTIFY_SOURCE al optimizar y pila
# no ejecutable. Los sanitizadores hacen sus propias comprobaciones y no
# conviven con _FORTIFY_SOURCE.
#
# -fPIE y no el -fPIC que CMake daría a las unidades: todo va a parar a
# ejecutables, y así el enlazador resuelve más al construir y menos al cargar.
add_compile_options(-fPIE -fstack-protector-strong -Wformat -Werror=format-security)
option(CUENTAS_FORTIFICAR "Compilar con _FORTIFY_SOURCE=2 salvo en Debug" ON)
set(fortificado $<AND:$<BOOL:${CUENTAS_FORTIFICAR}>,$<NOT:$<CONFIG:Debug>>>)
add_compile_options("$<${fortificado}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-pie LINKER:-z,relro,-z,now LINKER:-z,noexecstack)

# Las unidades de los programas (y el bucle de menú) se compilan sin
# optimizar y con registros de depuración en todas las compilaciones, también
# en la de publicación: quien las depura con gdb ve cada rutina con su código,
# sus líneas y todos sus argumentos y variables, y los objetos entregados son
# para eso. Lo que cuesta es poco, porque lo que paga cada ejecución es el
# arranque del proceso y la E/S de la biblioteca de C (bench/run lo mide).
#
# La biblioteca de C solo activa _FORTIFY_SOURCE si ve __OPTIMIZE__; se lo
# definimos para que las unidades sin optimizar sigan llamando a las
# variantes comprobadas (__printf_chk, __fgets_chk...), como en la
# compilación optimizada: sus envoltorios son always_inline y funcionan igual
# sin optimizar. Lo que se pierde es el tamaño de los búferes que el
# compilador solo deduce optimizando; aquí todos los tamaños son constantes
# que ya cuadran con sus búferes.
set(CUENTAS_OPCIONES_DE_UNIDAD -O0 -g "$<${fortificado}:-D__OPTIMIZE__=1>")

# cuentas_programa(NOMBRE UNIDADES unidad... [ENLAZA biblioteca...])
#
# Compila cada unidad sola, con registros de depuración, en NOMBRE/unidad.o
# y enlaza el programa con esos mismos objetos.
function(cuentas_programa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "UNIDADES;ENLAZA")
  set(objetos)
  foreach(unidad IN LISTS arg_UNIDADES)
    set(biblioteca ${nombre}_${unidad})
    add_library(${biblioteca} OBJECT ${unidad}.cpp)
    target_compile_options(${biblioteca} PRIVATE ${CUENTAS_OPCIONES_DE_UNIDAD})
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
  target_link_libraries(${nombre} PRIVATE ${arg_ENLAZA})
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
