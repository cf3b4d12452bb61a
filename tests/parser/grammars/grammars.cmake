# Grammars of the engine tests, compiled into test_parser.
zk7_add_grammar(test_calc calc.y CLASS CalcParser VALUE TestValue HEADER calc_parser.h
                NUMBERED TARGET test_parser)
zk7_add_grammar(test_fork fork.y CLASS ForkParser VALUE TestValue HEADER fork_parser.h
                TARGET test_parser)
zk7_add_grammar(test_deep deep.y CLASS DeepParser VALUE TestValue HEADER deep_parser.h
                TARGET test_parser)
target_include_directories(test_parser PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The tests derive from engine classes, which are compiled without type information.
target_compile_options(test_parser PRIVATE -fno-rtti)
