# The common-parser tests derive from library classes built without type
# information, so they are compiled without it too.
if(TARGET test_parser)
  target_compile_options(test_parser PRIVATE -fno-rtti)
endif()
