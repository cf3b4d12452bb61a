# The common-parser tests derive from library classes built without type
# information, so they are compiled without it too; their query grammar
# goes through the grammar toolchain.
if(TARGET test_parser)
  target_compile_options(test_parser PRIVATE -fno-rtti)
  target_include_directories(test_parser PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  if(COMMAND zk7_add_grammar)
    zk7_add_grammar(test_anyparser_complete anyparser_complete.y CLASS CompleteParser VALUE AnyParserValue
                    HEADER anyparser_complete_parser.h TARGET test_parser)
  endif()
endif()
