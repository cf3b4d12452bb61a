# Lists the GoogleTest suites of PROGRAM and writes OUT: one add_test per
# suite, named TARGET:Suite, run in WORKDIR with the ENV settings. Called
# after each build of the program (see gtest_suites.cmake).
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${rc}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite line starts without blanks and ends its name with a dot (typed
  # suites add "  # TypeParam = ..."); test lines are indented; anything else
  # (gtest_main's greeting) is not a suite.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([=[${TARGET}:${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${TARGET}:${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=]")
    if(ENV)
      string(APPEND script " ENVIRONMENT [=[${ENV}]=]")
    endif()
    string(APPEND script ")\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
