# The XPath expression grammar: xpath.y gives XPathParser's tables.
zk7_add_grammar(xpath ${CMAKE_CURRENT_LIST_DIR}/xpath.y CLASS XPathParser VALUE AnyParserValue
                HEADER xpath/xpath_parser.h)
