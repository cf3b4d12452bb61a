# Runs byacc -B for one grammar (cmake -DBYACC=... -DOUT=... -DGRAMMAR=...
# -DLOG=... -P run_byacc.cmake). The grammars are GLR grammars: their
# shift/reduce and reduce/reduce conflicts are expected (the parser forks on
# them), so byacc's conflict report goes to LOG, not to the terminal. When
# byacc fails, its report is shown and the build stops.
execute_process(COMMAND "${BYACC}" -B -o "${OUT}" "${GRAMMAR}"
                RESULT_VARIABLE rc OUTPUT_FILE "${LOG}" ERROR_FILE "${LOG}")
if(NOT rc EQUAL 0)
  file(READ "${LOG}" report)
  message(FATAL_ERROR "byacc failed on ${GRAMMAR}:\n${report}")
endif()
