# Grammar toolchain: yacc files become generated table and action sources.
#
# zk7_add_grammar(<name> <file.y> CLASS <class> VALUE <value type> HEADER <header>
#                 [NUMBERED] [TARGET <target>] [NAMESPACE <namespace>]
#                 [IN_PLACE_BUILDER <macro>] [IN_PLACE_READERS <names>...]
#                 [IN_PLACE_STEPS <names>...] [IN_PLACE_NODE_STEPS <names>...])
# runs `byacc -B` on the grammar (its conflict report goes to
# <build>/grammar_work/<name>/byacc.log) and tools/grammar/glrgen.py on its output,
# giving <build>/generated/<name>_tables.cpp (tables and actions) and
# <build>/generated/<name>_decl.inc (member declarations the class header
# includes inside the class body). Without TARGET the sources join the
# library (zk7_generated_sources); with TARGET they go to that target.
# NUMBERED checks every /*#N*/ rule-number comment against the generated numbers.
# IN_PLACE_BUILDER names the grammar's node-building macro, whose call with $$
# first reads every value before it writes $$, IN_PLACE_READERS the routines and
# macros that only read the values passed to them (see glrgen.py, in_place),
# IN_PLACE_STEPS the macros that never leave the action nor touch $$, so that
# `WRAP($1, K); $$ = $1;` builds in place too (glrgen.py, in_place_steps);
# ZK7_ACTION_KIT_STEPS lists those of the shared action kit, and
# ZK7_ACTION_KIT_READERS its readers.
# IN_PLACE_NODE_STEPS the steps that change their first value only through
# the node and token it points to and only read the others, so that an
# action naming no $$, as `APPEND($1, $2, $3);`, builds in place too
# (glrgen.py, in_place_untouched); ZK7_ACTION_KIT_NODE_STEPS lists those of
# the shared action kit.
# zk7_generated_sources(target) attaches every grammar registered so far.
# zk7_join_grammar(<out_var> <name> DECLS <files>... [RULES <files>...]
#                  [UNNUMBERED <files>...] [STANDINS <files>...] COMMENT <text>)
# joins a grammar's declaration files and its rule fragments (RULES with
# /*#N*/ numbers, UNNUMBERED without) into <build>/grammar_work/<name>.y with
# tools/grammar/join_fragments.py and sets <out_var> to that file. STANDINS
# files hold temporary rules, each kept only while no fragment defines its
# nonterminal.
set(ZK7_GENERATED_SOURCES "" CACHE INTERNAL "")
# The macros of parser/grammar_actions.h that change only their values: no
# return, break or message with a result, no use of $$.
set(ZK7_ACTION_KIT_STEPS WRAP BUILD APPEND ADD_BEFORE RENAME RENAME_KEYWORDS USEQ USEQ_DOMAIN CAT NODE_CAT
    CONSTRAINT_CAT DATATYPE_CAT EXPR_CAT REFACTION_CAT CHECK_EVENT SUPPORTED SUPPORTED_RANGE UNDOCUMENTED
    UNDOCUMENTED_RANGE DEPRECATED VERSION)
set(ZK7_ACTION_KIT_READERS DollarName MESSAGE MESSAGE_FROM RESERVED_USE PREFIX_TEXT TEXT TEXT_PLUS ID IS_EMPTY
    UPPER_IS UPPER_IN HAS_VALUE_CI HAS_CHILD HAS_SUBCHILD HAS_CHILD_AT CHILD_COUNT)
set(ZK7_ACTION_KIT_NODE_STEPS APPEND ADD_BEFORE RENAME RENAME_KEYWORDS USEQ USEQ_DOMAIN CAT NODE_CAT CONSTRAINT_CAT
    DATATYPE_CAT EXPR_CAT REFACTION_CAT CHECK_EVENT SUPPORTED SUPPORTED_RANGE UNDOCUMENTED UNDOCUMENTED_RANGE
    DEPRECATED VERSION)
find_program(ZK7_BYACC byacc)
find_package(Python3 COMPONENTS Interpreter)

function(zk7_generated_sources target)
  if(ZK7_GENERATED_SOURCES)
    target_sources(${target} PRIVATE ${ZK7_GENERATED_SOURCES})
  endif()
endfunction()

function(zk7_join_grammar out_var name)
  cmake_parse_arguments(J "" "COMMENT" "DECLS;RULES;UNNUMBERED;STANDINS" ${ARGN})
  set(joined ${CMAKE_BINARY_DIR}/grammar_work/${name}.y)
  set(unnumbered "")
  if(J_UNNUMBERED)
    set(unnumbered --unnumbered ${J_UNNUMBERED})
  endif()
  set(standins "")
  if(J_STANDINS)
    set(standins --standins ${J_STANDINS})
  endif()
  add_custom_command(
    OUTPUT ${joined}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/grammar_work
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
            ${joined} --decl ${J_DECLS} --rules ${J_RULES} ${unnumbered} ${standins}
    DEPENDS ${J_DECLS} ${J_RULES} ${J_UNNUMBERED} ${J_STANDINS} ${CMAKE_SOURCE_DIR}/tools/grammar/join_fragments.py
    COMMENT "${J_COMMENT}"
    VERBATIM)
  set(${out_var} ${joined} PARENT_SCOPE)
endfunction()

function(zk7_add_grammar name yfile)
  cmake_parse_arguments(G "NUMBERED" "CLASS;VALUE;HEADER;TARGET;NAMESPACE;IN_PLACE_BUILDER" "IN_PLACE_READERS;IN_PLACE_STEPS;IN_PLACE_NODE_STEPS" ${ARGN})
  if(NOT G_CLASS OR NOT G_VALUE OR NOT G_HEADER)
    message(FATAL_ERROR "zk7_add_grammar(${name}): CLASS, VALUE and HEADER are required")
  endif()
  if(NOT ZK7_BYACC)
    message(FATAL_ERROR "byacc not found: the grammars need Berkeley yacc (package byacc)")
  endif()
  if(NOT G_NAMESPACE)
    set(G_NAMESPACE ZK7NS)
  endif()
  get_filename_component(yabs "${yfile}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_LIST_DIR}")
  set(outdir "${CMAKE_BINARY_DIR}/generated")
  set(work "${CMAKE_BINARY_DIR}/grammar_work/${name}")
  set(cpp "${outdir}/${name}_tables.cpp")
  set(decl "${outdir}/${name}_decl.inc")
  set(numbered "")
  if(G_NUMBERED)
    set(numbered "--numbered")
  endif()
  set(builder "")
  if(G_IN_PLACE_BUILDER)
    set(builder "--in-place-builder=${G_IN_PLACE_BUILDER}")
  endif()
  set(readers "")
  if(G_IN_PLACE_READERS)
    string(REPLACE ";" " " names "${G_IN_PLACE_READERS}")
    set(readers "--in-place-readers=${names}")
  endif()
  set(steps "")
  if(G_IN_PLACE_STEPS)
    string(REPLACE ";" " " names "${G_IN_PLACE_STEPS}")
    set(steps "--in-place-steps=${names}")
  endif()
  set(node_steps "")
  if(G_IN_PLACE_NODE_STEPS)
    string(REPLACE ";" " " names "${G_IN_PLACE_NODE_STEPS}")
    set(node_steps "--in-place-node-steps=${names}")
  endif()
  add_custom_command(
    OUTPUT "${cpp}" "${decl}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${work}" "${outdir}"
    COMMAND ${CMAKE_COMMAND} -DBYACC=${ZK7_BYACC} "-DOUT=${work}/${name}.tab.c"
            "-DGRAMMAR=${yabs}" "-DLOG=${work}/byacc.log" -P "${CMAKE_SOURCE_DIR}/cmake/run_byacc.cmake"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/grammar/glrgen.py"
            --yacc-output "${work}/${name}.tab.c" --grammar "${yabs}"
            --class "${G_CLASS}" --value "${G_VALUE}" --header "${G_HEADER}"
            --namespace "${G_NAMESPACE}" ${numbered} ${builder} ${readers} ${steps} ${node_steps}
            --out-cpp "${cpp}" --out-decl "${decl}"
    DEPENDS "${yabs}" "${CMAKE_SOURCE_DIR}/tools/grammar/glrgen.py"
            "${CMAKE_SOURCE_DIR}/cmake/run_byacc.cmake"
    COMMENT "Generating grammar ${name}"
    VERBATIM)
  # The generated action routines are large switch statements: in the
  # sanitizer, thread-checker and fuzzing builds they compile at -O1 with
  # line tables only, which keeps the test build's CPU time in bounds.
  if(ZK7_SANITIZE OR ZK7_TSAN OR ZK7_FUZZ)
    set_source_files_properties("${cpp}" PROPERTIES COMPILE_OPTIONS "-O1;-g1")
  endif()
  if(G_TARGET)
    target_sources(${G_TARGET} PRIVATE "${cpp}" "${decl}")
    target_include_directories(${G_TARGET} PRIVATE "${outdir}")
  else()
    set(ZK7_GENERATED_SOURCES ${ZK7_GENERATED_SOURCES} "${cpp}" "${decl}" CACHE INTERNAL "")
  endif()
endfunction()
