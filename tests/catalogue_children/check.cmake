# Runs tools/xspecs/grammar_children.py on byacc's output of a fixture
# grammar (-DTREE=readable or unreadable), its includes read from the tree's
# src/. The readable tree must give exactly the children its macros build (a
# variadic macro reached through a parser header's include, a macro of the
# grammar's prologue, a question mark in a message text that is no
# condition); the unreadable one must be refused with a message for each
# macro call it cannot read.
set(out "${WORK}/catalogue_children_${TREE}.tab.c")
execute_process(COMMAND "${BYACC}" -B -o "${out}" "${FIXTURES}/${TREE}/grammar.y"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE stderr)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "byacc failed on the fixture (${rc}): ${stderr}")
endif()
execute_process(COMMAND "${PYTHON}" "${READER}" --src "${FIXTURES}/${TREE}/src" "${out}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(TREE STREQUAL "readable")
  set(expected "RPN_Chunk: RPN_Stmt\nRPN_DataType: RPN_QName\nRPN_Identifier:\nRPN_QName: RPN_Identifier\n"
               "RPN_Stmt: RPN_DataType\nroots: RPN_Chunk\n")
  string(CONCAT expected ${expected})
  if(NOT rc EQUAL 0 OR NOT stdout STREQUAL expected)
    message(FATAL_ERROR "reader failed (${rc}) or read other children:\n${stdout}${stderr}\nexpected:\n${expected}")
  endif()
else()
  if(rc EQUAL 0)
    message(FATAL_ERROR "the reader accepted macro calls it cannot read:\n${stdout}")
  endif()
  set(where "catalogue_children_unreadable.tab.c, rule type: ")
  foreach(text "macro TYPE_OF cannot be expanded \\(0 arguments for the parameters \\(target, \\.\\.\\.\\)\\)"
               "macro NAMED cannot be expanded \\(stringizes or pastes its arguments\\)"
               "macro STMT cannot be expanded \\(2 arguments for the parameters \\(v\\)\\)"
               "JOIN_WORDS\\(yyvsp\\[-1\\], yyvsp\\[-1\\], yyvsp\\[0\\]\\) is a macro defined in no header read")
    if(NOT stderr MATCHES "${where}${text}")
      message(FATAL_ERROR "expected a message matching ${where}${text}, got:\n${stderr}")
    endif()
  endforeach()
endif()
