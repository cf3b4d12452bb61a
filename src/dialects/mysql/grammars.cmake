# Grammars of the MySQL family.
#
# The splitter grammar is written as mysql_separator_head.y (prologue and
# start symbol), mysql_separator_tokens.inc (the terminals with their fixed
# numbers) and mysql_separator_rules.y (from "%%" on); the build joins the
# three into one file and generates MySqlSeparatorParser's tables from it.
set(ZK7_MYSQL_SEP_DECLS ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_tokens.inc)
set(ZK7_MYSQL_SEP_RULES ${CMAKE_CURRENT_LIST_DIR}/mysql_separator_rules.y)
zk7_join_grammar(ZK7_MYSQL_SEP_JOINED mysql_separator DECLS ${ZK7_MYSQL_SEP_DECLS}
                 UNNUMBERED ${ZK7_MYSQL_SEP_RULES}
                 COMMENT "Joining the MySQL splitter grammar")
zk7_add_grammar(mysql_separator ${ZK7_MYSQL_SEP_JOINED} CLASS MySqlSeparatorParser VALUE AnyParserValue
                HEADER dialects/mysql/mysql_separator_parser.h)

# The deep grammar, in fragments: grammar/mysql_head.y (prologue, start
# symbol), mysql_tokens.inc (terminals), then the rule fragments
# grammar/h_<nn>_<topic>.y in name order, whose rule numbers only the
# generator fixes (tools/grammar/join_fragments.py).
set(ZK7_MYSQL_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_MYSQL_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_MYSQL_GRAMMAR_DIR}/h_*.y)
list(SORT ZK7_MYSQL_FRAGMENTS)
set(ZK7_MYSQL_DECLS ${ZK7_MYSQL_GRAMMAR_DIR}/mysql_head.y ${CMAKE_CURRENT_LIST_DIR}/mysql_tokens.inc)
zk7_join_grammar(ZK7_MYSQL_JOINED mysql DECLS ${ZK7_MYSQL_DECLS}
                 UNNUMBERED ${ZK7_MYSQL_FRAGMENTS}
                 COMMENT "Joining the MySQL grammar fragments")
# Actions build $$ in $1's own stack entry where that is the same as in a
# copy of it (see cmake/grammar.cmake): the action kit's readers and steps.
zk7_add_grammar(mysql ${ZK7_MYSQL_JOINED} CLASS MySqlParser VALUE AnyParserValue
                HEADER dialects/mysql/mysql_parser.h
                IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_ACTION_KIT_READERS} IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})
