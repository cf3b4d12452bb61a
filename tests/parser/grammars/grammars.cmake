# Grammars of the engine tests, compiled into test_parser.
zk7_add_grammar(test_calc calc.y CLASS CalcParser VALUE TestValue HEADER calc_parser.h
                NUMBERED TARGET test_parser)
zk7_add_grammar(test_fork fork.y CLASS ForkParser VALUE TestValue HEADER fork_parser.h
                TARGET test_parser)
zk7_add_grammar(test_deep deep.y CLASS DeepParser VALUE TestValue HEADER deep_parser.h
                TARGET test_parser)
zk7_add_grammar(test_inplace inplace.y CLASS InPlaceParser VALUE TestValue HEADER inplace_parser.h
                NUMBERED TARGET test_parser IN_PLACE_BUILDER SUM IN_PLACE_READERS Num
                IN_PLACE_STEPS BUMP IN_PLACE_NODE_STEPS NOTE)
zk7_add_grammar(test_chain chain.y CLASS ChainParser VALUE TestValue HEADER chain_parser.h
                TARGET test_parser)
target_include_directories(test_parser PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The tests derive from engine classes, which are compiled without type information.
target_compile_options(test_parser PRIVATE -fno-rtti)

# The generator refuses rule numbers that differ from the grammar's numbering
# and actions in the middle of a rule.
function(zk7_toolchain_check name grammar expect numbered text)
  add_test(NAME grammar_toolchain_${name}
    COMMAND ${CMAKE_COMMAND} -DBYACC=${ZK7_BYACC} -DPYTHON=${Python3_EXECUTABLE}
            -DGEN=${CMAKE_SOURCE_DIR}/tools/grammar/glrgen.py -DGRAMMAR=${grammar}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/toolchain_check -DEXPECT=${expect}
            -DNUMBERED=${numbered} "-DMESSAGE=${text}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_toolchain.cmake)
endfunction()
zk7_toolchain_check(refuses_wrong_rule_number ${CMAKE_CURRENT_LIST_DIR}/refused/wrong_number.y
                    fail 1 "/*#7*/ stands before rule 3")
zk7_toolchain_check(refuses_mid_rule_action ${CMAKE_CURRENT_LIST_DIR}/refused/mid_rule.y
                    fail 0 "mid-rule action")
zk7_toolchain_check(accepts_numbered_grammar ${CMAKE_CURRENT_LIST_DIR}/calc.y ok 1 "")
# A conflict where the autocompletion looks for its next token.
zk7_add_grammar(test_autoconflict autoconflict.y CLASS AutoConflictParser VALUE AnyParserValue
                HEADER autoconflict_parser.h TARGET test_parser)
