# The lexer probes of the T-SQL family tests: the probe grammar joined with
# each language's token file, compiled into test_dialects_tsql.
foreach(zk7_probe tsql sybase)
  if(zk7_probe STREQUAL "tsql")
    set(zk7_probe_class TSqlLexerProbe)
  else()
    set(zk7_probe_class SybaseLexerProbe)
  endif()
  set(zk7_probe_joined ${CMAKE_BINARY_DIR}/grammar_work/${zk7_probe}_lexer_probe.y)
  set(zk7_probe_parts ${CMAKE_CURRENT_LIST_DIR}/${zk7_probe}_probe_head.y
      ${CMAKE_SOURCE_DIR}/src/dialects/tsql/${zk7_probe}_tokens.inc)
  add_custom_command(
    OUTPUT ${zk7_probe_joined}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/grammar_work
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
            ${zk7_probe_joined} --decl ${zk7_probe_parts} --rules
            --unnumbered ${CMAKE_CURRENT_LIST_DIR}/lexer_probe_rules.y
    DEPENDS ${zk7_probe_parts} ${CMAKE_CURRENT_LIST_DIR}/lexer_probe_rules.y
            ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
    VERBATIM)
  zk7_add_grammar(${zk7_probe}_lexer_probe ${zk7_probe_joined} CLASS ${zk7_probe_class} VALUE AnyParserValue
                  HEADER ${zk7_probe}_lexer_probe.h TARGET test_dialects_tsql)
endforeach()
target_include_directories(test_dialects_tsql PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The probes derive from engine classes, which are compiled without type information.
target_compile_options(test_dialects_tsql PRIVATE -fno-rtti)
