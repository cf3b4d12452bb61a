# Runs byacc and the table generator on a grammar and checks the outcome:
# cmake -DBYACC=... -DPYTHON=... -DGEN=... -DGRAMMAR=... -DWORK=... -DEXPECT=ok|fail
#       [-DNUMBERED=1] [-DMESSAGE=<text the refusal must contain>] -P check_toolchain.cmake
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(stem "${GRAMMAR}" NAME_WE)
execute_process(COMMAND "${BYACC}" -B -o "${WORK}/${stem}.tab.c" "${GRAMMAR}"
                RESULT_VARIABLE yacc_rc ERROR_QUIET)
if(NOT yacc_rc EQUAL 0)
  message(FATAL_ERROR "byacc failed on ${GRAMMAR}")
endif()
set(flags "")
if(NUMBERED)
  set(flags --numbered)
endif()
execute_process(COMMAND "${PYTHON}" "${GEN}" --yacc-output "${WORK}/${stem}.tab.c" --grammar "${GRAMMAR}"
                        --class C --value V --header h.h ${flags}
                        --out-cpp "${WORK}/${stem}.cpp" --out-decl "${WORK}/${stem}.inc"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(EXPECT STREQUAL "ok" AND NOT rc EQUAL 0)
  message(FATAL_ERROR "generator refused ${GRAMMAR}: ${err}")
endif()
if(EXPECT STREQUAL "fail")
  if(rc EQUAL 0)
    message(FATAL_ERROR "generator accepted ${GRAMMAR}")
  endif()
  string(FIND "${err}" "${MESSAGE}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "refusal of ${GRAMMAR} does not say '${MESSAGE}': ${err}")
  endif()
endif()
