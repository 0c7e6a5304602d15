zan_module(zan_platform_content
  DEPS zan_platform_core zan_platform_io nlohmann_json::nlohmann_json)
