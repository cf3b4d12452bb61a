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

# The T-SQL deep grammar (Transact-SQL and Azure) is written in numbered
# fragments under grammar/: grammar/tsql_head.y (prologue, %start, the
# never-returned terminals), the terminal declarations of tsql_tokens.inc,
# then "%%" and the fragments r<first>-<last>.y in rule order, each
# alternative with its /*#N*/ number (checked by the generator); rule ranges
# nobody wrote yet are padded with rules that never reduce. The action helpers
# of each concern (tsql_<concern>_actions.cpp) join the library by the source
# glob of the top-level CMakeLists.
set(ZK7_TSQL_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
file(GLOB ZK7_TSQL_FRAGMENTS CONFIGURE_DEPENDS
     ${ZK7_TSQL_GRAMMAR_DIR}/r[0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9].y)
list(SORT ZK7_TSQL_FRAGMENTS)
set(ZK7_TSQL_DECLS ${ZK7_TSQL_GRAMMAR_DIR}/tsql_head.y ${CMAKE_CURRENT_LIST_DIR}/tsql_tokens.inc)
zk7_join_grammar(ZK7_TSQL_JOINED tsql DECLS ${ZK7_TSQL_DECLS}
                 RULES ${ZK7_TSQL_FRAGMENTS}
                 COMMENT "Joining the T-SQL grammar fragments")
# The action kit's node builder reads its values before it writes its target;
# the readers take their values by const reference (parser/grammar_actions.h).
set(ZK7_TSQL_READERS DollarName MESSAGE MESSAGE_FROM RESERVED_USE PREFIX_TEXT TEXT TEXT_PLUS ID IS_EMPTY
    UPPER_IS UPPER_IN HAS_VALUE_CI HAS_CHILD HAS_SUBCHILD HAS_CHILD_AT CHILD_COUNT)
zk7_add_grammar(tsql ${ZK7_TSQL_JOINED} CLASS TSqlParser VALUE AnyParserValue
                HEADER dialects/tsql/tsql_parser.h NUMBERED IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_TSQL_READERS}
                IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})
# The generated tables and actions are one large file of simple code:
# zk7_add_grammar compiles it at -O1 with line tables only in the sanitizer,
# thread-checker and fuzzing builds of the test runs.

# The Sybase deep grammar (language 50), a grammar of its own beside T-SQL's:
# sybase_grammar/sybase_head.y (prologue, %start, the never-returned
# terminals), the terminal declarations of sybase_tokens.inc, then "%%" and
# the fragments sybase_grammar/r<first>-<last>.y in rule order, each
# alternative with its /*#N*/ number; unwritten ranges are padded. The action helpers
# (sybase_<concern>_actions.cpp) join the library by the source glob; the
# tables compile at -O1 in the sanitizer builds (zk7_add_grammar).
set(ZK7_SYBASE_GRAMMAR_DIR ${CMAKE_CURRENT_LIST_DIR}/sybase_grammar)
file(GLOB ZK7_SYBASE_FRAGMENTS CONFIGURE_DEPENDS
     ${ZK7_SYBASE_GRAMMAR_DIR}/r[0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9].y)
list(SORT ZK7_SYBASE_FRAGMENTS)
set(ZK7_SYBASE_DECLS ${ZK7_SYBASE_GRAMMAR_DIR}/sybase_head.y ${CMAKE_CURRENT_LIST_DIR}/sybase_tokens.inc)
zk7_join_grammar(ZK7_SYBASE_JOINED sybase DECLS ${ZK7_SYBASE_DECLS}
                 RULES ${ZK7_SYBASE_FRAGMENTS}
                 COMMENT "Joining the Sybase grammar fragments")
zk7_add_grammar(sybase ${ZK7_SYBASE_JOINED} CLASS SybaseParser VALUE AnyParserValue
                HEADER dialects/tsql/sybase_parser.h NUMBERED IN_PLACE_BUILDER BUILD
                IN_PLACE_READERS ${ZK7_TSQL_READERS}
                IN_PLACE_STEPS ${ZK7_ACTION_KIT_STEPS}
                IN_PLACE_NODE_STEPS ${ZK7_ACTION_KIT_NODE_STEPS})
