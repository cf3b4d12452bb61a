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
zk7_add_grammar(pg ${ZK7_PG_JOINED} CLASS PgSqlParser VALUE AnyParserValue
                HEADER dialects/pgsql/pg_parser.h)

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
