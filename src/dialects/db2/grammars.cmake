# Grammars of the DB2 family: one file per language, each included here.
include(${CMAKE_CURRENT_LIST_DIR}/udb_grammars.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/zos_grammars.cmake)
