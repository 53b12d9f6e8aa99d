# Lo que se entrega además de los programas: los objetos con sus cabeceras
# y sus ficheros de pkg-config, las fuentes que nombran los registros de
# depuración, y cuentas(7), la página que los presenta a todos.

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
