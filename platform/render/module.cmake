find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
zan_module(zan_platform_render
  DEPS zan_platform_core
  PRIVATE_DEPS SDL2::SDL2 SDL2_ttf::SDL2_ttf ZLIB::ZLIB
  TEST_DEPS PNG::PNG SDL2::SDL2 zan_platform_native)
