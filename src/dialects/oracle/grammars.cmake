# Oracle statement splitter.
zk7_add_grammar(ora_separator ${CMAKE_CURRENT_LIST_DIR}/ora_separator.y CLASS OraSeparatorParser VALUE AnyParserValue
                HEADER dialects/oracle/ora_separator_parser.h)
