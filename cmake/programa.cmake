# Cómo se declara un programa: su carpeta, con su CMakeLists.txt que llama a
# cuentas_programa(...), y su línea add_subdirectory en el CMakeLists.txt de
# arriba. Lo demás (las pruebas, los fuzzers, las medidas, las páginas y los
# paquetes) sale de la lista que deja aquí cada programa.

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
# un programa de C vacío (bench/run): lo medido con el compilador que más
# cuesta de los tres (GCC, clang 14 y clang 19) más 0,01, más de lo que
# cuesta cargar una función más de la biblioteca de C (HACKING.md,
# «Medidas»). Va a la lista objetivos de la compilación, «NOMBRE VECES» por
# línea.
#
# Lo que le falte de su carpeta (su ejecución de ejemplo, su página) va a
# la propiedad global CUENTAS_LO_QUE_FALTA, una línea por fichero, y lo dice
# el CMakeLists.txt de arriba tras declararlos todos: un error desde aquí
# llevaría la pila de llamadas de CMake.
function(cuentas_programa nombre)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OBJETIVO" "UNIDADES;ENLAZA")
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE carpeta)
  foreach(fichero IN ITEMS "ejemplo.salida|su ejecución de ejemplo" "${nombre}.1|su página de manual")
    string(REPLACE "|" ";" fichero "${fichero}")
    list(GET fichero 1 que_es)
    list(GET fichero 0 fichero)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${fichero})
      set_property(GLOBAL APPEND PROPERTY CUENTAS_LO_QUE_FALTA
        "${nombre}: falta ${que_es}, ${carpeta}/${fichero}")
    endif()
  endforeach()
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
