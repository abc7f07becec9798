# Checks the build's default settings file: written with every setting at its first value
# (CR LF) when none is there, never over one that exists, and present beside the program.
#   cmake -DSCRIPT=<cmake/default_settings.cmake> -DWORK=<scratch folder> -DBIN=<bin folder> -P <this file>
set(out "${WORK}/parametre.tmb")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${out} -P ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${out}")
  message(FATAL_ERROR "no settings file written where none was")
endif()
file(READ "${out}" got HEX)
string(HEX "\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"" want)
string(APPEND want "0d0a")
if(NOT got STREQUAL want)
  message(FATAL_ERROR "default settings line is\n${got}\nnot\n${want}")
endif()

file(WRITE "${out}" "\"stop\",\"non\"")
execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${out} -P ${SCRIPT} RESULT_VARIABLE rc)
file(READ "${out}" kept)
if(NOT rc EQUAL 0 OR NOT kept STREQUAL "\"stop\",\"non\"")
  message(FATAL_ERROR "an existing settings file was changed: ${kept}")
endif()

if(NOT EXISTS "${BIN}/parametre.tmb")
  message(FATAL_ERROR "the build placed no settings file beside the program")
endif()
file(REMOVE_RECURSE "${WORK}")
