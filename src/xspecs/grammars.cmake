# The catalogue language's grammar and the built-in catalogue table, both
# generated at build time.
zk7_add_grammar(xspecs ${CMAKE_CURRENT_LIST_DIR}/xspecs.y CLASS XSpecsParser VALUE YYPiSpecsToken
                HEADER xspecs/xspecs_parser.h)

file(GLOB ZK7_XSPECS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/catalogue/*.cat)
list(SORT ZK7_XSPECS_SOURCES)
set(ZK7_XSPECS_TEXT ${CMAKE_BINARY_DIR}/generated/xmlspecs_text.cpp)
add_custom_command(
  OUTPUT ${ZK7_XSPECS_TEXT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_xmlspecs_text.py
          ${ZK7_XSPECS_TEXT} ${ZK7_XSPECS_SOURCES}
  DEPENDS ${ZK7_XSPECS_SOURCES} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_xmlspecs_text.py
  COMMENT "Generating the built-in catalogue table"
  VERBATIM)
set(ZK7_GENERATED_SOURCES ${ZK7_GENERATED_SOURCES} ${ZK7_XSPECS_TEXT} CACHE INTERNAL "")
