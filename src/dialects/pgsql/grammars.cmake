# Grammars of the PostgreSQL dialect.
#
# The deep grammar is written in topic fragments under grammar/: pg_head.y
# (prologue, %start, precedence), then the terminal declarations of
# pg_tokens.inc, then "%%" and the fragments g<nn>_<topic>.y in name order
# (rule numbers are fixed by the generator only; see
# tools/grammar/join_fragments.py).
set(ZK7_PG_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_PG_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_PG_GRAMMAR_DIR}/g[0-9][0-9]_*.y)
list(SORT ZK7_PG_FRAGMENTS)
set(ZK7_PG_DECLS ${ZK7_PG_GRAMMAR_DIR}/pg_head.y ${CMAKE_CURRENT_LIST_DIR}/pg_tokens.inc)
zk7_join_grammar(ZK7_PG_JOINED pg DECLS ${ZK7_PG_DECLS}
                 UNNUMBERED ${ZK7_PG_FRAGMENTS}
                 COMMENT "Joining the PostgreSQL grammar fragments")
# Actions build $$ in $1's own stack entry where that is the same as in a
# copy of it (see cmake/grammar.cmake): the action kit's readers and steps,
# and those of pg_actions.h (PG_CAT only sets a category, through the node).
set(ZK7_PG_READERS DollarName MESSAGE MESSAGE_FROM RESERVED_USE PREFIX_TEXT TEXT TEXT_PLUS ID IS_EMPTY
    UPPER_IS UPPER_IN HAS_VALUE_CI HAS_CHILD HAS_SUBCHILD HAS_CHILD_AT CHILD_COUNT CAT_CODE VALUES_QUERY
    NAME_CHECK PG_REJECT)
set(ZK7_PG_STEPS ${ZK7_ACTION_KIT_STEPS} PG_CAT DROP_CAT MAKE_GROUP TYPE_NAME STAR_ARGUMENT STAR_NAME
    QUERY_WRAP QUERY_TAIL PL_QUERY_FORM GRANT_KIND)
zk7_add_grammar(pg ${ZK7_PG_JOINED} CLASS PgSqlParser VALUE AnyParserValue
                HEADER dialects/pgsql/pg_parser.h IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_PG_READERS} IN_PLACE_STEPS ${ZK7_PG_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS} PG_CAT)

# The statement splitter: declarations, terminals, rules.
set(ZK7_PG_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/pg_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/pg_separator_tokens.inc)
zk7_join_grammar(ZK7_PG_SEP_JOINED pg_separator DECLS ${ZK7_PG_SEP_PARTS}
                 UNNUMBERED ${CMAKE_CURRENT_LIST_DIR}/pg_separator_rules.y
                 COMMENT "Joining the PostgreSQL splitter grammar")
zk7_add_grammar(pg_separator ${ZK7_PG_SEP_JOINED} CLASS PgSqlSeparatorParser VALUE AnyParserValue
                HEADER dialects/pgsql/pg_separator_parser.h)

# The deep grammar's generated tables and actions are one large file of
# simple code: in the sanitizer builds of the test runs it is compiled at -O1,
# which builds in a fraction of the time; release builds keep their level.
if(ZK7_SANITIZE OR ZK7_TSAN)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/pg_tables.cpp PROPERTIES COMPILE_OPTIONS "-O1")
endif()
