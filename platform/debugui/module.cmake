# The overlay's UI library ships its SDL2 and SDL_Renderer backends as
# sources in its Debian package; ImGuiBackends.cpp builds them into this module.
# The browser build has no such built library: it compiles the library's core
# from Debian's source package `imgui` (scripts/web/libraries.sh copies it).
find_package(SDL2 REQUIRED)
if(EMSCRIPTEN)
  file(GLOB zan_imgui_sources CONFIGURE_DEPENDS "${ZAN_WEB_IMGUI_DIR}/imgui*.cpp")
  add_library(zan_imgui STATIC ${zan_imgui_sources})
  target_include_directories(zan_imgui PUBLIC "${ZAN_WEB_IMGUI_DIR}")
  target_compile_options(zan_imgui PRIVATE -w)  # not our code
  set(zan_imgui_target zan_imgui)
  set(ZAN_IMGUI_INCLUDEDIR "${ZAN_WEB_IMGUI_DIR}")
  set(ZAN_IMGUI_BACKEND_DIR "${ZAN_WEB_IMGUI_DIR}/backends")
else()
  pkg_check_modules(ZAN_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
  find_path(ZAN_IMGUI_BACKEND_DIR imgui_impl_sdlrenderer.cpp
    PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH REQUIRED)
  set(zan_imgui_target PkgConfig::ZAN_IMGUI)
endif()
zan_module(zan_platform_debugui
  DEPS zan_platform_core zan_platform_render
  PRIVATE_DEPS SDL2::SDL2 ${zan_imgui_target}
  TEST_DEPS SDL2::SDL2)
target_include_directories(zan_platform_debugui PRIVATE
  ${ZAN_IMGUI_INCLUDEDIR} ${ZAN_IMGUI_INCLUDEDIR}/backends ${ZAN_IMGUI_BACKEND_DIR})
