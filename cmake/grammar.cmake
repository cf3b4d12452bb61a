# Grammar toolchain: yacc files become generated table and action sources.
# zk7_generated_sources(target) attaches every grammar registered so far.
set(ZK7_GENERATED_SOURCES "" CACHE INTERNAL "")
function(zk7_generated_sources target)
  if(ZK7_GENERATED_SOURCES)
    target_sources(${target} PRIVATE ${ZK7_GENERATED_SOURCES})
  endif()
endfunction()
