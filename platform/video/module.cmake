# Video clips: Ogg Theora reading and writing (libtheora, libogg) and the
# player element that shows a clip in the UI.
find_package(PkgConfig REQUIRED)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec theoraenc ogg)
zan_module(zan_platform_video
  DEPS zan_platform_core zan_platform_render zan_platform_ui zan_platform_io zan_platform_content
  PRIVATE_DEPS PkgConfig::THEORA)
