# The DB2 for z/OS statement splitter grammar: zos_separator_head.y
# (prologue and start symbol), zos_separator_tokens.inc (the terminals with
# their fixed numbers) and zos_separator_rules.y (from "%%" on), joined into
# one file from which the build generates zOSSeparatorParser's tables.
include_guard(GLOBAL)
set(ZK7_ZOS_SEP_PARTS ${CMAKE_CURRENT_LIST_DIR}/zos_separator_head.y
    ${CMAKE_CURRENT_LIST_DIR}/zos_separator_tokens.inc)
zk7_join_grammar(ZK7_ZOS_SEP_JOINED zos_separator DECLS ${ZK7_ZOS_SEP_PARTS}
                 UNNUMBERED ${CMAKE_CURRENT_LIST_DIR}/zos_separator_rules.y
                 COMMENT "Joining the DB2 for z/OS splitter grammar")
zk7_add_grammar(zos_separator ${ZK7_ZOS_SEP_JOINED} CLASS zOSSeparatorParser VALUE AnyParserValue
                HEADER dialects/db2/zos_separator_parser.h)

# The deep grammar is written in topic fragments under zos_grammar/:
# zos_head.y (prologue, %start), then the terminal declarations of
# zos_tokens.inc, then "%%" and the fragments g<nn>_<topic>.y in name order
# (rule numbers are fixed by the generator only).
set(ZK7_ZOS_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/zos_grammar)
file(GLOB ZK7_ZOS_FRAGMENTS CONFIGURE_DEPENDS ${ZK7_ZOS_GRAMMAR_DIR}/g[0-9][0-9]_*.y)
list(SORT ZK7_ZOS_FRAGMENTS)
set(ZK7_ZOS_DECLS ${ZK7_ZOS_GRAMMAR_DIR}/zos_head.y ${ZK7_ZOS_GRAMMAR_DIR}/zos_tokens.inc)
zk7_join_grammar(ZK7_ZOS_JOINED zos DECLS ${ZK7_ZOS_DECLS}
                 UNNUMBERED ${ZK7_ZOS_FRAGMENTS}
                 COMMENT "Joining the DB2 for z/OS grammar fragments")
# Actions build $$ in $1's own stack entry where that is the same as in a
# copy of it (see cmake/grammar.cmake): the action kit's readers and steps.
zk7_add_grammar(zos ${ZK7_ZOS_JOINED} CLASS zOSParser VALUE AnyParserValue
                HEADER dialects/db2/zos_parser.h
                IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_ACTION_KIT_READERS} IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})

# The deep grammar's generated tables and actions are one large file of
# simple code: in the sanitizer builds of the test runs it is compiled at -O1;
# release builds keep their level.
if(ZK7_SANITIZE OR ZK7_TSAN)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/zos_tables.cpp PROPERTIES COMPILE_OPTIONS "-O1")
endif()
