# The Java test program: compiled against zk7j.jar and run by the JVM with
# -Xcheck:jni, loading the library built here. A sanitizer build needs the
# AddressSanitizer runtime loaded ahead of the JVM (LD_PRELOAD); the JVM's
# own SIGSEGV handling stays with the JVM. The leak check at exit cannot
# suspend the JVM's threads to read their stacks and registers, so it runs
# without them and skips what the JVM and the loader keep (java_lsan.supp);
# it may miss a block whose address the JVM still holds somewhere, which the
# service test (test_java, leak check after the clean-up) does not. Any JNI
# warning fails the test.
include(UseJava)
add_jar(zk7j_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/ZK7JTest.java INCLUDE_JARS zk7j OUTPUT_NAME zk7j_test)
get_target_property(zk7j_jar zk7j JAR_FILE)
get_target_property(zk7j_test_jar zk7j_test JAR_FILE)

set(java_env "")
if(ZK7_SANITIZE)
  # The compiler's own shared runtime: clang's holds the undefined-behaviour
  # and coverage handlers as well.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(asan_runtime_name libclang_rt.asan-x86_64.so)
  else()
    set(asan_runtime_name libasan.so)
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${asan_runtime_name}
                  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(java_env
    "LD_PRELOAD=${asan_runtime}"
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0:detect_stack_use_after_return=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/java_lsan.supp:print_suppressions=0:use_stacks=0:use_registers=0:use_tls=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

add_test(NAME java_binding
  COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -Xmx64m
          -Djava.library.path=$<TARGET_FILE_DIR:ZK7Jnative>
          -cp "${zk7j_jar}:${zk7j_test_jar}" ZK7JTest)
set_tests_properties(java_binding PROPERTIES
  ENVIRONMENT "${java_env}"
  FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR in native method|LeakSanitizer|AddressSanitizer|runtime error"
  PASS_REGULAR_EXPRESSION "all expectations met")
