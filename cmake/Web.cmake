# The browser build (emcmake cmake ... from scripts/web.sh): Debian's
# emscripten, with the C libraries that scripts/web/libraries.sh built into
# ZAN_WEB_PREFIX. Included by the top CMakeLists.txt before any find_package,
# so the modules' own find_package and pkg_check_modules calls find the
# browser's libraries there, unchanged.
#
# What differs from the desktop build lives here and in cmake/WebPage.cmake
# (the page around the game); the sources keep their browser flavour in
# *.web.cpp files beside the desktop ones (see cmake/ZanModule.cmake).
set(ZAN_WEB_PREFIX "" CACHE PATH "The browser build's libraries (scripts/web/libraries.sh prints it)")
if(NOT IS_DIRECTORY "${ZAN_WEB_PREFIX}/lib")
  message(FATAL_ERROR "The browser build needs -DZAN_WEB_PREFIX=<the folder scripts/web/libraries.sh prints>")
endif()

# Before emscripten's own sysroot, whose SDL2 package stands for its ports
# (which download their sources).
list(PREPEND CMAKE_PREFIX_PATH "${ZAN_WEB_PREFIX}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZAN_WEB_PREFIX}")
foreach(package SDL2 SDL2_ttf SDL2_mixer)
  set(${package}_DIR "${ZAN_WEB_PREFIX}/lib/cmake/${package}" CACHE PATH "" FORCE)
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} "${ZAN_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Dear ImGui's core and SDL backends, compiled into the overlay's module.
set(ZAN_WEB_IMGUI_DIR "${ZAN_WEB_PREFIX}/src/imgui")

# The game catches exceptions (bad content, storage errors): emscripten's
# JavaScript-based exception support, the kind Debian's prebuilt system
# libraries come in.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its libc++ keeps the coroutine types in std::experimental, which this
# clang still reads but warns about (platform/runner/RunSteps.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Not emscripten's built-in SDL 1 (its headers would stand in for SDL2's).
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)
# Header-only libraries the desktop finds in /usr/include (tweeny).
include_directories(SYSTEM "${ZAN_WEB_PREFIX}/include")
