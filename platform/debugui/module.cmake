# The overlay's UI library ships its SDL2 and SDL_Renderer backends as
# sources in its Debian package; ImGuiBackends.cpp builds them into this module.
find_package(SDL2 REQUIRED)
pkg_check_modules(ZAN_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
find_path(ZAN_IMGUI_BACKEND_DIR imgui_impl_sdlrenderer.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH REQUIRED)
zan_module(zan_platform_debugui
  DEPS zan_platform_core zan_platform_render
  PRIVATE_DEPS SDL2::SDL2 PkgConfig::ZAN_IMGUI
  TEST_DEPS SDL2::SDL2)
target_include_directories(zan_platform_debugui PRIVATE
  ${ZAN_IMGUI_INCLUDEDIR} ${ZAN_IMGUI_INCLUDEDIR}/backends ${ZAN_IMGUI_BACKEND_DIR})
