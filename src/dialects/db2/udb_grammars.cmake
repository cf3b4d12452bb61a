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
