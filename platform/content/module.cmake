zan_module(zan_platform_content
  DEPS zan_platform_core nlohmann_json::nlohmann_json)
