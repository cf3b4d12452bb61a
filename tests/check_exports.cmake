# Fails unless the library's dynamic symbol table defines only the entry points
# ZK7Proc8/16/32 and, with -DJAVA_NATIVES=<comma-separated names>, exactly
# those Java natives.
# Without JAVA_NATIVES no Java native may be exported (the i386 library).
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND nm -D --defined-only ${LIB}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "," ";" JAVA_NATIVES "${JAVA_NATIVES}")
string(REPLACE "\n" ";" lines "${out}")
set(found "")
foreach(line ${lines})
  if(line MATCHES "^[0-9a-fA-F]+ +([A-Za-z]) +([^ ]+)$")
    set(kind ${CMAKE_MATCH_1})
    set(sym ${CMAKE_MATCH_2})
    if(kind STREQUAL "A")
      continue()  # version-node markers
    endif()
    if(sym MATCHES "^(ZK7Proc8|ZK7Proc16|ZK7Proc32)$" OR (sym IN_LIST JAVA_NATIVES))
      list(APPEND found ${sym})
    else()
      message(FATAL_ERROR "unexpected exported symbol: ${sym}")
    endif()
  endif()
endforeach()
foreach(need ZK7Proc8 ZK7Proc16 ZK7Proc32 ${JAVA_NATIVES})
  if(NOT need IN_LIST found)
    message(FATAL_ERROR "missing exported symbol: ${need}")
  endif()
endforeach()
message(STATUS "exports: ${found}")
