# Al instalar: separa los registros de depuración del programa PROGRAMA en el
# fichero en que gdb los busca por el build id del programa,
# lib/debug/.build-id/XX/RESTO.debug. READELF y OBJCOPY son las herramientas.

execute_process(COMMAND ${READELF} -n ${PROGRAMA} OUTPUT_VARIABLE notas COMMAND_ERROR_IS_FATAL ANY)
if(NOT notas MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAMA} no tiene build id")
endif()
set(carpeta ${CMAKE_MATCH_1})
set(nombre ${CMAKE_MATCH_2}.debug)

execute_process(COMMAND ${OBJCOPY} --only-keep-debug --compress-debug-sections
    ${PROGRAMA} ${PROGRAMA}.debug
  COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${PROGRAMA}.debug DESTINATION ${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${carpeta}
  RENAME ${nombre} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
