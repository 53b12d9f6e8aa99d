# Opciones comunes a todos los programas y la forma de declararlos.

# Cada operación de Real se redondea a precisión simple por separado: sin
# contracciones a FMA. -fno-math-errno deja la raíz cuadrada en línea (nadie
# lee errno) y no cambia ningún resultado.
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
option(CUENTAS_FORTIFICAR "Compilar con _FORTIFY_SOURCE=2 al optimizar" ON)
if(CUENTAS_FORTIFICAR)
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(-pie LINKER:-z,relro,-z,now LINKER:-z,noexecstack)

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
    target_compile_options(${biblioteca} PRIVATE -g)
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
