# The node kinds each dialect family's grammars build and the child node kinds
# they can receive, derived at build time
# for the parse-tree shape checker (tools/analysis/shape_kinds.py).
#
# zk7_shape_kinds(target) makes <build>/generated/shape_kinds.inc a source of
# the target, regenerated whenever a dialect grammar or source changes.
function(zk7_shape_kinds target)
  file(GLOB_RECURSE grammars CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dialects/*.y
       ${CMAKE_SOURCE_DIR}/src/dialects/*.cpp ${CMAKE_SOURCE_DIR}/src/dialects/*.h
       ${CMAKE_SOURCE_DIR}/src/parser/grammar_actions.* ${CMAKE_SOURCE_DIR}/src/parser/*.h)
  set(out "${CMAKE_BINARY_DIR}/generated/shape_kinds.inc")
  zk7_generate(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/analysis/shape_kinds.py"
            --out "${out}" "${CMAKE_SOURCE_DIR}/src/dialects"
    DEPENDS ${grammars} "${CMAKE_SOURCE_DIR}/tools/analysis/shape_kinds.py"
            "${CMAKE_SOURCE_DIR}/tools/grammar/grammar_reader.py"
    # It follows the dialect sources' includes: its cached outputs are keyed
    # by every source file.
    READS "${CMAKE_SOURCE_DIR}/src"
    COMMENT "Deriving the node kinds and children of the dialect grammars")
  target_sources(${target} PRIVATE "${out}")
endfunction()
