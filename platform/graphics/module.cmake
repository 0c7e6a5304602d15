find_package(PNG REQUIRED)
zan_module(zan_platform_graphics
  DEPS zan_platform_render zan_platform_core
  PRIVATE_DEPS zan_platform_content
  TEST_DEPS PNG::PNG)
