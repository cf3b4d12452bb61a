# The chunk types each language's statement splitter can give, derived at
# build time from the splitters' grammars and classes
# (tools/grammar/chunktype_lists.py) for the per-language chunk-type lists.
#
# zk7_chunktype_lists(target) makes <build>/generated/chunktype_lists.inc a
# source of the target, regenerated whenever a splitter source changes.
function(zk7_chunktype_lists target)
  file(GLOB splitters CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dialects/*/*separator*
       ${CMAKE_SOURCE_DIR}/src/dialects/tsql/tsql_batch_splitter.h)
  set(out "${CMAKE_BINARY_DIR}/generated/chunktype_lists.inc")
  zk7_generate(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/grammar/chunktype_lists.py"
            --out "${out}" "${CMAKE_SOURCE_DIR}/src/dialects"
    DEPENDS ${splitters} "${CMAKE_SOURCE_DIR}/tools/grammar/chunktype_lists.py"
            "${CMAKE_SOURCE_DIR}/tools/grammar/grammar_reader.py"
    READS "${CMAKE_SOURCE_DIR}/src/dialects"
    COMMENT "Deriving the chunk types of the statement splitters")
  target_sources(${target} PRIVATE "${out}")
endfunction()
