zan_module(zan_platform_io
  DEPS zan_platform_core nlohmann_json::nlohmann_json
  PRIVATE_DEPS OpenSSL::Crypto)
# The version text can be given at configure time: -DZAN_VERSION=1.2.3
if(ZAN_VERSION AND TARGET zan_platform_io)
  target_compile_definitions(zan_platform_io PRIVATE ZAN_VERSION="${ZAN_VERSION}")
endif()
