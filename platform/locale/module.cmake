find_package(SDL2 REQUIRED)
zan_module(zan_platform_locale
  DEPS zan_platform_core zan_platform_content
  PRIVATE_DEPS SDL2::SDL2)
