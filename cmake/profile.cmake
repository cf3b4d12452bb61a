# Profile-guided builds of the library (g++), in two steps in one build folder:
#   cmake -DZK7_PROFILE=generate ...; cmake --build . --target bench_refused_cost
#   bash cmake/profile_train.sh <build>       (runs the training, from the tree root)
#   cmake -DZK7_PROFILE=use .; cmake --build .
# "generate" compiles the library's objects instrumented, writing their
# counts under ZK7_PROFILE_DIR when a program using them exits; "use" compiles
# them with those counts: the compiler then lays out each function's blocks
# by how often they ran, moves the ones that never ran out of line and
# inlines and unrolls where the counts say it pays. Functions the training
# never ran stay optimised as without a profile. Off by default; the
# results of every call are the same, only the code's speed changes.
set(ZK7_PROFILE "" CACHE STRING "Profile-guided build of the library: generate or use (g++ only)")
set(ZK7_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile CACHE PATH "Where the profile counts are written and read")

function(zk7_profile objects)
  if(NOT ZK7_PROFILE)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "ZK7_PROFILE needs g++")
  endif()
  if(ZK7_PROFILE STREQUAL "generate")
    target_compile_options(${objects} PRIVATE -fprofile-generate=${ZK7_PROFILE_DIR} -fprofile-update=single)
    foreach(target ${ARGN})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        target_link_options(${target} INTERFACE -fprofile-generate=${ZK7_PROFILE_DIR})
      else()
        target_link_options(${target} PRIVATE -fprofile-generate=${ZK7_PROFILE_DIR})
      endif()
    endforeach()
  elseif(ZK7_PROFILE STREQUAL "use")
    # Partial training: what the training did not run keeps its usual
    # optimisation instead of being compiled for size.
    target_compile_options(${objects} PRIVATE -fprofile-use=${ZK7_PROFILE_DIR} -fprofile-partial-training
                           -Wno-missing-profile)
  else()
    message(FATAL_ERROR "ZK7_PROFILE is generate or use, not '${ZK7_PROFILE}'")
  endif()
endfunction()
