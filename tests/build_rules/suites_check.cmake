# Fails when a test program holds a test suite that CTest does not run: its suites as the
# program lists them, against SUITES, the suites registered for it.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc})")
endif()
string(REPLACE "\n" ";" lines "${listed}")
set(missing "")
foreach(line ${lines})
  # Suite lines start at the margin and end with a dot; cases are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^.*/" "" suite "${suite}")  # an instantiation's name in front
    list(FIND SUITES ${suite} at)
    if(at EQUAL -1)
      list(APPEND missing ${suite})
    endif()
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Test suites that CTest does not run: ${missing}")
endif()
