# Java for the native bridge: the JDK that scripts/setup.sh installs gives
# jni.h (for the bridge), libjvm (loaded at run time when an embedded JVM is
# started) and javac (for the Java stand-ins that tests call). Without a JDK
# the bridge still builds and answers every call softly.
include_guard(GLOBAL)

if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)

# The JVM's own signal handling (it uses SIGSEGV on purpose) and its threads
# do not mix with the sanitizer's signal handlers and leak check; tests that
# start an embedded JVM run with these options instead of the suite's.
set(ZAN_JVM_TEST_ASAN_OPTIONS
  "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1")

# zan_java_test_classes(<module target> <folder of .java sources>)
# Compiles the sources into the build folder before test_<module target> and
# hands it the class folder as ZAN_TEST_JAVA_CLASSES; the test also gets the
# sanitizer options above.
function(zan_java_test_classes target srcdir)
  if(NOT TARGET test_${target})
    return()
  endif()
  set(classes "${CMAKE_BINARY_DIR}/java/${target}")
  if(Java_JAVAC_EXECUTABLE)
    file(GLOB_RECURSE java_srcs CONFIGURE_DEPENDS "${srcdir}/*.java")
    set(stamp "${classes}.stamp")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" -E rm -rf "${classes}"
      # Class files for an older release run on any newer JVM the bridge may load.
      COMMAND "${Java_JAVAC_EXECUTABLE}" --release 11 -d "${classes}" ${java_srcs}
      COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS ${java_srcs}
      COMMENT "Compiling the Java stand-ins of test_${target}"
      VERBATIM)
    add_custom_target(test_${target}_java DEPENDS "${stamp}")
    add_dependencies(test_${target} test_${target}_java)
  else()
    message(WARNING "No javac found: test_${target} cannot start its Java stand-ins")
    set(classes "")
  endif()
  target_compile_definitions(test_${target} PRIVATE ZAN_TEST_JAVA_CLASSES="${classes}")
  set_tests_properties(${target} PROPERTIES ENVIRONMENT
    "ZAN_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=${ZAN_JVM_TEST_ASAN_OPTIONS}")
endfunction()
