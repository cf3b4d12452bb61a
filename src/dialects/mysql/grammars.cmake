# Grammars of the MySQL family.
#
# The splitter grammar is written as mysql_separator_head.y (prologue and
# start symbol), mysql_separator_tokens.inc (the terminals with their fixed
# numbers) and mysql_separator_rules.y (from "%%" on); the build joins the
# three into one file and generates MySqlSeparatorParser's tables from it.
set(ZK7_MYSQL_SEP_DECLS ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_tokens.inc)
set(ZK7_MYSQL_SEP_RULES ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_rules.y)
set(ZK7_MYSQL_SEP_JOINED ${CMAKE_BINARY_DIR}/grammar_work/mysql_separator.y)
add_custom_command(
  OUTPUT ${ZK7_MYSQL_SEP_JOINED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/grammar_work
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
          ${ZK7_MYSQL_SEP_JOINED} --decl ${ZK7_MYSQL_SEP_DECLS} --rules --unnumbered ${ZK7_MYSQL_SEP_RULES}
  DEPENDS ${ZK7_MYSQL_SEP_DECLS} ${ZK7_MYSQL_SEP_RULES} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
  COMMENT "Joining the MySQL splitter grammar"
  VERBATIM)
zk7_add_grammar(mysql_separator ${ZK7_MYSQL_SEP_JOINED} CLASS MySqlSeparatorParser VALUE AnyParserValue
                HEADER dialects/mysql/mysql_separator_parser.h)

# The deep grammar, in fragments: grammar/mysql_head.y (prologue, start
# symbol), mysql_tokens.inc (terminals), then the rule fragments
# grammar/h_<nn>_<topic>.y in name order, whose rule numbers only the
# generator fixes (tools/grammar/join_fragments.py).
set(ZK7_MYSQL_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_MYSQL_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_MYSQL_GRAMMAR_DIR}/h_*.y)
list(SORT ZK7_MYSQL_FRAGMENTS)
set(ZK7_MYSQL_JOINED ${CMAKE_BINARY_DIR}/grammar_work/mysql.y)
set(ZK7_MYSQL_DECLS ${ZK7_MYSQL_GRAMMAR_DIR}/mysql_head.y ${CMAKE_CURRENT_LIST_DIR}/mysql_tokens.inc)
add_custom_command(
  OUTPUT ${ZK7_MYSQL_JOINED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/grammar_work
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
          ${ZK7_MYSQL_JOINED} --decl ${ZK7_MYSQL_DECLS} --rules --unnumbered ${ZK7_MYSQL_FRAGMENTS}
  DEPENDS ${ZK7_MYSQL_DECLS} ${ZK7_MYSQL_FRAGMENTS}
          ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
  COMMENT "Joining the MySQL grammar fragments"
  VERBATIM)
zk7_add_grammar(mysql ${ZK7_MYSQL_JOINED} CLASS MySqlParser VALUE AnyParserValue
                HEADER dialects/mysql/mysql_parser.h)
