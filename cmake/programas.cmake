# Lo que nombra a los programas fuera de sus carpetas, comprobado contra la
# lista de los que declara la compilación (build/programas, uno por línea):
# un programa nuevo que falta en algún sitio falla por su nombre.
#
#   cmake -P cmake/programas.cmake LISTA carpetas    cada carpeta con ejemplo.salida está en la lista
#   cmake -P cmake/programas.cmake LISTA readme      el README los cuenta y los nombra
#   cmake -P cmake/programas.cmake LISTA descripcion la DESCRIPTION de CMake y debian/control
#   cmake -P cmake/programas.cmake LISTA pagina P    VÉASE TAMBIÉN de P nombra a los demás
cmake_minimum_required(VERSION 3.25)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH proyecto)
file(STRINGS "${CMAKE_ARGV3}" programas)
set(que "${CMAKE_ARGV4}")
list(LENGTH programas n)
set(faltas)

# La cuenta, en palabras, como la escriben el README y las descripciones.
set(en_espanol uno dos tres cuatro cinco seis siete ocho nueve diez once doce)
set(en_ingles one two three four five six seven eight nine ten eleven twelve)
math(EXPR i "${n} - 1")
list(GET en_espanol ${i} cuenta_es)
list(GET en_ingles ${i} cuenta_en)

# comprobar_cuenta(FICHERO TEXTO REGEX PALABRA): REGEX, con su primer grupo
# la cuenta, está en TEXTO y la cuenta es PALABRA.
function(comprobar_cuenta fichero texto regex palabra)
  string(REGEX MATCH "${regex}" hallado "${texto}")
  string(TOLOWER "${CMAKE_MATCH_1}" dice)
  if(NOT hallado OR NOT dice STREQUAL palabra)
    set(faltas ${faltas} "${fichero}: cuenta «${CMAKE_MATCH_1}» programas, y son ${palabra} (${n})"
      PARENT_SCOPE)
  endif()
endfunction()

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
  comprobar_cuenta(README.md "${readme}" "\n([A-Za-z]+) programas de consola" ${cuenta_es})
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
elseif(que STREQUAL "descripcion")
  file(READ "${proyecto}/CMakeLists.txt" cmake)
  comprobar_cuenta(CMakeLists.txt "${cmake}" "DESCRIPTION \"([A-Za-z]+) programas" ${cuenta_es})
  file(READ "${proyecto}/debian/control" control)
  comprobar_cuenta(debian/control "${control}" "Description: ([a-z]+) console programs" ${cuenta_en})
  string(REGEX MATCH "Description: [a-z]+ console programs[^\n]*(\n [^\n]*)*" descripcion "${control}")
  foreach(p IN LISTS programas)
    if(NOT descripcion MATCHES "[ \n]${p}[ \n]+\\(")
      list(APPEND faltas "debian/control: la descripción de los programas no nombra ${p}")
    endif()
  endforeach()
elseif(que STREQUAL "pagina")
  set(p "${CMAKE_ARGV5}")
  file(READ "${proyecto}/${p}/${p}.1" pagina)
  string(REGEX MATCH "\n\\.SH VÉASE TAMBIÉN\n[^\n]*(\n[^.][^\n]*|\n\\.BR[^\n]*)*" vease "${pagina}")
  if(NOT vease)
    list(APPEND faltas "${p}/${p}.1: no tiene VÉASE TAMBIÉN")
  endif()
  foreach(otro IN LISTS programas)
    if(NOT otro STREQUAL p AND NOT vease MATCHES "\n\\.BR ${otro} \\(1\\)")
      list(APPEND faltas "${p}/${p}.1: VÉASE TAMBIÉN no nombra ${otro}(1)")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "uso: cmake -P cmake/programas.cmake LISTA carpetas|readme|descripcion|pagina PROGRAMA")
endif()

if(faltas)
  list(JOIN faltas "\n" texto)
  message(FATAL_ERROR "${texto}")
endif()
