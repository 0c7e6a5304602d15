zan_module(zan_platform_io
  DEPS zan_platform_core nlohmann_json::nlohmann_json
  PRIVATE_DEPS OpenSSL::Crypto)
# Development builds read the authored data straight from the source tree.
# Only this module bakes the source path in, so the other libraries' objects
# do not depend on where the tree is checked out (compiler caches are shared
# between checkouts).
if(TARGET zan_platform_io)
  target_compile_definitions(zan_platform_io PRIVATE ZAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
# The version text (set in the top CMakeLists.txt, or -DZAN_VERSION=1.2.3).
# An installed executable finds its content at this path from its own folder.
if(TARGET zan_platform_io)
  target_compile_definitions(zan_platform_io PRIVATE ZAN_VERSION="${ZAN_VERSION}")
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" AND NOT IS_ABSOLUTE "${ZAN_CONTENT_INSTALL_DIR}")
    file(RELATIVE_PATH zan_installed_content "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ZAN_CONTENT_INSTALL_DIR}")
    target_compile_definitions(zan_platform_io PRIVATE ZAN_INSTALLED_CONTENT="${zan_installed_content}")
  endif()
endif()
