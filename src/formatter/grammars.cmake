# The formatter's template language grammar (TplCompParser).
zk7_add_grammar(tplcomp ${CMAKE_CURRENT_LIST_DIR}/tplcomp.y CLASS TplCompParser VALUE AnyParserValue
                HEADER formatter/tplcomp_parser.h)
