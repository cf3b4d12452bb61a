# Grammars of DB2 LUW (language 40): the statement splitter, written as
# udb_separator_head.y (prologue and start symbol), udb_separator_tokens.inc
# (the terminals with their fixed numbers) and udb_separator_rules.y (from
# "%%" on), joined into one file from which the splitter class's tables are
# generated.
set(ZK7_UDB_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/udb_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/udb_separator_tokens.inc)
zk7_join_grammar(ZK7_UDB_SEP_JOINED udb_separator DECLS ${ZK7_UDB_SEP_PARTS}
                 UNNUMBERED ${CMAKE_CURRENT_LIST_DIR}/udb_separator_rules.y
                 COMMENT "Joining the DB2 LUW splitter grammar")
zk7_add_grammar(udb_separator ${ZK7_UDB_SEP_JOINED} CLASS UdbSeparatorParser VALUE AnyParserValue
                HEADER dialects/db2/udb_separator_parser.h)

# The deep grammar is written in topic fragments under udb_grammar/:
# udb_head.y (prologue, %start), then the terminal declarations of
# udb_tokens.inc, then "%%" and the fragments g<nn>_<topic>.y in name order
# (rule numbers are fixed by the generator only).
set(ZK7_UDB_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/udb_grammar)
file(GLOB ZK7_UDB_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_UDB_GRAMMAR_DIR}/g[0-9][0-9]_*.y)
list(SORT ZK7_UDB_FRAGMENTS)
set(ZK7_UDB_DECLS ${ZK7_UDB_GRAMMAR_DIR}/udb_head.y ${CMAKE_CURRENT_LIST_DIR}/udb_tokens.inc)
zk7_join_grammar(ZK7_UDB_JOINED udb DECLS ${ZK7_UDB_DECLS}
                 UNNUMBERED ${ZK7_UDB_FRAGMENTS}
                 COMMENT "Joining the DB2 LUW grammar fragments")
# Actions build $$ in $1's own stack entry where that is the same as in a
# copy of it (see cmake/grammar.cmake): the action kit's readers and steps.
zk7_add_grammar(udb ${ZK7_UDB_JOINED} CLASS UdbParser VALUE AnyParserValue
                HEADER dialects/db2/udb_parser.h
                IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_ACTION_KIT_READERS} IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})

# The deep grammar's generated tables and actions are one large file of
# simple code: in the sanitizer builds of the test runs it is compiled at -O1,
# which builds in a fraction of the time; release builds keep their level.
if(ZK7_SANITIZE OR ZK7_TSAN)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/udb_tables.cpp PROPERTIES COMPILE_OPTIONS "-O1")
endif()
