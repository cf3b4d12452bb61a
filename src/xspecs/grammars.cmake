# The catalogue language's grammar and the built-in catalogue table, both
# generated at build time.
zk7_add_grammar(xspecs ${CMAKE_CURRENT_LIST_DIR}/xspecs.y CLASS XSpecsParser VALUE YYPiSpecsToken
                HEADER xspecs/xspecs_parser.h)

file(GLOB ZK7_XSPECS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/catalogue/*.cat)
list(SORT ZK7_XSPECS_SOURCES)
# The generated part: a definition for every element of the name table that
# the hand-kept files leave out, from the handler rows and the writer's code.
set(ZK7_XSPECS_GENERATED ${CMAKE_BINARY_DIR}/generated/xspecs_generated.cat)
set(ZK7_XSPECS_DATA ${CMAKE_CURRENT_LIST_DIR}/catalogue/pi_names.txt
    ${CMAKE_CURRENT_LIST_DIR}/catalogue/handler_attributes.tsv
    ${CMAKE_CURRENT_LIST_DIR}/catalogue/examples.tsv
    ${CMAKE_CURRENT_LIST_DIR}/catalogue/examples_other.tsv)
# The parse-info writer's handler rows, implementation tables and routines
# (every source of the folder is read, so new rows join the catalogue).
set(ZK7_XSPECS_PI_DIR ${CMAKE_SOURCE_DIR}/src/parseinfo)
set(ZK7_XSPECS_CHUNK_PI ${ZK7_XSPECS_PI_DIR}/chunk_parseinfo.cpp)
file(GLOB ZK7_XSPECS_PI_SOURCES CONFIGURE_DEPENDS ${ZK7_XSPECS_PI_DIR}/*.cpp)
# The SQL*Plus grammar's command words and the keyword table's spellings name
# the per-command definitions.
file(GLOB ZK7_XSPECS_SQLPLUS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dialects/oracle/sqlplus_grammar/*.y)
list(APPEND ZK7_XSPECS_SQLPLUS_SOURCES ${CMAKE_SOURCE_DIR}/src/dialects/oracle/ora_sqlplus_keywords.cpp)
# The dialect grammars (byacc's output, made with each grammar's tables): which
# node kinds each can build under which, for the content models.
set(ZK7_XSPECS_GRAMMARS ORA=${CMAKE_BINARY_DIR}/grammar_work/ora/ora.tab.c
    ORA=${CMAKE_BINARY_DIR}/grammar_work/ora_sqlplus/ora_sqlplus.tab.c
    MYSQL=${CMAKE_BINARY_DIR}/grammar_work/mysql/mysql.tab.c
    PGSQL=${CMAKE_BINARY_DIR}/grammar_work/pg/pg.tab.c
    RMAN=${CMAKE_BINARY_DIR}/grammar_work/ora_rman/ora_rman.tab.c
    TNSNAMES=${CMAKE_BINARY_DIR}/grammar_work/oranames/oranames.tab.c
    NTZ=${CMAKE_BINARY_DIR}/grammar_work/netezza/netezza.tab.c
    UDB=${CMAKE_BINARY_DIR}/grammar_work/udb/udb.tab.c
    ZOS=${CMAKE_BINARY_DIR}/grammar_work/zos/zos.tab.c
    TSQL=${CMAKE_BINARY_DIR}/grammar_work/tsql/tsql.tab.c
    SYB=${CMAKE_BINARY_DIR}/grammar_work/sybase/sybase.tab.c)
# The headers whose macros the grammar reader follows through the grammars'
# includes.
file(GLOB_RECURSE ZK7_XSPECS_GRAMMAR_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/dialects/*.h
     ${CMAKE_SOURCE_DIR}/src/parser/*.h)
set(ZK7_XSPECS_GRAMMAR_TABLES ${CMAKE_BINARY_DIR}/generated/ora_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/ora_sqlplus_tables.cpp ${CMAKE_BINARY_DIR}/generated/mysql_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/pg_tables.cpp ${CMAKE_BINARY_DIR}/generated/ora_rman_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/oranames_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/netezza_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/udb_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/zos_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/tsql_tables.cpp
    ${CMAKE_BINARY_DIR}/generated/sybase_tables.cpp)
add_custom_command(
  OUTPUT ${ZK7_XSPECS_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_catalogue.py
          ${ZK7_XSPECS_GENERATED} ${ZK7_XSPECS_DATA} ${ZK7_XSPECS_PI_DIR} ${ZK7_XSPECS_CHUNK_PI}
          ${ZK7_XSPECS_GRAMMARS} ${ZK7_XSPECS_SOURCES}
  DEPENDS ${ZK7_XSPECS_SOURCES} ${ZK7_XSPECS_DATA} ${ZK7_XSPECS_PI_SOURCES} ${ZK7_XSPECS_CHUNK_PI}
          ${ZK7_XSPECS_GRAMMAR_TABLES} ${ZK7_XSPECS_GRAMMAR_HEADERS} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_catalogue.py
          ${CMAKE_SOURCE_DIR}/tools/xspecs/grammar_children.py ${CMAKE_SOURCE_DIR}/tools/grammar/glrgen.py
          ${CMAKE_SOURCE_DIR}/tools/grammar/grammar_reader.py
          ${CMAKE_SOURCE_DIR}/tools/xspecs/catalogue_docs.py ${ZK7_XSPECS_SQLPLUS_SOURCES}
  COMMENT "Generating the catalogue's element definitions"
  VERBATIM)
set(ZK7_XSPECS_TEXT ${CMAKE_BINARY_DIR}/generated/xmlspecs_text.cpp)
add_custom_command(
  OUTPUT ${ZK7_XSPECS_TEXT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_xmlspecs_text.py
          ${ZK7_XSPECS_TEXT} ${ZK7_XSPECS_SOURCES} ${ZK7_XSPECS_GENERATED}
  DEPENDS ${ZK7_XSPECS_SOURCES} ${ZK7_XSPECS_GENERATED} ${CMAKE_SOURCE_DIR}/tools/xspecs/gen_xmlspecs_text.py
  COMMENT "Generating the built-in catalogue table"
  VERBATIM)
set(ZK7_GENERATED_SOURCES ${ZK7_GENERATED_SOURCES} ${ZK7_XSPECS_TEXT} CACHE INTERNAL "")
