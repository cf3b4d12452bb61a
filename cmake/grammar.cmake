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

# zk7_generate(OUTPUT <files>... [DEPENDS <files>...] [READS <folders>...]
#              COMMENT <text> COMMAND <args>... [COMMAND <args>...]...)
# adds the custom command of a build-time generator. With ZK7_GEN_CACHE set
# (a folder shared by several builds of one tree: tools/test.sh sets
# build-asan/gen-cache for its three builds) the commands run through
# cmake/gen_cache.cmake, which copies the outputs a build already made from
# the same inputs instead of running them again: its key covers the commands,
# the content of the DEPENDS files, of every file under the READS folders, of
# every script under tools/ and of the byacc and Python executables, and the
# Python version; the folder keeps the latest outputs of each step.
set(ZK7_GEN_CACHE "" CACHE PATH "Folder of generated files kept by their inputs' hash, shared by the builds of one tree (empty: none)")
function(zk7_generate)
  set(outputs "")
  set(depends "")
  set(reads "")
  set(comment "")
  set(commands "")
  set(plain "")
  set(mode "")
  foreach(arg IN LISTS ARGN)
    if(arg MATCHES "^(OUTPUT|DEPENDS|READS|COMMENT)$")
      set(mode ${arg})
    elseif(arg STREQUAL "COMMAND")
      if(commands)
        list(APPEND commands ZK7_GEN_NEXT)
      endif()
      list(APPEND plain COMMAND)
      set(mode COMMAND)
    elseif(mode STREQUAL "OUTPUT")
      list(APPEND outputs "${arg}")
    elseif(mode STREQUAL "DEPENDS")
      list(APPEND depends "${arg}")
    elseif(mode STREQUAL "READS")
      list(APPEND reads "${arg}")
    elseif(mode STREQUAL "COMMENT")
      set(comment "${arg}")
    elseif(mode STREQUAL "COMMAND")
      list(APPEND commands "${arg}")
      list(APPEND plain "${arg}")
    else()
      message(FATAL_ERROR "zk7_generate: unexpected argument '${arg}'")
    endif()
  endforeach()
  if(NOT ZK7_GEN_CACHE)
    add_custom_command(OUTPUT ${outputs} ${plain} DEPENDS ${depends} COMMENT "${comment}" VERBATIM)
    return()
  endif()
  list(GET outputs 0 first)
  file(RELATIVE_PATH keyname "${CMAKE_BINARY_DIR}" "${first}")
  string(MAKE_C_IDENTIFIER "${keyname}" keyname)
  set(keyfile "${CMAKE_BINARY_DIR}/gen_cache_keys/${keyname}.txt")
  set(text "")
  set(shown "")
  foreach(arg IN LISTS commands)
    string(REPLACE "${CMAKE_BINARY_DIR}" "@BUILD@" arg "${arg}")
    if(arg STREQUAL "ZK7_GEN_NEXT")
      string(APPEND text "command${shown}\n")
      set(shown "")
    else()
      string(APPEND shown " ${arg}")
    endif()
  endforeach()
  string(APPEND text "command${shown}\n")
  string(APPEND text "python ${Python3_VERSION}\n")
  foreach(f IN LISTS outputs)
    string(REPLACE "${CMAKE_BINARY_DIR}" "@BUILD@" f "${f}")
    string(APPEND text "out ${f}\n")
  endforeach()
  file(GLOB_RECURSE scripts ${CMAKE_SOURCE_DIR}/tools/*.py)
  list(SORT scripts)
  set(inputs ${depends} ${scripts} "${ZK7_BYACC}" "${Python3_EXECUTABLE}"
      "${CMAKE_SOURCE_DIR}/cmake/gen_cache.cmake")
  list(REMOVE_DUPLICATES inputs)
  foreach(f IN LISTS inputs)
    string(REPLACE "${CMAKE_BINARY_DIR}" "@BUILD@" f "${f}")
    string(APPEND text "in ${f}\n")
  endforeach()
  foreach(d IN LISTS reads)
    string(APPEND text "dir ${d}\n")
  endforeach()
  # Written only when it changes, so that a new configure run regenerates nothing.
  file(GENERATE OUTPUT "${keyfile}" CONTENT "${text}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} "-DCACHE=${ZK7_GEN_CACHE}" "-DKEY=${keyfile}" "-DBUILD=${CMAKE_BINARY_DIR}"
            "-DNAME=${keyname}" -P "${CMAKE_SOURCE_DIR}/cmake/gen_cache.cmake" -- ${commands}
    DEPENDS ${depends} "${keyfile}" "${CMAKE_SOURCE_DIR}/cmake/gen_cache.cmake"
    COMMENT "${comment}"
    VERBATIM)
endfunction()

function(zk7_generated_sources target)
  if(ZK7_GENERATED_SOURCES)
    # The dialects' deep grammars (the largest compiles) before the splitters
    # and the other generated sources.
    set(deep ${ZK7_GENERATED_SOURCES})
    list(FILTER deep INCLUDE REGEX "/generated/[a-z_]+_tables[.]cpp$")
    list(FILTER deep EXCLUDE REGEX "_separator_tables[.]cpp$")
    set(rest ${ZK7_GENERATED_SOURCES})
    if(deep)
      list(REMOVE_ITEM rest ${deep})
    endif()
    target_sources(${target} PRIVATE ${deep} ${rest})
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
  zk7_generate(
    OUTPUT "${cpp}" "${decl}" "${work}/${name}.tab.c" "${work}/byacc.log"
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
    COMMENT "Generating grammar ${name}")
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
