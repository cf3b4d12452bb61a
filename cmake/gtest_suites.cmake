# zk7_gtest_suites(<target> [WORKING_DIRECTORY <dir>] [ENVIRONMENT <var=value>...]):
# registers one CTest case per GoogleTest suite of the program, run as
# `<program> --gtest_filter=<Suite>.*`. A process per suite instead of one per
# test: every process pays for the sanitizer runtime, the library's one-time
# tables and the leak check at its end, which cost far more than most tests.
# The suites are listed after each build of the program (POST_BUILD), as
# GoogleTest's own discovery does; a program not built yet shows as one
# failing "<target>:NOT_BUILT" case.
set(ZK7_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_list.cmake)

function(zk7_gtest_suites target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(cases ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  string(REPLACE ";" "\\;" env "${ARG_ENVIRONMENT}")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS ${cases}
    COMMAND ${CMAKE_COMMAND}
      -D "PROGRAM=$<TARGET_FILE:${target}>"
      -D "TARGET=${target}"
      -D "OUT=${cases}"
      -D "WORKDIR=${ARG_WORKING_DIRECTORY}"
      -D "ENV=${env}"
      -P ${ZK7_GTEST_SUITES_SCRIPT}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${cases}\")\n"
    "  include(\"${cases}\")\n"
    "else()\n"
    "  add_test(${target}:NOT_BUILT ${target}:NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
