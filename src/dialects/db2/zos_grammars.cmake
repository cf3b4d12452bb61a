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
