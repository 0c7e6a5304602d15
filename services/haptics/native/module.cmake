# The studio's native layer: haptics and screen bridges over the engine's
# native-call bridge (Android) and controller rumble (desktop).
zan_module(zan_services_haptics_native
  DEPS zan_platform_core zan_platform_native)
include(${PROJECT_SOURCE_DIR}/platform/native/ZanJava.cmake)
zan_java_test_classes(zan_services_haptics_native ${PROJECT_SOURCE_DIR}/tests/services/haptics/native/java)
