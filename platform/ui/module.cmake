find_package(SDL2 REQUIRED)
zan_module(zan_platform_ui
  DEPS zan_platform_core zan_platform_render zan_platform_content zan_platform_locale
  PRIVATE_DEPS SDL2::SDL2)
