# Grammars of the T-SQL family: the T-SQL and the Sybase batch splitters.
#
# Each splitter grammar is written as <name>_head.y (prologue and start
# symbol), <name>_tokens.inc (the terminals with their fixed numbers) and
# <name>_rules.y (from "%%" on); the build joins the three into one file and
# generates the splitter class's tables from it.
foreach(zk7_tsql_sep tsql_separator sybase_separator)
  if(zk7_tsql_sep STREQUAL "tsql_separator")
    set(zk7_tsql_class TSqlSeparatorParser)
  else()
    set(zk7_tsql_class SybaseSeparatorParser)
  endif()
  set(zk7_tsql_decls ${CMAKE_CURRENT_LIST_DIR}/${zk7_tsql_sep}_head.y
      ${CMAKE_CURRENT_LIST_DIR}/${zk7_tsql_sep}_tokens.inc)
  set(zk7_tsql_rules ${CMAKE_CURRENT_LIST_DIR}/${zk7_tsql_sep}_rules.y)
  zk7_join_grammar(zk7_tsql_joined ${zk7_tsql_sep} DECLS ${zk7_tsql_decls}
                   UNNUMBERED ${zk7_tsql_rules}
                   COMMENT "Joining the ${zk7_tsql_sep} grammar")
  zk7_add_grammar(${zk7_tsql_sep} ${zk7_tsql_joined} CLASS ${zk7_tsql_class} VALUE AnyParserValue
                  HEADER dialects/tsql/${zk7_tsql_sep}_parser.h)
endforeach()
