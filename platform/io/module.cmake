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
# The version text can be given at configure time: -DZAN_VERSION=1.2.3
if(ZAN_VERSION AND TARGET zan_platform_io)
  target_compile_definitions(zan_platform_io PRIVATE ZAN_VERSION="${ZAN_VERSION}")
endif()
