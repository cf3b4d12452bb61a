# Grammars of the Netezza dialect.
#
# The statement splitter: declarations, terminals, rules.
set(ZK7_NZ_SEP_JOINED ${CMAKE_BINARY_DIR}/grammar_work/netezza_separator.y)
set(ZK7_NZ_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_tokens.inc)
add_custom_command(
  OUTPUT ${ZK7_NZ_SEP_JOINED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/grammar_work
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
          ${ZK7_NZ_SEP_JOINED} --decl ${ZK7_NZ_SEP_PARTS} --rules
          --unnumbered ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_rules.y
  DEPENDS ${ZK7_NZ_SEP_PARTS} ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_rules.y
          ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
  COMMENT "Joining the Netezza splitter grammar"
  VERBATIM)
zk7_add_grammar(netezza_separator ${ZK7_NZ_SEP_JOINED} CLASS NetezzaSeparatorParser VALUE AnyParserValue
                HEADER dialects/netezza/netezza_separator_parser.h)
