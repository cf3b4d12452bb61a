# Runs tools/analysis/shape_kinds.py on a fixture tree (-DTREE=readable or
# unreadable): the readable tree must give the kinds and children its macros
# build (a variadic macro reached through a grammar head's include, a message
# text with commas passed down through a macro); the unreadable one must stop
# with a message for each building step it cannot account for.
set(out "${WORK}/shape_kinds_${TREE}.inc")
file(REMOVE "${out}")
execute_process(COMMAND "${PYTHON}" "${GENERATOR}" --out "${out}" "${FIXTURES}/${TREE}/dialects"
                RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(TREE STREQUAL "readable")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generator failed (${rc}): ${stderr}")
  endif()
  file(READ "${out}" table)
  foreach(line "ZK7_SHAPE_KIND(RPN_Identifier, 120)" "ZK7_SHAPE_CHILD(RPN_QName, 120, RPN_Identifier)"
               "ZK7_SHAPE_CHILD(RPN_DataType, 120, RPN_QName)")
    string(FIND "${table}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing from the table: ${line}\n${table}")
    endif()
  endforeach()
else()
  if(rc EQUAL 0 OR EXISTS "${out}")
    message(FATAL_ERROR "the generator accepted building steps it cannot read:\n${stderr}")
  endif()
  foreach(text "rule type: macro TWO_WORDS cannot be expanded \\(4 arguments for the parameters \\(target, first, second\\)\\)"
               "rule type: JOIN_WORDS\\(\\$1, \\$1, \\$2\\) is a macro defined in no header the generator reads"
               "rule type: BUILD\\(\\$\\$, kind_of\\(\\$1\\), \\$1\\): the kind built is not known"
               "3 building step\\(s\\) of the grammar actions whose node kinds cannot be determined")
    if(NOT stderr MATCHES "${text}")
      message(FATAL_ERROR "expected a message matching ${text}, got:\n${stderr}")
    endif()
  endforeach()
endif()
