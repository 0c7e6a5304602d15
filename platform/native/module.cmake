# The native-call bridge (Java through JNI), the desktop's controller rumble
# and the choice of platform for native services.
include(${CMAKE_CURRENT_LIST_DIR}/ZanJava.cmake)
find_package(SDL2 REQUIRED)
zan_module(zan_platform_native
  DEPS zan_platform_core
  PRIVATE_DEPS SDL2::SDL2 ${CMAKE_DL_LIBS})
if(JNI_FOUND)
  target_include_directories(zan_platform_native PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  target_compile_definitions(zan_platform_native PRIVATE ZAN_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
endif()
zan_java_test_classes(zan_platform_native ${PROJECT_SOURCE_DIR}/tests/platform/native/java)
