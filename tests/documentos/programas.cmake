# Lo que nombra a los programas fuera de sus carpetas, comprobado contra la
# lista de los que declara la compilación (build/programas, uno por línea):
# un programa nuevo que falta en algún sitio falla por su nombre. Nada
# cuenta los programas con palabras: un programa más no cambia ningún texto
# salvo la lista del README.
#
#   cmake -P tests/documentos/programas.cmake LISTA carpetas    cada carpeta con ejemplo.salida está en la lista
#   cmake -P tests/documentos/programas.cmake LISTA readme      el README los nombra
#   cmake -P tests/documentos/programas.cmake LISTA pagina P    VÉASE TAMBIÉN de P nombra cuentas(7)
cmake_minimum_required(VERSION 3.25)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH pruebas)
cmake_path(GET pruebas PARENT_PATH proyecto)
file(STRINGS "${CMAKE_ARGV3}" programas)
set(que "${CMAKE_ARGV4}")
set(faltas)

if(que STREQUAL "carpetas")
  file(GLOB ejemplos RELATIVE "${proyecto}" "${proyecto}/*/ejemplo.salida")
  foreach(e IN LISTS ejemplos)
    cmake_path(GET e PARENT_PATH carpeta)
    if(NOT carpeta IN_LIST programas)
      list(APPEND faltas "${carpeta}/ es un programa (tiene ejemplo.salida) y la compilación no lo declara: falta add_subdirectory(${carpeta}) en CMakeLists.txt")
    endif()
  endforeach()
elseif(que STREQUAL "readme")
  file(READ "${proyecto}/README.md" readme)
  # La lista de la presentación, hasta el primer apartado.
  string(FIND "${readme}" "\n## " fin)
  string(SUBSTRING "${readme}" 0 ${fin} presentacion)
  string(REGEX MATCHALL "\n- `[a-z0-9]+`:" listados "${presentacion}")
  list(TRANSFORM listados REPLACE "\n- `([a-z0-9]+)`:" "\\1")
  if(NOT listados STREQUAL programas)
    list(JOIN listados ", " dice)
    list(JOIN programas ", " son)
    list(APPEND faltas "README.md: su lista es «${dice}» y los programas son «${son}»")
  endif()
elseif(que STREQUAL "pagina")
  set(p "${CMAKE_ARGV5}")
  file(READ "${proyecto}/${p}/${p}.1" pagina)
  string(REGEX MATCH "\n\\.SH VÉASE TAMBIÉN\n[^\n]*(\n[^.][^\n]*|\n\\.BR[^\n]*)*" vease "${pagina}")
  if(NOT vease MATCHES "\n\\.BR cuentas \\(7\\)")
    list(APPEND faltas "${p}/${p}.1: VÉASE TAMBIÉN no nombra cuentas(7)")
  endif()
else()
  message(FATAL_ERROR "uso: cmake -P tests/documentos/programas.cmake LISTA carpetas|readme|pagina PROGRAMA")
endif()

if(faltas)
  list(JOIN faltas "\n" texto)
  message(FATAL_ERROR "${texto}")
endif()
