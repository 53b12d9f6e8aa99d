# Las arquitecturas de Debian que compila y prueba el proyecto son los
# presets de configuración que heredan de «cruzada», en CMakePresets.json:
# esta es la única lista. Cada una tiene además sus presets de compilación,
# de pruebas y de flujo con el mismo nombre, y dice en
# vendor.cuentas.debian de qué versiones de Debian es arquitectura (12, 13,
# unstable), como lo dicen los ficheros Release del archivo, y en
# vendor.cuentas.compilable, si son más, en qué versiones está su compilador
# cruzado (sin ella, en las mismas).
#
# Los puertos de Debian (debian-ports, que no son arquitecturas de sus
# versiones) heredan de «puerto», que hereda de «cruzada» y no pasa las
# pruebas: dicen en vendor.cuentas.puerto en qué versiones está su
# compilador cruzado, y tienen presets de compilación y de flujo.
#
#   cmake -P cmake/arquitecturas.cmake nombres              una por línea, con los puertos
#   cmake -P cmake/arquitecturas.cmake puertos              los puertos
#   cmake -P cmake/arquitecturas.cmake de-debian VERSIÓN    las de esa versión
#   cmake -P cmake/arquitecturas.cmake compilables VERSIÓN  las que se compilan en ella
#   cmake -P cmake/arquitecturas.cmake paquetes VERSIÓN     lo que instalar en ella
#
# Un preset de una arquitectura al que le falta algo lo dice por su nombre
# y termina con 1. Incluido desde otro guion (la prueba de
# tests/documentos/arquitecturas.cmake), deja las listas en sus variables
# (arquitecturas, puertos, de_VERSIÓN, compilables_VERSIÓN, faltas) y
# paquetes_de(VERSIÓN SALIDA).
cmake_minimum_required(VERSION 3.25)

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

set(versiones_de_debian 12 13 unstable)
set(arquitecturas)
set(puertos)
foreach(v IN LISTS versiones_de_debian)
  set(de_${v})
  set(compilables_${v})
endforeach()
set(trampas)
string(JSON n LENGTH "${presets}" configurePresets)
math(EXPR ultimo "${n} - 1")
foreach(i RANGE ${ultimo})
  string(JSON hereda ERROR_VARIABLE sin_herencia GET "${presets}" configurePresets ${i} inherits)
  string(JSON oculto ERROR_VARIABLE sin_oculto GET "${presets}" configurePresets ${i} hidden)
  if(NOT hereda MATCHES "^(cruzada|puerto)$" OR oculto)
    continue()
  endif()
  string(JSON nombre GET "${presets}" configurePresets ${i} name)
  string(JSON triplete GET "${presets}" configurePresets ${i} environment TRIPLETE)
  set(triplete_${nombre} ${triplete})
  set(tipos compilacion pruebas flujo)
  if(hereda STREQUAL "puerto")
    list(APPEND puertos ${nombre})
    set(versiones "")
    set(tipos compilacion flujo)
    string(JSON compilable ERROR_VARIABLE sin_compilable
      GET "${presets}" configurePresets ${i} vendor cuentas puerto)
    if(sin_compilable)
      list(APPEND faltas "${nombre}: falta vendor.cuentas.puerto")
    endif()
  else()
    string(JSON versiones ERROR_VARIABLE sin_versiones
      GET "${presets}" configurePresets ${i} vendor cuentas debian)
    if(sin_versiones)
      list(APPEND faltas "${nombre}: falta vendor.cuentas.debian")
    endif()
    string(JSON compilable ERROR_VARIABLE sin_compilable
      GET "${presets}" configurePresets ${i} vendor cuentas compilable)
    if(sin_compilable)
      set(compilable "${versiones}")
    endif()
  endif()
  separate_arguments(versiones)
  separate_arguments(compilable)
  list(APPEND arquitecturas ${nombre})
  foreach(v IN LISTS versiones)
    if(NOT v IN_LIST versiones_de_debian)
      list(APPEND faltas "${nombre}: ¿qué Debian es ${v}?")
    else()
      list(APPEND de_${v} ${nombre})
    endif()
  endforeach()
  foreach(v IN LISTS compilable)
    if(v IN_LIST versiones_de_debian)
      list(APPEND compilables_${v} ${nombre})
    endif()
  endforeach()
  foreach(tipo IN LISTS tipos)
    if(NOT nombre IN_LIST de_${tipo})
      list(APPEND faltas "${nombre}: falta su preset de ${tipo}")
    endif()
  endforeach()
endforeach()

# paquetes_de(VERSIÓN SALIDA): el emulador (el qemu-user-static de Debian
# 12; desde Debian 13, qemu-user, con los mismos ejecutables estáticos), gdb
# para cualquier arquitectura, el compilador cruzado de cada una que se
# compila en esa versión y GoogleTest de las que son de ella (las demás lo
# compilan desde sus fuentes: tests/CMakeLists.txt).
function(paquetes_de v salida)
  if(v STREQUAL "12")
    set(p qemu-user-static gdb-multiarch)
  else()
    set(p qemu-user gdb-multiarch)
  endif()
  foreach(a IN LISTS compilables_${v})
    list(APPEND p g++-${triplete_${a}})
  endforeach()
  foreach(a IN LISTS de_${v})
    list(APPEND p libgtest-dev:${a})
  endforeach()
  set(${salida} ${p} PARENT_SCOPE)
endfunction()

list(SORT arquitecturas)
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

set(que "${CMAKE_ARGV3}")
set(version "${CMAKE_ARGV4}")
if(que MATCHES "^(de-debian|compilables|paquetes)$" AND NOT version IN_LIST versiones_de_debian)
  message(FATAL_ERROR "arquitecturas: ¿qué Debian es «${version}»? (${versiones_de_debian})")
endif()

if(que STREQUAL "nombres")
  set(salida ${arquitecturas})
elseif(que STREQUAL "puertos")
  set(salida ${puertos})
  list(SORT salida)
elseif(que STREQUAL "de-debian")
  set(salida ${de_${version}})
  list(SORT salida)
elseif(que STREQUAL "compilables")
  set(salida ${compilables_${version}})
  list(SORT salida)
elseif(que STREQUAL "paquetes")
  paquetes_de(${version} salida)
else()
  message(FATAL_ERROR "uso: cmake -P cmake/arquitecturas.cmake nombres|puertos|de-debian V|compilables V|paquetes V")
endif()

if(faltas)
  list(JOIN faltas "\n" texto)
  message(FATAL_ERROR "${texto}")
endif()
if(salida)
  list(JOIN salida "\n" texto)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${texto}")
endif()
