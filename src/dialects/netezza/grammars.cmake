# Grammars of the Netezza dialect.
#
# The statement splitter: declarations, terminals, rules.
set(ZK7_NZ_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_tokens.inc)
zk7_join_grammar(ZK7_NZ_SEP_JOINED netezza_separator DECLS ${ZK7_NZ_SEP_PARTS}
                 UNNUMBERED ${CMAKE_CURRENT_LIST_DIR}/netezza_separator_rules.y
                 COMMENT "Joining the Netezza splitter grammar")
zk7_add_grammar(netezza_separator ${ZK7_NZ_SEP_JOINED} CLASS NetezzaSeparatorParser VALUE AnyParserValue
                HEADER dialects/netezza/netezza_separator_parser.h)

# The deep grammar is written in topic fragments under grammar/:
# netezza_head.y (prologue, %start), then the terminal declarations of
# netezza_tokens.inc, then "%%" and the fragments g<nn>_<topic>.y in name
# order (rule numbers are fixed by the generator only).
set(ZK7_NZ_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_NZ_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_NZ_GRAMMAR_DIR}/g[0-9][0-9]_*.y)
list(SORT ZK7_NZ_FRAGMENTS)
set(ZK7_NZ_DECLS ${ZK7_NZ_GRAMMAR_DIR}/netezza_head.y ${CMAKE_CURRENT_LIST_DIR}/netezza_tokens.inc)
zk7_join_grammar(ZK7_NZ_JOINED netezza DECLS ${ZK7_NZ_DECLS}
                 UNNUMBERED ${ZK7_NZ_FRAGMENTS}
                 COMMENT "Joining the Netezza grammar fragments")
# Actions build $$ in $1's own stack entry where that is the same as in a
# copy of it (see cmake/grammar.cmake): the action kit's readers and steps,
# and those of netezza_expr_actions.h (NZ_CAT only sets a category, through
# the node; NZ_WRAP_EXPR is WRAP followed by NZ_CAT; NZ_NAME_CHECK only reads
# its name). An expression node built in $$ is BUILD($$, RPN_Expr, ...) and
# then NZ_CAT($$, ...), the builder's form.
set(ZK7_NZ_READERS ${ZK7_ACTION_KIT_READERS} NZ_NAME_CHECK)
set(ZK7_NZ_STEPS ${ZK7_ACTION_KIT_STEPS} NZ_CAT NZ_WRAP_EXPR)
zk7_add_grammar(netezza ${ZK7_NZ_JOINED} CLASS NetezzaParser VALUE AnyParserValue
                HEADER dialects/netezza/netezza_parser.h
                IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_NZ_READERS} IN_PLACE_STEPS ${ZK7_NZ_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS} NZ_CAT)

# The deep grammar's generated tables and actions are one large file of
# simple code: in the sanitizer builds of the test runs it is compiled at -O1,
# which builds in a fraction of the time; release builds keep their level.
if(ZK7_SANITIZE OR ZK7_TSAN)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/netezza_tables.cpp PROPERTIES COMPILE_OPTIONS "-O1")
endif()
