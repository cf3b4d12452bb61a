# Runs one build-time generator step through a folder of kept outputs
# (ZK7_GEN_CACHE), so that several builds of one tree (tools/test.sh:
# build-asan, build-i386, build-tsan) run each generator once:
#   cmake -DCACHE=<folder> -DKEY=<key file> -DBUILD=<build folder> -DNAME=<step>
#         -P gen_cache.cmake
#         -- <command> ZK7_GEN_NEXT <command> ...
# The key file (written at configure time by zk7_generate, cmake/grammar.cmake)
# lists the step's commands with the build folder written as @BUILD@, its
# outputs, the files it reads (its dependencies, the generator scripts, the
# tools' executables) and the folders it reads. The step's key is the hash of
# that list and of the content of every one of those files and of every file
# under those folders: with the same key the kept outputs are copied into this
# build; otherwise the commands run and their outputs are kept under the new
# key, replacing the step's earlier entry. A missing input file is hashed as
# missing.
cmake_minimum_required(VERSION 3.20)
if(NOT CACHE OR NOT KEY OR NOT BUILD OR NOT NAME)
  message(FATAL_ERROR "gen_cache.cmake: CACHE, KEY, BUILD and NAME are required")
endif()

# The commands: the arguments after "--", split at ZK7_GEN_NEXT.
set(commands "")
set(current "")
set(started FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 0 ${last})
  set(arg "${CMAKE_ARGV${i}}")
  if(NOT started)
    if(arg STREQUAL "--")
      set(started TRUE)
    endif()
  elseif(arg STREQUAL "ZK7_GEN_NEXT")
    list(LENGTH commands n)
    set(cmd_${n} "${current}")
    list(APPEND commands ${n})
    set(current "")
  else()
    string(REPLACE ";" "\\;" arg "${arg}")
    list(APPEND current "${arg}")
  endif()
endforeach()
if(current)
  list(LENGTH commands n)
  set(cmd_${n} "${current}")
  list(APPEND commands ${n})
endif()

# The key: the key file's lines and the hash of each file they name.
file(STRINGS "${KEY}" lines)
set(outputs "")
set(digest "")
foreach(line IN LISTS lines)
  string(APPEND digest "${line}\n")
  if(line MATCHES "^out (.*)$")
    list(APPEND outputs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^in (.*)$")
    set(f "${CMAKE_MATCH_1}")
    string(REPLACE "@BUILD@" "${BUILD}" f "${f}")
    if(EXISTS "${f}" AND NOT IS_DIRECTORY "${f}")
      file(SHA256 "${f}" h)
      string(APPEND digest "  ${h}\n")
    else()
      string(APPEND digest "  missing\n")
    endif()
  elseif(line MATCHES "^dir (.*)$")
    file(GLOB_RECURSE under LIST_DIRECTORIES false "${CMAKE_MATCH_1}/*")
    list(SORT under)
    foreach(f IN LISTS under)
      file(SHA256 "${f}" h)
      string(APPEND digest "  ${f} ${h}\n")
    endforeach()
  endif()
endforeach()
string(SHA256 key "${digest}")
set(kept "${CACHE}/${NAME}-${key}")

if(EXISTS "${kept}/complete")
  set(i 0)
  foreach(out IN LISTS outputs)
    string(REPLACE "@BUILD@" "${BUILD}" dest "${out}")
    get_filename_component(dir "${dest}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    configure_file("${kept}/${i}" "${dest}" COPYONLY)
    # Newer than every input, as if the generator had just written it.
    file(TOUCH "${dest}")
    math(EXPR i "${i} + 1")
  endforeach()
  message(STATUS "generated files taken from ${kept}")
  return()
endif()

foreach(n IN LISTS commands)
  execute_process(COMMAND ${cmd_${n}} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(JOIN cmd_${n} " " shown)
    message(FATAL_ERROR "generator step failed (${rc}): ${shown}")
  endif()
endforeach()

# Kept in a folder of its own first, then renamed, so that a step stopped
# half-way leaves no partial entry.
string(RANDOM LENGTH 12 tag)
set(tmp "${CACHE}/tmp-${tag}")
file(MAKE_DIRECTORY "${tmp}")
set(i 0)
foreach(out IN LISTS outputs)
  string(REPLACE "@BUILD@" "${BUILD}" src "${out}")
  if(NOT EXISTS "${src}")
    file(REMOVE_RECURSE "${tmp}")
    message(FATAL_ERROR "generator step did not write ${src}")
  endif()
  configure_file("${src}" "${tmp}/${i}" COPYONLY)
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${tmp}/key.txt" "${digest}")
file(WRITE "${tmp}/complete" "")
# One entry per step: the outputs of its earlier inputs go.
file(GLOB older LIST_DIRECTORIES true "${CACHE}/${NAME}-*")
if(older)
  file(REMOVE_RECURSE ${older})
endif()
file(RENAME "${tmp}" "${kept}")
