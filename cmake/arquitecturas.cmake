# Las arquitecturas de Debian que compila y prueba el proyecto son los
# presets de configuración que heredan de «cruzada», en CMakePresets.json:
# esta es la única lista. Cada una tiene además sus presets de compilación,
# de pruebas y de flujo con el mismo nombre, y dice en
# vendor.cuentas.debian en qué versiones de Debian está.
#
#   cmake -P cmake/arquitecturas.cmake nombres      una por línea
#   cmake -P cmake/arquitecturas.cmake de-debian-12  las de Debian 12
#   cmake -P cmake/arquitecturas.cmake paquetes      lo que instalar en Debian 12
#   cmake -P cmake/arquitecturas.cmake readme FICHERO
#
# Con readme comprueba que el README nombra las mismas en su lista de
# presets y en su orden de instalación. Cualquier falta la dice por su nombre
# y termina con 1.
cmake_minimum_required(VERSION 3.25)

set(que "${CMAKE_ARGV3}")
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH proyecto)
file(READ "${proyecto}/CMakePresets.json" presets)

set(faltas)

# Los nombres de los presets de un tipo.
function(nombres_de tipo salida)
  set(nombres)
  string(JSON n LENGTH "${presets}" ${tipo})
  math(EXPR ultimo "${n} - 1")
  foreach(i RANGE ${ultimo})
    string(JSON nombre GET "${presets}" ${tipo} ${i} name)
    list(APPEND nombres ${nombre})
  endforeach()
  set(${salida} ${nombres} PARENT_SCOPE)
endfunction()

nombres_de(buildPresets de_compilacion)
nombres_de(testPresets de_pruebas)
nombres_de(workflowPresets de_flujo)

set(arquitecturas)
set(de_debian_12)
set(paquetes qemu-user-static gdb-multiarch)
string(JSON n LENGTH "${presets}" configurePresets)
math(EXPR ultimo "${n} - 1")
foreach(i RANGE ${ultimo})
  string(JSON hereda ERROR_VARIABLE sin_herencia GET "${presets}" configurePresets ${i} inherits)
  if(NOT hereda STREQUAL "cruzada")
    continue()
  endif()
  string(JSON nombre GET "${presets}" configurePresets ${i} name)
  string(JSON triplete GET "${presets}" configurePresets ${i} environment TRIPLETE)
  string(JSON versiones ERROR_VARIABLE sin_versiones
    GET "${presets}" configurePresets ${i} vendor cuentas debian)
  if(sin_versiones)
    list(APPEND faltas "${nombre}: falta vendor.cuentas.debian")
  endif()
  list(APPEND arquitecturas ${nombre})
  list(APPEND paquetes g++-${triplete})
  # Sin la arquitectura en Debian 12, su GoogleTest se compila desde sus
  # fuentes (tests/CMakeLists.txt).
  if(versiones MATCHES "(^|[^0-9])12([^0-9]|$)")
    list(APPEND de_debian_12 ${nombre})
    list(APPEND paquetes libgtest-dev:${nombre})
  endif()
  foreach(tipo IN ITEMS compilacion pruebas flujo)
    if(NOT nombre IN_LIST de_${tipo})
      list(APPEND faltas "${nombre}: falta su preset de ${tipo}")
    endif()
  endforeach()
endforeach()

list(SORT arquitecturas)
list(SORT de_debian_12)

if(que STREQUAL "nombres")
  set(salida ${arquitecturas})
elseif(que STREQUAL "de-debian-12")
  set(salida ${de_debian_12})
elseif(que STREQUAL "paquetes")
  set(salida ${paquetes})
elseif(que STREQUAL "readme")
  file(READ "${CMAKE_ARGV4}" readme)
  string(REGEX MATCH "tiene su preset: ([^.]*)\\." frase "${readme}")
  string(REGEX MATCHALL "`[a-z0-9]+`" en_la_frase "${CMAKE_MATCH_1}")
  list(TRANSFORM en_la_frase REPLACE "`" "")
  list(SORT en_la_frase)
  if(NOT en_la_frase STREQUAL arquitecturas)
    list(APPEND faltas "README: la lista de presets es «${en_la_frase}» y no «${arquitecturas}»")
  endif()
  string(REGEX MATCH "for a in ([^;]*); do dpkg --add-architecture" bucle "${readme}")
  string(REPLACE " " ";" en_el_bucle "${CMAKE_MATCH_1}")
  list(SORT en_el_bucle)
  if(NOT en_el_bucle STREQUAL de_debian_12)
    list(APPEND faltas "README: añade las arquitecturas «${en_el_bucle}» y no «${de_debian_12}»")
  endif()
  # La orden de instalación: desde su apt-get hasta la línea en blanco.
  string(FIND "${readme}" "apt-get install -y qemu-user-static" inicio)
  string(SUBSTRING "${readme}" ${inicio} -1 instala)
  string(FIND "${instala}" "\n\n" fin)
  string(SUBSTRING "${instala}" 0 ${fin} instala)
  string(REGEX REPLACE "[ \n\\]+" ";" instala "${instala}")
  foreach(p IN LISTS paquetes)
    if(inicio LESS 0 OR NOT p IN_LIST instala)
      list(APPEND faltas "README: su orden de instalación no tiene ${p}")
    endif()
  endforeach()
  set(salida)
else()
  message(FATAL_ERROR "uso: cmake -P cmake/arquitecturas.cmake nombres|de-debian-12|paquetes|readme FICHERO")
endif()

if(faltas)
  list(JOIN faltas "\n" texto)
  message(FATAL_ERROR "${texto}")
endif()
if(salida)
  list(JOIN salida "\n" texto)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${texto}")
endif()
