# The Java binding: the native methods and ZK7Service join libZK7Jnative, and
# the class org.zk7.ZK7J is packed into zk7j.jar, when a JDK is present.
find_package(Java 11 COMPONENTS Runtime Development)
# The natives need only the JNI headers of the JDK that javac belongs to.
set(ZK7_JNI_INCLUDE_DIRS "")
if(Java_FOUND)
  get_filename_component(zk7_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(zk7_jdk "${zk7_javac}" DIRECTORY)
  get_filename_component(zk7_jdk "${zk7_jdk}" DIRECTORY)
  find_path(ZK7_JNI_H jni.h HINTS "${zk7_jdk}/include" $ENV{JAVA_HOME}/include NO_DEFAULT_PATH)
  find_path(ZK7_JNI_MD_H jni_md.h HINTS "${zk7_jdk}/include/linux" $ENV{JAVA_HOME}/include/linux NO_DEFAULT_PATH)
  if(ZK7_JNI_H AND ZK7_JNI_MD_H)
    set(ZK7_JNI_INCLUDE_DIRS ${ZK7_JNI_H} ${ZK7_JNI_MD_H})
  endif()
endif()
if(NOT Java_FOUND OR NOT ZK7_JNI_INCLUDE_DIRS)
  message(STATUS "No JDK found: libZK7Jnative is built without the Java binding")
  set(ZK7_JAVA OFF)
  return()
endif()
set(ZK7_JAVA ON)
add_library(zk7_java OBJECT
  ${CMAKE_SOURCE_DIR}/src/java/java_text.cpp
  ${CMAKE_SOURCE_DIR}/src/java/zk7_service.cpp
  ${CMAKE_SOURCE_DIR}/src/java/zk7_natives.cpp)
target_include_directories(zk7_java PRIVATE ${CMAKE_SOURCE_DIR}/src ${ZK7_JNI_INCLUDE_DIRS})
# The service class carries type information; the natives use growable arrays.
target_compile_options(zk7_java PRIVATE
  -fno-exceptions -frtti -fvisibility=hidden -fvisibility-inlines-hidden
  -Wall -Wextra -Wno-unused-parameter)
target_sources(ZK7Jnative PRIVATE $<TARGET_OBJECTS:zk7_java>)

include(UseJava)
add_jar(zk7j SOURCES ${CMAKE_SOURCE_DIR}/src/java/org/zk7/ZK7J.java OUTPUT_NAME zk7j)
add_dependencies(zk7j ZK7Jnative)
