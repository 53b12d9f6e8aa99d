# Lo primero de cada instalación (cmake --install): qué carpetas va a crear,
# para que quitar lo instalado deje el prefijo como estaba, con las carpetas
# que ya había aunque estén vacías. Son las carpetas de destino de las
# reglas de instalación de esta compilación (sus cmake_install.cmake), y sus
# carpetas de encima, que aún no existen (bajo DESTDIR, si se da). Las
# escribe en install_carpetas.txt, junto a install_manifest.txt, de la más
# honda a la menos, sin DESTDIR, como los ficheros del manifiesto; si ya
# había una lista de una instalación anterior, sigue con las suyas que aún
# existen, porque también las creó una instalación.
#
# Se incluye desde install(CODE) con CUENTAS_CONSTRUCCION, la carpeta de
# compilación.
file(GLOB_RECURSE guiones "${CUENTAS_CONSTRUCCION}/cmake_install.cmake")
set(destinos)
foreach(guion IN LISTS guiones)
  file(STRINGS "${guion}" lineas REGEX "file\\(INSTALL DESTINATION \"")
  foreach(linea IN LISTS lineas)
    string(REGEX REPLACE ".*file\\(INSTALL DESTINATION \"([^\"]*)\".*" "\\1" destino "${linea}")
    string(CONFIGURE "${destino}" destino)
    list(APPEND destinos "${destino}")
  endforeach()
endforeach()

set(lista "${CUENTAS_CONSTRUCCION}/install_carpetas.txt")
set(nuevas)
if(EXISTS "${lista}")
  file(STRINGS "${lista}" anteriores)
  foreach(carpeta IN LISTS anteriores)
    if(IS_DIRECTORY "$ENV{DESTDIR}${carpeta}")
      list(APPEND nuevas "${carpeta}")
    endif()
  endforeach()
endif()
foreach(carpeta IN LISTS destinos)
  cmake_path(NORMAL_PATH carpeta)
  string(REGEX REPLACE "/$" "" carpeta "${carpeta}")
  while(NOT EXISTS "$ENV{DESTDIR}${carpeta}" AND NOT carpeta MATCHES "^/?$")
    list(APPEND nuevas "${carpeta}")
    cmake_path(GET carpeta PARENT_PATH carpeta)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES nuevas)
list(SORT nuevas ORDER DESCENDING)
list(JOIN nuevas "\n" texto)
if(nuevas)
  string(APPEND texto "\n")
endif()
file(WRITE "${lista}" "${texto}")
