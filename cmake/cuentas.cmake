# Opciones comunes a todos los programas y la forma de declararlos.

# Cada operación de Real se redondea a precisión simple por separado: sin
# contracciones a FMA. -fno-math-errno deja la raíz cuadrada en línea (nadie
# lee errno) y no cambia ningún resultado.
add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-math-errno)

# Los programas no examinan a propósito lo que devuelven sus lecturas.
add_compile_options(-Wno-unused-result)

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
  set_target_properties(${nombre} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${nombre} PRIVATE ${arg_ENLAZA})
endfunction()
