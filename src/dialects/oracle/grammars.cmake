# Grammars of the Oracle family.
#
# The Oracle SQL and PL/SQL grammar is written in fragments so that rule
# ranges can be written side by side:
#   grammar/ora_head.y         prologue (%{ %}), %start, precedence, extra
#                              %token lines; no "%%"
#   ora_tokens.inc             the %token lines with the fixed terminal numbers
#   grammar/r<first>-<last>.y  the rules <first>..<last>, four digits each
#                              (r0000-0199.y, r0200-0399.y, ...), in rule
#                              order; every alternative carries its rule
#                              number as /*#N*/, checked by the generator
#   grammar/zz_standin.y       temporary rules for nonterminals whose range
#                              is not written yet (shrinks as ranges land)
# The build joins them in that order, with "%%" after the declarations, into
# one ora.y (in the build tree) and generates OraParser's tables from it. A
# fragment holds whole nonterminal groups as the rule order gives them; a
# nonterminal reopened later in the numbering is reopened in the fragment of
# that later rule. Rule ranges need not be multiples of 200, but must not
# overlap and must follow each other without gaps once written.
set(ZK7_ORA_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_ORA_RULE_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_ORA_GRAMMAR_DIR}/r[0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9].y)
list(SORT ZK7_ORA_RULE_FRAGMENTS)
set(ZK7_ORA_GRAMMAR_PARTS
    ${ZK7_ORA_GRAMMAR_DIR}/ora_head.y
    ${CMAKE_CURRENT_LIST_DIR}/ora_tokens.inc
    ${CMAKE_BINARY_DIR}/grammar_work/ora_sections.y
    ${ZK7_ORA_RULE_FRAGMENTS}
    ${ZK7_ORA_GRAMMAR_DIR}/zz_standin.y)
file(WRITE ${CMAKE_BINARY_DIR}/grammar_work/ora_sections.y "\n%%\n")
string(REPLACE ";" "|" ZK7_ORA_PARTS_ARG "${ZK7_ORA_GRAMMAR_PARTS}")
set(ZK7_ORA_JOINED ${CMAKE_BINARY_DIR}/grammar_work/ora.y)
add_custom_command(
  OUTPUT ${ZK7_ORA_JOINED}
  COMMAND ${CMAKE_COMMAND} -DOUT=${ZK7_ORA_JOINED} "-DPARTS=${ZK7_ORA_PARTS_ARG}"
          -P ${ZK7_ORA_GRAMMAR_DIR}/join.cmake
  DEPENDS ${ZK7_ORA_GRAMMAR_PARTS} ${ZK7_ORA_GRAMMAR_DIR}/join.cmake
  COMMENT "Joining the Oracle grammar fragments"
  VERBATIM)
zk7_add_grammar(ora ${ZK7_ORA_JOINED} CLASS OraParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_parser.h NUMBERED)

# Oracle statement splitter.
zk7_add_grammar(ora_separator ${CMAKE_CURRENT_LIST_DIR}/ora_separator.y CLASS OraSeparatorParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_separator_parser.h)
