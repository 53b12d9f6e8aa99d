# La cobertura de líneas y de ramas del código propio de los programas, de
# una pasada entera de las demás pruebas, desde cero: borra las cuentas que
# dejó cualquier pasada anterior (los .gcda), pasa todas las pruebas de la
# carpeta salvo esta y falla si alguna falla o si las líneas o las ramas no
# llegan al 100 %. Una línea o una rama que ninguna prueba recorre es una que
# nada vigila.
#
#   cmake -DCONSTRUCCION=... -DFUENTES=... -DCARPETAS=REGEX -DGCOVR=... -DCTEST=... \
#       -P tests/cobertura/cobertura.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE cuentas "${CONSTRUCCION}/*.gcda")
if(cuentas)
  file(REMOVE ${cuentas})
endif()

cmake_host_system_information(RESULT nucleos QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CTEST} --test-dir ${CONSTRUCCION} -E "^cobertura$" -j ${nucleos}
    --output-on-failure --no-tests=error
  RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "cobertura: fallaron pruebas")
endif()

# Lo que no recorre ninguna rama, línea a línea; el gcovr de Debian 13 lo
# pide con --txt-metric, y el de Debian 12 no lo tiene y usa --branches.
execute_process(COMMAND ${GCOVR} --help OUTPUT_VARIABLE ayuda)
if(ayuda MATCHES "--txt-metric")
  set(de_ramas --txt-metric branch)
else()
  set(de_ramas --branches)
endif()
# El código de los programas, sin sus pruebas (pruebas.cpp, en su misma
# carpeta).
set(gcovr ${GCOVR} --root ${FUENTES} ${CONSTRUCCION} --filter "(${CARPETAS})/"
  --exclude ".*/pruebas\\.cpp" --exclude-unreachable-branches --exclude-throw-branches)
execute_process(COMMAND ${gcovr} --txt WORKING_DIRECTORY ${FUENTES})
execute_process(COMMAND ${gcovr} --txt ${de_ramas} --print-summary
    --fail-under-line 100 --fail-under-branch 100
  WORKING_DIRECTORY ${FUENTES} RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "cobertura: las líneas o las ramas no llegan al 100 %")
endif()
